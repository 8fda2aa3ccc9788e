#include "results_fakes.h"

#include "app/core/results/analysis_commands.h"
#include "app/core/results/output_file.h"
#include "support/held_text_limit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>

namespace {

using resultstest::FakeHost;
using resultstest::FakePredictor;
using resultstest::Scratch;
using resultstest::serie_text;

// A fake whose forecasts and description run out of memory once told to.
class ShortOfMemory : public FakePredictor {
public:
    explicit ShortOfMemory(std::shared_ptr<bool> out) : out_(std::move(out)) { }
    double doPredict(unsigned h) override
    {
        if (*out_)
            throw std::bad_alloc();
        return FakePredictor::doPredict(h);
    }
    std::string description() override
    {
        if (*out_)
            throw std::bad_alloc();
        return FakePredictor::description();
    }

private:
    std::shared_ptr<bool> out_;
};

// A text composed in memory that fails part-way replaces nothing: neither
// when its held text is cut short (as memory that runs out cuts it) nor when
// an allocation throws while it is composed. The report, the best-forecast
// file and the two predictions files each leave the old file byte for byte
// and give the failure to their caller.
TEST(TextCutShort, LeavesTheOldFileAndIsReturnedAsAFailure)
{
    enum class Text { report, best, predictions, selected };
    struct Case {
        const char* what;
        Text text;
        const char* file;
    };
    const Case cases[] = {
        {"report", Text::report, "s.txt.out"},
        {"best-forecast file", Text::best, "s.txt_best.txt"},
        {"predictions file", Text::predictions, "saved.txt"},
        {"selected prediction", Text::selected, "selected.txt"},
    };
    for (const Case& c : cases) {
        for (bool throws : {false, true}) {
            const std::string what
                = std::string(c.what) + (throws ? ", allocation throws" : ", cut short");
            Scratch dir("cut_short");
            FakeHost host;
            host.file = dir.write("s.txt", serie_text("demand", 48, 100));
            const std::string old = "the old " + std::string(c.what) + "\n";
            const std::string path = dir.write(c.file, old);
            auto out = std::make_shared<bool>(false);
            host.analyzer = std::make_unique<norva::data::DataAnalyzer>(&host.settings, 12u);
            norva::data::DataAnalyzer& analyzer = *host.analyzer;
            analyzer.globalResults.addPredictor(
                yasper::ptr<norva::data::Predictor>(new ShortOfMemory(out)), "short");
            // Cut short past the first bytes, or out of memory, while the
            // text is composed.
            std::optional<testsupport::HeldTextLimit> limit;
            const auto failNow = [&] {
                if (throws)
                    *out = true;
                else
                    limit.emplace(20);
            };
            std::optional<int> reason; // the failure returned, as an errno value
            if (c.text == Text::best) {
                failNow();
                try {
                    analyzer.analyze(host.file);
                    if (analyzer.bestFileFailure)
                        reason = analyzer.bestFileFailure->errorNumber;
                } catch (const std::bad_alloc&) {
                    reason = ENOMEM; // the analysis ends with it
                }
                EXPECT_FALSE(analyzer.bestFileWritten) << what;
            } else {
                analyzer.analyze(host.file);
                palvex::app::draw_results(host);
                ASSERT_EQ(host.curves.size(), 2u) << what;
                failNow();
                if (c.text == Text::report) {
                    if (const auto failure = palvex::app::write_output_file(
                            path, [&](std::ostream& os) { analyzer.report(os); }))
                        reason = failure->errorNumber;
                } else {
                    const bool saved = c.text == Text::predictions
                        ? palvex::app::save_predictions(host, path)
                        : palvex::app::save_selected(host, path, 0);
                    EXPECT_FALSE(saved) << what;
                    if (host.writeErrors.size() == 1)
                        reason = host.writeErrors[0].second;
                }
            }
            limit.reset();
            EXPECT_EQ(reason, std::optional<int>(ENOMEM)) << what;
            EXPECT_EQ(dir.read(c.file), old) << what;
        }
    }
}

} // namespace
