#include "forecasting/analysis/data_analyzer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <locale>
#include <new>
#include <sstream>
#include <utility>

#include "forecasting/analysis/process_heap.h"
#include "forecasting/analysis/variant_count.h"
#include "forecasting/linguistic/difference_var.h"
#include "forecasting/linguistic/independent_ling_predictor.h"
#include "forecasting/linguistic/linguistic_predictor.h"
#include "forecasting/linguistic/rule_predictor.h"
#include "forecasting/linguistic/value_var.h"
#include "forecasting/linguistic/variable_array.h"
#include "forecasting/models/avg_serie.h"
#include "forecasting/models/linear_predictor.h"
#include "forecasting/models/residual_producer.h"
#include "forecasting/models/trend_season_serie.h"
#include "forecasting/models/winters.h"
#include "forecasting/residuals/additive_residualizer.h"
#include "forecasting/residuals/multiplicative_residualizer.h"
#include "forecasting/residuals/residualizer.h"
#include "forecasting/series/select.h"
#include "forecasting/series/serie.h"
#include "forecasting/series/serie_file.h"
#include "forecasting/trends/even_component_trend.h"
#include "forecasting/trends/inverse_f_transform_trend.h"
#include "forecasting/trends/odd_component_trend.h"
#include "forecasting/trends/trend_producer.h"
#include "numerics/core/constants.h"
#include "numerics/linalg/double_vector.h"
#include "numerics/text/decimal_point.h"
#include "numerics/text/replacing_file.h"

