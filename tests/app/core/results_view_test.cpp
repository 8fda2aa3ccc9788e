#include "results_fakes.h"

#include "app/core/results/index_to_rgb.h"
#include "app/core/results/result_view.h"
#include "support/colour_contrast.h"

#include <gtest/gtest.h>

#include <new>

#include <cmath>
#include <limits>

namespace {

using palvex::app::build_result_view;
using palvex::app::index_to_rgb;
using palvex::app::ResultView;
using palvex::app::Rgb;
using palvex::app::ViewRequest;
using resultstest::fake;
using resultstest::FakePredictor;
using Fail = FakePredictor::Fail;

const double inf = std::numeric_limits<double>::infinity();

TEST(IndexToRgb, ColoursOfTheShownVariants)
{
    struct Case {
        int index, count, r, g, b;
    };
    const Case cases[] = {
        {0, 10, 21, 63, 191}, {1, 10, 42, 127, 127}, {2, 10, 63, 191, 63},
        {3, 10, 85, 0, 0},    {0, 1, 85, 0, 0},
    };
    for (const Case& c : cases) {
        int r = -1, g = -1, b = -1;
        palvex::app::IndexToRGB(c.index, c.count, 255, r, g, b);
        EXPECT_EQ(r, c.r) << c.index << "/" << c.count;
        EXPECT_EQ(g, c.g) << c.index << "/" << c.count;
        EXPECT_EQ(b, c.b) << c.index << "/" << c.count;
    }
    // Every shown variant's components stay below the base, red growing.
    for (int count = 1; count <= 40; ++count) {
        int lastRed = -1;
        for (int i = 0; i < count; ++i) {
            int r, g, b;
            palvex::app::IndexToRGB(i, count, 255, r, g, b);
            EXPECT_TRUE(r >= 0 && r < 255 && g >= 0 && g < 255 && b >= 0 && b < 255);
            EXPECT_GE(r, lastRed);
            lastRed = r;
        }
    }
}

// A series of six values, two of them validation, three future values.
class ResultViewTest : public ::testing::Test {
protected:
    norva::data::SerieInfo result(const std::vector<norva::data::AnalyseInfo>& variants)
    {
        norva::data::SerieAnalyzer list;
        list.results = variants;
        return norva::data::SerieInfo(list, "demand", norva::data::Serie(serie));
    }
    static norva::data::AnalyseInfo variant(const std::string& name, double error,
                                            Fail fail = Fail::none)
    {
        return norva::data::AnalyseInfo(fake(fail, 6), name, error);
    }
    ViewRequest request(int n, bool testing = false) const { return ViewRequest{n, 2, testing, 3}; }

