#pragma once

// Small stand-ins for the analysis tests: predictors whose forecasts and
// failures are known in advance, a settings record that records progress,
// and a scratch folder for the files an analysis writes.

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "forecasting/analysis/settings.h"
#include "forecasting/series/predictor.h"
#include "numerics/core/yasper.h"

namespace analysis_test {

using norva::data::Predictor;

// Forecasts (i + 0.5) * factor at every index i past its known values, the
// factor being `early` below index 48 and `late` from 48 on. Against the
// series (0.5, 1.5, 2.5, ...) every point then has the relative error
// |1 - factor| / ((1 + factor) / 2). Training fails with more than
// maxTraining values; every training records the number of values.
class Oracle : public Predictor {
public:
    Oracle(double early, double late, std::string text, unsigned maxTraining = UINT_MAX)
        : early_(early), late_(late), text_(std::move(text)), max_(maxTraining)
    {
    }

    std::vector<unsigned> trainedOn;

    std::string description() override { return text_; }
    void getReady() override
    {
        trainedOn.push_back(size());
        if (size() > max_)
            throw std::runtime_error("too many values");
    }
    double doPredict(unsigned h) override
    {
        const unsigned i = size() + h;
        return (i + 0.5) * (i < 48 ? early_ : late_);
    }

private:
    double early_, late_;
    std::string text_;
    unsigned max_;
};

// Training always fails, and so does its description.
class Broken : public Predictor {
public:
    void getReady() override { throw std::runtime_error("cannot train"); }
    double doPredict(unsigned) override { return 0; }
};

// Forecasts one constant.
class Constant : public Predictor {
public:
    explicit Constant(double c) : c_(c) { }
    void getReady() override { }
    double doPredict(unsigned) override { return c_; }

private:
    double c_;
};

template <class T, class... A> yasper::ptr<Predictor> make(A&&... a)
{
    return yasper::ptr<Predictor>(new T(std::forward<A>(a)...));
}

// Records every progress call, the search's apart as well; requests a stop
// after variant stopAfter, or at progress call number stopAtCall (from 1).
struct RecordingSettings : norva::data::Settings {
    std::vector<std::pair<int, int>> gauges;
    std::vector<std::pair<int, int>> searchGauges;
    int watches = 0;
    int stopAfter = -1;
    int stopAtCall = -1;

    void setGauge(int current, int total) override
    {
        gauges.emplace_back(current, total);
        if (current == stopAfter || int(gauges.size()) == stopAtCall)
            stopRequested = true;
    }
    void setSearchGauge(int current, int total) override
    {
        searchGauges.emplace_back(current, total);
        setGauge(current, total);
    }
    void watchGUI() override { ++watches; }

    // No component family at all: the variant list stays empty.
    void noFamilies()
    {
        linear = winters = secondOrder = false;
        linguisticOld = linguisticNew = linguisticIndependent = false;
    }
};

// A fresh folder, removed with its contents at the end of the test.
class TempDir {
public:
    TempDir()
    {
        std::string pattern
            = (std::filesystem::temp_directory_path() / "palvex-analysis-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Copies a fixture of tests/data/analysis into the folder; returns its path.
    std::string fixture(const std::string& name) const
    {
        const std::filesystem::path to = path_ / name;
        std::filesystem::copy_file(std::filesystem::path(PALVEX_TEST_DATA) / "analysis" / name, to,
                                   std::filesystem::copy_options::overwrite_existing);
        return to.string();
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline std::string read_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace analysis_test
