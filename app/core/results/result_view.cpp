/*
 * Turns one series result into what the chart and text pane show. view_request copies the record's
 * view choices. build_result_view feeds each drawn variant's predictor the known part to forecast
 * the validation span, then the whole series to forecast past its end. It makes a text line and a
 * curve for each such variant, and always adds the series last in black.
 */
#include "app/core/results/result_view.h"

#include "app/core/number_text.h"
#include "app/core/results/index_to_rgb.h"
#include "forecasting/analysis/serie_info.h"
#include "forecasting/analysis/settings.h"
#include "forecasting/series/select.h"

#include <algorithm>
#include <new>

namespace palvex {
namespace app {

ViewRequest view_request(const norva::data::Settings& settings)
{
    ViewRequest r;
    r.predictorCount = settings.predictorCount;
    r.validationLength = settings.validationLength;
    r.testing = settings.testingLength > 0;
    r.predictionLength = settings.predictionLength;
    return r;
}

std::string info_line(norva::data::AnalyseInfo& info, int index, bool testing)
{
    std::string line = "No." + std::to_string(index) + " Predictor, " + "name: " + info.name;
    line += ", validation error: " + g_text(info.validationError);
    if (testing)
        line += ", testing error: " + g_text(info.testingError);
    try {
        const std::string description = info.predictor->getDescription();
        line += ", " + description;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        // A model that cannot describe itself gets a line without it.
    }
    line += "\n";
    return line;
}

namespace {

doubleVector joined(const doubleVector& a, const doubleVector& b)
{
    doubleVector r(a.size() + b.size());
    for (unsigned i = 0; i < a.size(); ++i)
        r[i] = a[i];
    for (unsigned i = 0; i < b.size(); ++i)
        r[a.size() + i] = b[i];
    return r;
}

} // namespace

ResultView build_result_view(norva::data::SerieInfo& result, const ViewRequest& request)
{
    ResultView view;
    const doubleVector whole = result.serie.getValues();
    const long long n = static_cast<long long>(whole.size());
    const long long v = request.validationLength;
    const long long p = request.predictionLength > 0 ? request.predictionLength : 0;

    // A validation length outside 0 to n - 1 draws no variant, only the series, whose keep-clear
    // mark is then -1.
    if (v >= 0 && v < n) {
        const unsigned known = static_cast<unsigned>(n - v);
        const doubleVector cut = norva::data::select(whole, 0, known, 1);
        std::vector<norva::data::AnalyseInfo>& variants = result.serieAnalyzer.results;
        const long long count = static_cast<long long>(variants.size());
        // Example: predictorCount 5 with 3 variants shows indices 0 to 2; a negative count shows
        // none.
        const long long shown = std::min<long long>(std::max(request.predictorCount, 0), count);
        // The variant that forecast the future values in place of the best
        // one is drawn too, also when it lies beyond the shown ones.
        const long long standIn = result.forecastNote.empty() ? -1 : result.futureVariant;
        const auto show = [&](long long i) {
            norva::data::AnalyseInfo& info = variants[static_cast<std::size_t>(i)];
            try {
                info.predictor->setValues(cut);
                const doubleVector validation
                    = norva::data::select_ptr(info.predictor, 0, static_cast<unsigned>(n), 1);
                const Rgb colour = i < shown
                    ? index_to_rgb(static_cast<int>(i), request.predictorCount)
                    : stand_in_rgb;
                // The text line is pushed before the future forecast runs, so a variant that
                // throws there keeps its line in the pane but gets no curve.
                view.lines.push_back(
                    {info_line(info, static_cast<int>(i), request.testing), colour});
                // Refed with the whole series, the predictor gives the p points after its end; a
                // negative prediction length was clamped to 0 above.
                info.predictor->setValues(whole);
                const doubleVector future = norva::data::select_ptr(
                    info.predictor, static_cast<unsigned>(n), static_cast<unsigned>(n + p), 1);
                view.curves.push_back({joined(validation, future), colour, 1, static_cast<int>(i),
                                       "No." + std::to_string(i), static_cast<int>(known)});
            } catch (const std::bad_alloc&) {
                throw; // the machine's failure, not the variant's: said by the caller
            } catch (...) {
                // The variant's forecast failed: it shows what it got so far.
            }
        };
        for (long long i = 0; i < shown; ++i)
            show(i);
        if (standIn >= shown && standIn < count)
            show(standIn);
    }
    const int keepClearFrom = v >= 0 && v < n ? static_cast<int>(n - v) : -1;
    view.curves.push_back({whole, Rgb{0, 0, 0}, 2, -1, result.name, keepClearFrom});
    return view;
}

} // namespace app
} // namespace palvex
