#pragma once

// Fakes for the result commands: a model whose forecasts tell what it was
// trained on, a settings record with hooks, and a main window without
// windows that records what is drawn.

#include "app/core/result_commands.h"
#include "forecasting/analysis/data_analyzer.h"
#include "forecasting/analysis/serie_info.h"
#include "forecasting/analysis/settings.h"
#include "forecasting/series/predictor.h"
#include "numerics/core/yasper.h"
#include "support/make_vector.h"
#include "support/scratch_dir.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace resultstest {

namespace fs = std::filesystem;

// Forecast of horizon h: 1000 * (number of known values) + h, so a curve
// shows which values the model was trained on.
class FakePredictor : public norva::data::Predictor {
public:
    enum class Fail { none, training, future, description, memory };

    explicit FakePredictor(Fail fail = Fail::none, unsigned futureSize = 0)
        : fail_(fail), futureSize_(futureSize)
    {
    }

    void getReady() override
    {
        if (fail_ == Fail::training)
            throw std::runtime_error("cannot train");
    }
    double doPredict(unsigned h) override
    {
        if (fail_ == Fail::future && size() == futureSize_)
            throw std::domain_error("cannot forecast");
        if (fail_ == Fail::memory && size() == futureSize_)
            throw std::bad_alloc();
        return 1000.0 * size() + h;
    }
    std::string description() override
    {
        if (fail_ == Fail::description)
            throw std::logic_error("no description");
        return "fake on " + std::to_string(size());
    }

private:
    Fail fail_;
    unsigned futureSize_;
};

inline yasper::ptr<norva::data::Predictor>
fake(FakePredictor::Fail fail = FakePredictor::Fail::none, unsigned futureSize = 0)
{
    return yasper::ptr<norva::data::Predictor>(new FakePredictor(fail, futureSize));
}

class TestSettings : public norva::data::Settings {
public:
    TestSettings()
    {
        // Only what the tests switch on is built.
        invTrend = false;
        linguisticNew = false;
        linguisticIndependent = false;
    }
    // The linguistic components over the dialog's lags and totals, one
    // variant each: 98 rule bases learned from the series.
    void linguisticComponents()
    {
        invTrend = true;
        linguisticNew = true;
        seasonFrom = seasonTo = 1;
        additive = true;
        multiplicative = false;
    }
    // One variant: "InvTrend[k=1] {LinPred}", additive.
    void oneLinearVariant()
    {
        invTrend = true;
        linear = true;
        seasonFrom = seasonTo = 1;
        additive = true;
        multiplicative = false;
    }
    void setGauge(int, int) override { }
    void watchGUI() override
    {
        ++watches;
        if (onWatch)
            onWatch();
    }
    int watches = 0;
    std::function<void()> onWatch;
};

struct DrawnCurve {
    std::vector<double> values;
    palvex::app::Rgb colour;
    int width;
    int variant;
    std::string name = {};
    int keepClearFrom = -1;
};

struct DrawnLine {
    std::string text;
    palvex::app::Rgb colour;
};

// The main window as the commands see it, without a window.
class FakeHost : public palvex::app::ResultHost {
public:
    norva::data::Settings& settingsRecord() override { return settings; }
    const std::string& dataFile() const override { return file; }
    void setDataFile(const std::string& path) override
    {
        file = path;
        taken.push_back(path);
        if (onTake)
            onTake(path);
    }
    norva::data::DataAnalyzer* currentAnalyzer() override { return analyzer.get(); }
    void replaceAnalyzer(std::unique_ptr<norva::data::DataAnalyzer> next) override
    {
        analyzer.reset();
        analyzer = std::move(next);
    }
    void getSettings() override
    {
        ++copies;
        settings.stopRequested = false;
    }
    void startComputation() override
    {
        running = true;
        ++starts;
    }
    void endComputation() override
    {
        running = false;
        ++ends;
    }
    bool computing() const override { return running; }
    void resetPlot() override
    {
        ++resets;
        curves.clear();
        lines.clear();
    }
    void addCurve(const doubleVector& v, palvex::app::Rgb colour, int width, int variant,
                  const std::string& name, int keepClearFrom) override
    {
        curves.push_back({std_vector(v), colour, width, variant, name, keepClearFrom});
    }
    void addInfo(const std::string& text, palvex::app::Rgb colour) override
    {
        lines.push_back({text, colour});
    }
    int curveCount() const override { return static_cast<int>(curves.size()); }
    std::vector<double> curveValues(int c) const override { return curves.at(c).values; }
    int curveVariant(int c) const override { return curves.at(c).variant; }
    int activeCurve() const override { return active; }
    bool askSaveFile(std::string& path) override
    {
        ++saveDialogs;
        if (savePath.empty())
            return false;
        path = savePath;
        return true;
    }
    bool askBatchFiles(std::vector<std::string>& names) override
    {
        names = batchNames;
        return !batchNames.empty();
    }
    void showWriteError(const WriteFailure& failure) override
    {
        writeErrors.push_back({failure.path, failure.errorNumber});
    }
    void showError(const std::string& text) override { messages.push_back(text); }
    void showStatus(const std::string& text) override { status.push_back(text); }

    // An analysis whose series result holds the given variants, as if the
    // analyzer had evaluated them.
    void showResult(const std::string& name, const doubleVector& serie,
                    const std::vector<norva::data::AnalyseInfo>& variants)
    {
        analyzer = std::make_unique<norva::data::DataAnalyzer>(&settings, 12u);
        norva::data::SerieAnalyzer list;
        list.results = variants;
        analyzer->serieResults.push_back(
            norva::data::SerieInfo(list, name, norva::data::Serie(serie)));
    }

    TestSettings settings;
    std::string file;
    std::vector<std::string> taken;
    std::function<void(const std::string&)> onTake; // called as a file is made the opened one
    std::unique_ptr<norva::data::DataAnalyzer> analyzer;
    bool running = false;
    int copies = 0, starts = 0, ends = 0, resets = 0, saveDialogs = 0;
    std::vector<DrawnCurve> curves;
    std::vector<DrawnLine> lines;
    int active = -1;
    std::string savePath;
    std::vector<std::string> batchNames;
    std::vector<std::pair<std::string, int>> writeErrors;
    std::vector<std::string> messages; // every showError text
    std::vector<std::string> status;   // every text put on the status line
};

using Scratch = testsupport::ScratchDir;

// The sample series of 144 values copied to dir as name.
inline std::string sample_copy(const Scratch& dir, const std::string& name)
{
    std::ifstream in(std::string(PALVEX_TEST_DATA) + "/AirPassengers.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return dir.write(name, text.str());
}

// A series file: the name, then count values with comma decimals.
inline std::string serie_text(const std::string& name, int count, double base)
{
    std::string s = name;
    for (int i = 0; i < count; ++i) {
        const double x = base + (i % 12) * 2.5 + i * 0.5;
        std::ostringstream v;
        v << x;
        std::string t = v.str();
        for (char& c : t)
            if (c == '.')
                c = ',';
        s += " " + t;
    }
    return s + "\n";
}

} // namespace resultstest