namespace norva {
namespace data {

namespace {

// The first-order variants work on monthly seasons.
constexpr unsigned kSeason = 12;

using PredictorPtr = yasper::ptr<Predictor>;
using VariablePtr = yasper::ptr<PredictorVariable>;

// Both decompositions in building order, additive first.
enum class Decomposition { additive, multiplicative };

std::vector<Decomposition> decompositions(const Settings& s)
{
    std::vector<Decomposition> d;
    if (s.additive)
        d.push_back(Decomposition::additive);
    if (s.multiplicative)
        d.push_back(Decomposition::multiplicative);
    return d;
}

yasper::ptr<Residualizer> make_residualizer(Decomposition d, unsigned shift)
{
    if (d == Decomposition::additive)
        return yasper::ptr<Residualizer>(new AdditiveResidualizer(shift));
    return yasper::ptr<Residualizer>(new MultiplicativeResidualizer(shift));
}

PredictorPtr make_model(yasper::ptr<TrendProducer> trend, unsigned seasons, unsigned period,
                        Decomposition d, unsigned shift)
{
    return PredictorPtr(new TrendSeasonSerie(
        std::move(trend), yasper::ptr<ResidualProducer>(new ResidualProducer(seasons, period)),
        make_residualizer(d, shift)));
}

// Values of an inclusive, upward range that a season model can use: a range
// whose start exceeds its end gives none, and counts below 1 are skipped
// (a model needs at least one season, and a season at least one value).
template <class F> void for_range(long long from, long long to, long long step, F&& f)
{
    for (long long x = from; x <= to; x += step)
        if (x >= 1)
            f(unsigned(x));
}

std::string str(unsigned x) { return real_to_string<unsigned>(x); }

// The numbers of a value row: single blanks between them, a line feed after
// the last; nothing for an empty vector.
void write_values(std::ostream& os, const doubleVector& v)
{
    for (unsigned i = 0; i < v.size(); ++i)
        os << double(v[i]) << (i + 1 < v.size() ? ' ' : '\n');
}

// A block of the best-forecast file: heading, values, empty line.
void write_block(std::ostream& os, const std::string& heading, const doubleVector& v)
{
    os << heading << ": \n";
    write_values(os, v);
    os << '\n';
}

// A forecast holding a value that is not a finite number has no form in the
// file's number rows (it would read back as text); its block is left out as
// that of a forecast that fails.
bool all_finite(const doubleVector& v)
{
    for (unsigned i = 0; i < v.size(); ++i)
        if (!std::isfinite(v[i]))
            return false;
    return true;
}

// The forecasts of horizons 0 ... f - 1 of a predictor that holds n values;
// false when they fail or are not all finite numbers.
bool future_forecast(Predictor& p, unsigned n, unsigned f, doubleVector& forecast)
{
    try {
        forecast.resize(select(p, n, n + f, 1));
    } catch (const std::bad_alloc&) {
        throw; // memory that ran out is no variant's failure
    } catch (...) {
        return false;
    }
    return all_finite(forecast);
}

std::string variant_text(const SerieAnalyzer& list, std::size_t i)
{
    return "No." + std::to_string(i) + " " + list.results[i].name;
}

// What the analysis says when the best variant cannot forecast the future
// values: which variant did instead, that none could, or that the search
// for one was stopped. The last says first what it came to, so that a
// status line too narrow for all of it still shows that.
std::string future_note(const SerieAnalyzer& list, std::size_t winner, long futureVariant,
                        bool stopped)
{
    if (stopped)
        return "Search stopped: no future values were written (the best variant, "
            + variant_text(list, winner) + ", cannot forecast them).";
    const std::string cannot
        = "The best variant, " + variant_text(list, winner) + ", cannot forecast the future values";
    if (futureVariant < 0)
        return cannot + ", nor can any other variant: no future values were written.";
    return cannot + "; they come from " + variant_text(list, std::size_t(futureVariant)) + ".";
}

// What the search for a stand-in came to: the list index of the variant
// whose forecasts stand in for the best one's (-1 for none), and whether a
// stop ended the search.
struct StandIn {
    long variant = -1;
    bool stopped = false;
};

// Tries the variants of the list in ranking order, the best one left out,
// until one forecasts the f values after data; its forecasts are left in
// forecast. Each is given back the values it held, so that it stays as its
// evaluation left it. Each try may train a model on the whole series: after
// each one the search reports its progress and lets the window handle its
// events, as the evaluation does, and a stop asked for meanwhile ends it. A
// stop that ended the evaluation ends it before its first try. The stop
// request stays for the caller (a batch then takes no further file). Once
// the search has shown its progress, the gauge shows again the last of the
// `evaluated` variants that the evaluation took.
StandIn find_stand_in(const SerieAnalyzer& list, const Predictor& best, const doubleVector& data,
                      unsigned f, std::size_t evaluated, Settings& settings, doubleVector& forecast)
{
    StandIn found;
    if (settings.stopRequested) {
        found.stopped = true;
        return found;
    }
    const std::vector<std::size_t> order = list.rankingOrder();
    bool reported = false;
    for (std::size_t k = 0; k < order.size() && !found.stopped; ++k) {
        Predictor& candidate = *list.results[order[k]].predictor;
        if (&candidate == &best)
            continue;
        const doubleVector held = candidate.getValues();
        candidate.setValues(data);
        const bool made = future_forecast(candidate, data.size(), f, forecast);
        candidate.setValues(held);
        if (made) {
            found.variant = long(order[k]);
            break;
        }
        settings.setSearchGauge(int(k), int(order.size()));
        reported = true;
        settings.watchGUI();
        found.stopped = settings.stopRequested;
    }
    // The gauge shows again where the evaluation ended.
    if (reported && evaluated > 0)
        settings.setGauge(int(evaluated) - 1, int(list.size()));
    return found;
}

std::string range_heading(const char* text, long long from, long long to)
{
    return text + std::to_string(from) + " to " + std::to_string(to);
}

// Blocks 1 to 4 of the best-forecast file: the training, validation and
// testing values of data, split at trainEnd and nKnown, and the best
// variant's forecasts of the testing part (it holds the values before that
// part); a forecast that fails or is not finite leaves its block out.
void write_known_blocks(std::ostream& best, const doubleVector& data, unsigned trainEnd,
                        unsigned nKnown, const PredictorPtr& bestPredictor)
{
    const unsigned n = data.size();
    write_block(best, range_heading("original data from ", 0, trainEnd - 1LL),
                select(data, 0, trainEnd, 1));
    write_block(best, range_heading("original validation data from ", trainEnd, nKnown - 1LL),
                select(data, trainEnd, nKnown, 1));
    if (n == nKnown)
        return;
    write_block(best, range_heading("original testing data from ", nKnown, n - 1LL),
                select(data, nKnown, n, 1));
    if (!bestPredictor)
        return;
    try {
        const doubleVector forecast = select_ptr(bestPredictor, nKnown, n, 1);
        if (all_finite(forecast))
            write_block(best, range_heading("predicted testing data from ", nKnown, n - 1LL),
                        forecast);
    } catch (const std::bad_alloc&) {
        throw; // a file cut short by memory is not written
    } catch (...) {
    }
}

} // namespace

DataAnalyzer::DataAnalyzer(Settings* s, unsigned v)
    : settings(s), validationLength(v), learnedBases(new RuleBaseCache()),
      heapAtStart(heap_in_use())
{
    check_analysis_room(*settings, 0, false);
    initGlobalResults();
}

DataAnalyzer::~DataAnalyzer() = default;

std::uint64_t DataAnalyzer::heldHeap() const
{
    const std::uint64_t now = heap_in_use();
    return now > heapAtStart ? now - heapAtStart : 0;
}

void DataAnalyzer::initGlobalResults()
{
    initComponentPredictors();
    for (const ComponentPredictor& c : componentPredictors) {
        if (settings->invTrend)
            addInvVariants(c.predictor, c.name);
        if (settings->avgTrend)
            addAvgVariants(c.predictor, c.name);
    }
}

void DataAnalyzer::initComponentPredictors()
{
    if (settings->linear)
        componentPredictors.emplace_back(PredictorPtr(new LinearPredictor()), "LinPred");
    if (settings->winters)
        componentPredictors.emplace_back(PredictorPtr(new Winters()), "Winters");
    if (settings->linguisticOld)
        initRuleComponentPredictor();
    if (settings->linguisticNew)
        initLinguisticComponentPredictor();
    if (settings->linguisticIndependent)
        initIndependentLinguisticComponentPredictor();
    if (settings->secondOrder && settings->invTrend) {
        initSecondOrderInvTrComponentPredictor();
        initSecondOrderAvgCmpComponentPredictor();
    }
}

void DataAnalyzer::initRuleComponentPredictor()
{
    for (long long v = settings->ruleInputsFrom; v <= settings->ruleInputsTo; ++v)
        if (v >= 0) {
            auto* p = new RulePredictor(unsigned(v));
            p->shareLearning(learnedBases);
            componentPredictors.emplace_back(PredictorPtr(p),
                                             "IntRule[v=" + str(unsigned(v)) + "]");
        }
}

template <class Build> void DataAnalyzer::forEachInputArray(Build&& build)
{
    const Settings& s = *settings;
    VariableArray base;
    for (long long i = s.valueLagFrom; i <= s.valueLagTo; ++i) {
        VariableArray a(base);
        for (long long j = s.differenceLagFrom; j <= s.differenceLagTo; ++j) {
            VariableArray b(a);
            for (long long k = s.secondDifferenceLagFrom; k <= s.secondDifferenceLagTo; ++k) {
                const long long d = b.dimension();
                if (s.totalFrom <= d && d <= s.totalTo)
                    build(b, str(unsigned(d)));
                if (s.useSecondDifference)
                    b.addVariable(VariablePtr(new DifferenceVar(-int(k), 2, 1)));
            }
            if (s.useDifference)
                a.addVariable(VariablePtr(new DifferenceVar(-int(j), 1, 1)));
        }
        if (s.useValue)
            base.addVariable(VariablePtr(new ValueVar(-int(i))));
    }
}

// With a kind of variables switched off, the linguistic builder leaves it
// out as the independent one does.
void DataAnalyzer::initLinguisticComponentPredictor()
{
    forEachInputArray([this](const VariableArray& inputs, const std::string& d) {
        auto* value = new LinguisticPredictor(inputs, VariablePtr(new ValueVar(1)));
        value->shareLearning(learnedBases);
        componentPredictors.emplace_back(PredictorPtr(value), "Ling[v=" + d + "]");
        auto* diff = new LinguisticPredictor(inputs, VariablePtr(new DifferenceVar(1, 1, 1)));
        diff->shareLearning(learnedBases);
        componentPredictors.emplace_back(PredictorPtr(diff), "LingD[v=" + d + "]");
    });
}

void DataAnalyzer::initIndependentLinguisticComponentPredictor()
{
    forEachInputArray([this](const VariableArray& inputs, const std::string& d) {
        auto* value = new IndependentValueLingPredictor(inputs);
        value->shareLearning(learnedBases);
        componentPredictors.emplace_back(PredictorPtr(value), "Indep Ling[v=" + d + "]");
        auto* diff = new IndependentDiffLingPredictor(inputs);
        diff->shareLearning(learnedBases);
        componentPredictors.emplace_back(PredictorPtr(diff), "Indep LingD[v=" + d + "]");
    });
}

void DataAnalyzer::initSecondOrderInvTrComponentPredictor()
{
    const std::vector<Decomposition> ds = decompositions(*settings);
    for_range(settings->periodFrom, settings->periodTo, 2, [&](unsigned p) {
        for_range(settings->secondOrderFrom, settings->secondOrderTo, 1, [&](unsigned k) {
            const std::string name = "Inv[k=" + str(k) + ", p=" + str(p) + " {Lin}]";
            for (Decomposition d : ds) {
                yasper::ptr<TrendProducer> trend(
                    new InverseFTransformTrend(PredictorPtr(new LinearPredictor()), p));
                componentPredictors.emplace_back(make_model(trend, k, p, d, 0), name);
            }
        });
    });
}

void DataAnalyzer::initSecondOrderAvgCmpComponentPredictor()
{
    const std::vector<Decomposition> ds = decompositions(*settings);
    for_range(settings->periodFrom, settings->periodTo, 2, [&](unsigned p) {
        for_range(settings->secondOrderFrom, settings->secondOrderTo, 1, [&](unsigned k) {
            const std::string name = "Avg[k=" + str(k) + ", p=" + str(p) + " {Lin}]";
            for (Decomposition d : ds) {
                yasper::ptr<TrendProducer> even(
                    new EvenComponentTrend(PredictorPtr(new LinearPredictor()), p));
                yasper::ptr<TrendProducer> odd(
                    new OddComponentTrend(PredictorPtr(new LinearPredictor()), p));
                componentPredictors.emplace_back(
                    PredictorPtr(new AvgSerie(make_model(even, k, p, d, 0),
                                              make_model(odd, k, p, d, p / 2))),
                    name);
            }
        });
    });
}

void DataAnalyzer::addInvVariants(PredictorPtr c, std::string name)
{
    const std::vector<Decomposition> ds = decompositions(*settings);
    for_range(settings->seasonFrom, settings->seasonTo, 1, [&](unsigned k) {
        const std::string variant = "InvTrend[k=" + str(k) + "] {" + name + "}";
        for (Decomposition d : ds) {
            yasper::ptr<TrendProducer> trend(new InverseFTransformTrend(c, kSeason));
            globalResults.addPredictor(make_model(trend, k, kSeason, d, 0), variant);
        }
    });
}

void DataAnalyzer::addAvgVariants(PredictorPtr c, std::string name)
{
    const std::vector<Decomposition> ds = decompositions(*settings);
    for_range(settings->seasonFrom, settings->seasonTo, 1, [&](unsigned k) {
        const std::string variant = "AvgTrend[k=" + str(k) + "] {" + name + "}";
        for (Decomposition d : ds) {
            yasper::ptr<TrendProducer> even(new EvenComponentTrend(c, kSeason));
            yasper::ptr<TrendProducer> odd(new OddComponentTrend(c, kSeason));
            globalResults.addPredictor(
                PredictorPtr(new AvgSerie(make_model(even, k, kSeason, d, 0),
                                          make_model(odd, k, kSeason, d, kSeason / 2))),
                variant);
        }
    });
}

double DataAnalyzer::analyze(const std::string& fileName)
{
    bestFileFailure.reset();
    bestFileWritten = false;
    const std::string bestName = fileName + "_best.txt";
    // The text goes straight into the writer and replaces the old file once
    // complete; a failure (a stream that went bad among them) is kept for
    // the caller. One left unfinished, by an exception, keeps the old file.
    const auto finishBest = [&](ReplacingFile& file) {
        bestFileWritten = file.finish();
        if (!bestFileWritten)
            bestFileFailure = file.failure();
    };

    std::string name;
    Serie read;
    if (!read_serie_file(fileName, name, read)) {
        ReplacingFile empty(bestName);
        finishBest(empty);
        return math::real_inf;
    }
    std::cout << "analysing serie: " << name << ' ' << std::flush;
    const doubleVector data = read.getValues();

    // The parts, computed signed: a series may be shorter than its parts.
    const long long n = data.size();
    const long long t = settings->testingLength > 0 ? settings->testingLength : 0;
    const long long v = std::max(settings->validationLength, 0);
    const long long f = settings->predictionLength;
    const long long nKnown = n - t; // values before the testing part
    const long long trainEnd = nKnown - v;
    const bool parts = trainEnd >= 0; // N >= t + v
    validationLength = unsigned(v);

    Serie whole(data);
    SerieAnalyzer list = globalResults;
    std::size_t evaluated = 0;
    if (parts) {
        Serie known(select(data, 0, unsigned(nKnown), 1));
        evaluated = list.analyzeSerie(known, whole, validationLength, settings);
    }
    const bool evaluationStopped = parts && settings->stopRequested;

    const bool hasHead = list.size() > 0;
    const double headValidation = hasHead ? list.results[0].validationError : math::real_inf;
    const double headTesting = hasHead ? list.results[0].testingError : math::real_inf;
    PredictorPtr bestPredictor = list.bestPredictor();

    ReplacingFile bestFile(bestName);
    std::ostream& best = bestFile.out();
    best << name << ": \n";
    if (bestPredictor && parts)
        bestPredictor->setValues(select(data, 0, unsigned(nKnown), 1));
    best << headValidation << "(validation)";
    if (t > 0)
        best << ", " << headTesting << "(testing)";
    best << '\n';

    best << decimal_point(',');
    if (parts)
        write_known_blocks(best, data, unsigned(trainEnd), unsigned(nKnown), bestPredictor);
    long futureVariant = -1;
    bool searchStopped = false;
    std::string forecastNote;
    if (f > 0 && bestPredictor) {
        const std::size_t winner = list.bestIndex();
        doubleVector forecast;
        bestPredictor->setValues(data);
        if (future_forecast(*bestPredictor, unsigned(n), unsigned(f), forecast)) {
            futureVariant = long(winner);
        } else {
            const StandIn standIn = find_stand_in(list, *bestPredictor, data, unsigned(f),
                                                  evaluated, *settings, forecast);
            futureVariant = standIn.variant;
            searchStopped = standIn.stopped;
            forecastNote = future_note(list, winner, futureVariant, searchStopped);
        }
        if (futureVariant >= 0)
            write_block(best, range_heading("predicted data from ", n, n + f - 1), forecast);
    }
    finishBest(bestFile);

    serieResults.emplace_back(list, name, whole);
    SerieInfo& result = serieResults.back();
    result.evaluated = evaluated;
    result.evaluationStopped = evaluationStopped;
    result.futureVariant = futureVariant;
    result.searchStopped = searchStopped;
    result.forecastNote = forecastNote;
    std::cout << std::endl;
    if (!forecastNote.empty())
        std::cout << forecastNote << std::endl;
    return headTesting;
}

void DataAnalyzer::agregateResults()
{
    for (std::size_t i = 0; i < globalResults.results.size(); ++i) {
        double sum = 0;
        unsigned count = 0;
        for (const SerieInfo& r : serieResults) {
            if (i >= r.serieAnalyzer.results.size())
                continue;
            const double e = r.serieAnalyzer.results[i].validationError;
            // Failed and undefined errors take no part in the mean.
            if (e == math::real_inf || std::isnan(e))
                continue;
            sum += e;
            ++count;
        }
        globalResults.results[i].validationError = count > 0 ? sum / count : math::real_inf;
    }
}

void DataAnalyzer::report(std::ostream& os)
{
    agregateResults();
    if (serieResults.empty())
        return;
    const SerieInfo& r = serieResults[0];
    os << "Serie: " << r.name << '\n' << std::string(42, '-') << '\n';
    r.serieAnalyzer.report(os);
    os << '\n';
}

void DataAnalyzer::writeStats(std::ostream& os)
{
    if (serieResults.empty())
        return;
    const SerieInfo& r = serieResults[0];
    const SerieAnalyzer& list = r.serieAnalyzer;
    // The best variant's errors; without one (no variants, or all NaN) the
    // head's, and +infinity for an empty list.
    double validation = math::real_inf;
    double testing = math::real_inf;
    std::size_t i = list.bestIndex();
    if (i == list.size() && list.size() > 0)
        i = 0;
    if (i < list.size()) {
        validation = list.results[i].validationError;
        testing = list.results[i].testingError;
    }
    std::ostringstream line;
    line.imbue(std::locale::classic());
    line << r.name << ": " << validation << "(validation)";
    if (settings->testingLength > 0)
        line << ", " << testing << "(testing)";
    line << '\n';
    os << line.str();
}

void DataAnalyzer::writeBestPrediction(std::ostream& os)
{
    if (settings->predictionLength < 1)
        return;
    const unsigned f = unsigned(settings->predictionLength);
    for (SerieInfo& r : serieResults) {
        PredictorPtr best = r.serieAnalyzer.bestPredictor();
        if (!best)
            continue;
        const unsigned n = r.serie.size();
        best->setValues(r.serie.getValues());
        std::ostringstream line;
        line << decimal_point(',');
        try {
            write_values(line, select_ptr(best, 0, n + f, 1));
        } catch (const std::bad_alloc&) {
            throw;
        } catch (...) {
            continue; // a series whose forecasts fail is left out
        }
        os << r.name << ": " << line.str();
    }
}

} // namespace data
} // namespace norva