    doubleVector serie = make_vector({1, 2, 3, 4, 5, 6});
};

TEST_F(ResultViewTest, CurveContinuesTheSeriesWithBothForecasts)
{
    auto r = result({variant("InvTrend[k=1] {LinPred}", 0.125)});
    const ResultView view = build_result_view(r, request(1));

    ASSERT_EQ(view.lines.size(), 1u);
    EXPECT_EQ(
        view.lines[0].text,
        "No.0 Predictor, name: InvTrend[k=1] {LinPred}, validation error: 0.125, fake on 4\n");
    EXPECT_EQ(view.lines[0].colour, (Rgb{85, 0, 0}));

    ASSERT_EQ(view.curves.size(), 2u);
    // N + p points: the first N - v values, the forecasts of the last v
    // made from them, then the next p made from the whole series.
    EXPECT_EQ(std_vector(view.curves[0].values),
              (std::vector<double>{1, 2, 3, 4, 4000, 4001, 6000, 6001, 6002}));
    EXPECT_EQ(view.curves[0].colour, (Rgb{85, 0, 0}));
    EXPECT_EQ(view.curves[0].width, 1);
    EXPECT_EQ(view.curves[0].variant, 0);
    EXPECT_EQ(view.curves[0].name, "No.0"); // the key names it as the text pane does
    // The key keeps clear of the forecasts and of the values they are
    // scored on before the rest.
    EXPECT_EQ(view.curves[0].keepClearFrom, 4);

    // The series last, black and thicker, drawn by no variant.
    EXPECT_EQ(std_vector(view.curves[1].values), std_vector(serie));
    EXPECT_EQ(view.curves[1].colour, (Rgb{0, 0, 0}));
    EXPECT_EQ(view.curves[1].width, 2);
    EXPECT_EQ(view.curves[1].variant, -1);
    EXPECT_EQ(view.curves[1].name, "demand");
    EXPECT_EQ(view.curves[1].keepClearFrom, 4);

    // The shown model keeps the whole series; a second redraw is the same.
    EXPECT_EQ(r.serieAnalyzer.results[0].predictor->size(), 6u);
    const ResultView again = build_result_view(r, request(1));
    EXPECT_EQ(std_vector(again.curves[0].values), std_vector(view.curves[0].values));
    EXPECT_EQ(again.lines[0].text, view.lines[0].text);
}

TEST_F(ResultViewTest, FirstNVariantsInListOrderWithTheirNumbersAndColours)
{
    std::vector<norva::data::AnalyseInfo> list;
    for (int i = 0; i < 12; ++i)
        list.push_back(variant("V" + std::to_string(i), 0.01 * i));
    auto r = result(list);
    const ResultView view = build_result_view(r, request(10));

    ASSERT_EQ(view.lines.size(), 10u);
    ASSERT_EQ(view.curves.size(), 11u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(view.lines[i].text.rfind("No." + std::to_string(i) + " Predictor, name: V"
                                               + std::to_string(i) + ",",
                                           0),
                  0u)
            << view.lines[i].text;
        EXPECT_EQ(view.lines[i].colour, index_to_rgb(i, 10));
        EXPECT_EQ(view.curves[i].colour, index_to_rgb(i, 10));
        EXPECT_EQ(view.curves[i].variant, i);
        EXPECT_EQ(view.curves[i].name, "No." + std::to_string(i));
        EXPECT_EQ(view.curves[i].values.size(), 9u);
    }
    EXPECT_EQ(view.lines[3].colour, (Rgb{85, 0, 0}));
    EXPECT_EQ(view.curves[10].variant, -1);
    // Variants past n are not touched.
    EXPECT_EQ(r.serieAnalyzer.results[10].predictor->size(), 0u);
}

TEST_F(ResultViewTest, FailingVariantsLoseTheirCurveOrAlsoTheirLine)
{
    auto r = result({
        variant("ok", 0.5),
        variant("untrainable", inf, Fail::training),
        variant("no future", 0.75, Fail::future),
        variant("silent", 0.25, Fail::description),
    });
    const ResultView view = build_result_view(r, request(4, true));

    // A failing validation forecast: no line, no curve. A failing future
    // forecast: a line, no curve. A failing description: a line without it.
    ASSERT_EQ(view.lines.size(), 3u);
    EXPECT_EQ(view.lines[0].text,
              "No.0 Predictor, name: ok, validation error: 0.5, testing error: inf, fake on 4\n");
    EXPECT_EQ(
        view.lines[1].text,
        "No.2 Predictor, name: no future, validation error: 0.75, testing error: inf, fake on 4\n");
    EXPECT_EQ(view.lines[2].text,
              "No.3 Predictor, name: silent, validation error: 0.25, testing error: inf\n");
    EXPECT_EQ(view.lines[1].colour, index_to_rgb(2, 4));

    ASSERT_EQ(view.curves.size(), 3u);
    EXPECT_EQ(view.curves[0].variant, 0);
    EXPECT_EQ(view.curves[1].variant, 3);
    EXPECT_EQ(view.curves[1].colour, index_to_rgb(3, 4));
    EXPECT_EQ(view.curves[2].variant, -1);
}

// Memory that runs out while a shown variant forecasts is no failure of that
// variant: the view is not built with fewer curves, the failure is thrown.
TEST_F(ResultViewTest, RunningOutOfMemoryIsNoVariantsFailure)
{
    auto r = result({variant("ok", 0.5), variant("short of memory", 0.75, Fail::memory)});
    EXPECT_THROW(build_result_view(r, request(2)), std::bad_alloc);
}

// When the best variant could not forecast the future values, the variant
// that did is drawn after the n shown ones, also when it lies beyond them;
// there in a colour of its own that stands out from the white of the chart
// and the text pane, and from the black series and the shown variants.
TEST_F(ResultViewTest, StandInForTheBestVariantIsDrawnAlsoBeyondTheShownOnes)
{
    auto r = result({variant("best", 0.25, Fail::future), variant("b", 0.5), variant("c", 0.75)});
    r.futureVariant = 2;
    r.forecastNote = "The best variant, No.0 best, cannot forecast the future values; they come "
                     "from No.2 c.";
    const ResultView view = build_result_view(r, request(1));
    ASSERT_EQ(view.lines.size(), 2u);
    EXPECT_EQ(view.lines[0].text.rfind("No.0 Predictor, name: best,", 0), 0u);
    EXPECT_EQ(view.lines[1].text.rfind("No.2 Predictor, name: c,", 0), 0u);
    ASSERT_EQ(view.curves.size(), 2u);
    EXPECT_EQ(view.curves[0].variant, 2);
    EXPECT_EQ(view.curves[0].values.size(), 6u + 3u);
    const Rgb standIn = view.curves[0].colour;
    EXPECT_EQ(view.lines[1].colour, standIn);
    EXPECT_GE(testsupport::contrast(standIn.r, standIn.g, standIn.b, 255, 255, 255), 3.0);
    EXPECT_GE(testsupport::contrast(standIn.r, standIn.g, standIn.b, 0, 0, 0), 3.0);
    EXPECT_NE(standIn, view.lines[0].colour);
    // Beyond many shown ones too, where the shown colours' formula runs out.
    std::vector<norva::data::AnalyseInfo> many;
    for (int i = 0; i < 40; ++i)
        many.push_back(variant("v" + std::to_string(i), 0.01 * i));
    auto far = result(many);
    far.futureVariant = 30;
    far.forecastNote = r.forecastNote;
    for (int n : {1, 2, 10, 28}) {
        const ResultView v = build_result_view(far, request(n));
        ASSERT_EQ(v.curves.size(), static_cast<std::size_t>(n) + 2) << n;
        EXPECT_EQ(v.curves[n].colour, standIn) << n;
        for (int i = 0; i < n; ++i)
            EXPECT_NE(v.curves[i].colour, standIn) << i << " of " << n;
    }

    // Among the shown ones it is drawn once; without a note it is not added.
    EXPECT_EQ(build_result_view(r, request(3)).curves.size(), 3u);
    r.forecastNote.clear();
    EXPECT_EQ(build_result_view(r, request(1)).lines.size(), 1u);
}

TEST_F(ResultViewTest, TestingErrorOnlyWithATestingPart)
{
    std::vector<norva::data::AnalyseInfo> list{variant("a", 0.5)};
    list[0].testingError = 0.0625;
    auto r = result(list);
    EXPECT_EQ(build_result_view(r, request(1, true)).lines[0].text,
              "No.0 Predictor, name: a, validation error: 0.5, testing error: 0.0625, fake on 4\n");
    EXPECT_EQ(build_result_view(r, request(1, false)).lines[0].text.find("testing error"),
              std::string::npos);
}

TEST_F(ResultViewTest, FewerVariantsThanAskedOrNoneAtAll)
{
    auto two = result({variant("a", 0.5), variant("b", 0.6)});
    const ResultView view = build_result_view(two, request(10));
    EXPECT_EQ(view.lines.size(), 2u);
    EXPECT_EQ(view.curves.size(), 3u);
    EXPECT_EQ(view.lines[1].colour, index_to_rgb(1, 10)); // colours count the asked n

    auto none = result({});
    const ResultView alone = build_result_view(none, request(10));
    EXPECT_TRUE(alone.lines.empty());
    ASSERT_EQ(alone.curves.size(), 1u);
    EXPECT_EQ(alone.curves[0].variant, -1);
}

TEST_F(ResultViewTest, ValidationLengthNotBelowTheSeriesShowsTheSeriesAlone)
{
    for (int v : {6, 7, 1000, -1}) {
        auto r = result({variant("a", 0.5)});
        const ResultView view = build_result_view(r, ViewRequest{10, v, false, 3});
        EXPECT_TRUE(view.lines.empty()) << v;
        ASSERT_EQ(view.curves.size(), 1u) << v;
        EXPECT_EQ(std_vector(view.curves[0].values), std_vector(serie)) << v;
        EXPECT_EQ(view.curves[0].keepClearFrom, -1) << v; // no validation part
        EXPECT_EQ(r.serieAnalyzer.results[0].predictor->size(), 0u) << v;
    }
    // v = 5 still leaves one value to train on.
    auto r = result({variant("a", 0.5)});
    const ResultView view = build_result_view(r, ViewRequest{10, 5, false, 0});
    ASSERT_EQ(view.curves.size(), 2u);
    EXPECT_EQ(std_vector(view.curves[0].values),
              (std::vector<double>{1, 1000, 1001, 1002, 1003, 1004}));
}

} // namespace
