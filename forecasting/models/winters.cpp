/*
 * Fits Brown's double exponential smoothing. getReady runs findAlfa first, which fits a line
 * through the first six values and scores each trial alpha by its squared one-step errors over
 * every known value. It then refits the line over all values, rebuilds the starting state and
 * smooths once more, so S and S2 end after the last value. doPredict extrapolates from that final
 * pair. regression, initStats and computeSSE pass intercept, slope, S and S2 through the object,
 * so they must run in that order.
 */
#include "forecasting/models/winters.h"

#include "forecasting/series/select.h"
#include "numerics/stats/linear_regression.h"

#include <locale>
#include <sstream>
#include <stdexcept>

namespace norva {
namespace data {

namespace {
// The values that the alpha search fits and smooths.
constexpr unsigned search_length = 6;
constexpr int alpha_trials = 15;
} // namespace

std::string Winters::description()
{
    std::ostringstream os;
    os.imbue(std::locale::classic());
    os << "Winters[alpha: " << alpha << ", S: " << S << ", S2: " << S2 << "]";
    return os.str();
}

void Winters::getReady()
{
    if (size() < search_length)
        throw std::logic_error("Winters needs at least 6 values.");
    findAlfa(search_length);
    // The chosen alpha stays; only the starting line is refitted, now over every known value.
    regression(size());
    initStats();
    computeSSE();
}

void Winters::findAlfa(unsigned m)
{
    regression(m);
    // kept is overwritten on the first trial, so 0.70 here matters only as the starting value.
    double kept = 0.70;
    double keptSum = 0;
    double trial = 0.70;
    // 0.70 + 0.02 per trial, below 1: exactly 15 trials, 1.0 never.
    for (int i = 0; i < alpha_trials; ++i, trial += 0.02) {
        alpha = trial;
        initStats();
        const double sum = computeSSE();
        // i == 0 keeps the first trial whatever its sum, so keptSum never starts from the
        // placeholder 0. A NaN sum fails the < test.
        if (i == 0 || sum < keptSum) {
            kept = trial;
            keptSum = sum;
        }
    }
    alpha = kept;
}

void Winters::regression(unsigned m)
{
    linear_regression(select(values, 0, m, 1), intercept, slope);
}

void Winters::initStats()
{
    // Places the smoothed pair one step before the first value. With intercept 10, slope 1 and
    // alpha 0.8, alpha / (1 - alpha) is 4, so S = 6 and S2 = 2. The division needs an alpha other
    // than 1.
    S = intercept - alpha * slope / (1 - alpha);
    S2 = intercept - 2 * alpha * slope / (1 - alpha);
}

double Winters::computeSSE()
{
    const double c = 1 - alpha;
    double sum = 0;
    for (unsigned i = 0; i < size(); ++i) {
        const double x = values[i];
        // The forecast from the state before value i. In the example, c / alpha is 0.25, so 2.25 *
        // 6 - 1.25 * 2 = 11, the line's value at abscissa 1.
        const double forecast = (c / alpha + 2) * S - (c / alpha + 1) * S2;
        sum += (x - forecast) * (x - forecast);
        // S must change before S2, because S2 is smoothed from the new S.
        S = c * x + alpha * S;
        S2 = c * S + alpha * S2;
    }
    return sum;
}

double Winters::doPredict(unsigned h)
{
    // Horizon h lies h + 1 steps past the last value. With alpha 0.8 and h = 0, m is 0.25, the
    // same weights as the one-step forecast in computeSSE.
    const double m = (1 - alpha) * (static_cast<double>(h) + 1) / alpha;
    return (m + 2) * S - (m + 1) * S2;
}

} // namespace data
} // namespace norva
