#include "fuzzy/defuzzification/defuzzification.h"

#include <cmath>
#include <locale>
#include <memory>
#include <sstream>
#include <vector>

#include "fuzzy/defuzzification/set_degrees.h"
#include "fuzzy/defuzzification/set_shape.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/sets/param_sets.h"

using namespace shape_detail;

namespace {

// The context and grid of the first succedent: the only set an inference
// delivers is that variable's.
struct Succedent {
    explicit Succedent(CRuleBase& rb)
        : low(rb.getVarContextLow(-1)), high(rb.getVarContextHigh(-1)), n(rb.getVarDisc(-1))
    {
    }
    double at(double position) const { return low + (high - low) * position / (n - 1); }
    double clamp(double v) const { return v < low ? low : (v > high ? high : v); }

    double low;
    double high;
    int n;
};

// 1 for an evaluative-expression description with a context symmetric
// about zero.
int symmetricFlag(CRuleBase& rb)
{
    const auto* s = dynamic_cast<const CLinguisticSettings*>(rb.getVarSet(-1));
    return s != nullptr && s->m_symmetric ? 1 : 0;
}

void consume(CFuzzyDiscreteSet* sets)
{
    if (sets != nullptr && sets->isTemp())
        delete sets;
}

int nearest(double x) { return static_cast<int>(std::floor(x + 0.5)); }

// The simple defuzzification of one set's degrees.
double simpleDee(const double* mu, const Succedent& c, int sym)
{
    int firstAbove, lastAbove, firstMax, lastMax;
    const int type = findFSTypeForSimpleDEE(mu, c.n, sym, firstAbove, lastAbove, firstMax, lastMax);
    double v;
    switch (type) {
    case FS_LEFT:
        v = c.at(lastMax);
        break;
    case FS_PEAK:
        v = c.low + (c.high - c.low) * (firstMax + lastMax) / (2 * c.n - 2);
        break;
    case FS_RIGHT:
        v = c.at(firstMax);
        break;
    case FS_ONEPOINT:
        v = c.at(firstAbove);
        break;
    case FS_CONSTANT:
        v = (c.low + c.high) / 2;
        break;
    default:
        v = MeanOfMaxima(mu, c.low, c.high, c.n);
        break;
    }
    return c.clamp(v);
}

} // namespace

void SimpleCOG(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* out)
{
    const Succedent c(rb);
    {
        SetDegrees mu(*sets, c.n);
        double d = 0;
        double s = 0;
        for (int j = 0; j < c.n; ++j) {
            d += mu[j];
            s += j * mu[j];
        }
        out[0] = d != 0 ? c.at(s / d) : (c.low + c.high) / 2;
    }
    consume(sets);
}

void ModCOG(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* out)
{
    const Succedent c(rb);
    {
        SetDegrees mu(*sets, c.n);
        double m = 1;
        for (int j = 0; j < c.n; ++j)
            if (mu[j] < m)
                m = mu[j];
        double d = 0;
        double s = 0;
        for (int j = 0; j < c.n; ++j)
            if (mu[j] > m) {
                d += mu[j];
                s += j * mu[j];
            }
        out[0] = d != 0 ? c.at(s / d) : (c.low + c.high) / 2;
    }
    consume(sets);
}

void SimpDefuzZURN(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* out)
{
    const Succedent c(rb);
    {
        SetDegrees mu(*sets, c.n);
        out[0] = simpleDee(mu.data(), c, symmetricFlag(rb));
    }
    consume(sets);
}

void DefuzZURN(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* out)
{
    const double k = 0.577;
    const double r = 0.54;
    const Succedent c(rb);
    const int sym = symmetricFlag(rb);
    {
        SetDegrees deg(*sets, c.n);
        const double* mu = deg.data();
        const int n = c.n;
        const int half = n / 2;
        int firstAbove, lastAbove, firstMax, lastMax;
        const int type = findFSType(mu, n, sym, firstAbove, lastAbove, firstMax, lastMax);
        double g = 0;
        switch (type) {
        case FS_LEFT: {
            const int p = nearest(lastMax - k * (lastAbove - lastMax));
            const int origin = sym != 0 && lastMax >= half ? half : 0;
            if (origin > p)
                lastAbove = nearest(lastAbove - r * (origin - p));
            g = CenterOfGravity(mu, n, p, lastAbove);
            if (origin > p)
                g = g - (1 - r) * (origin - p);
            break;
        }
        case FS_PEAK:
            g = CenterOfGravity(mu, n, firstAbove, lastAbove);
            break;
        case FS_RIGHT: {
            const int p = nearest(firstMax + k * (firstMax - firstAbove));
            const int end = sym != 0 && firstMax < half ? half : n - 1;
            if (p > end)
                firstAbove = nearest(firstAbove + r * (p - end));
            g = CenterOfGravity(mu, n, firstAbove, p);
            if (p > end)
                g = g + (1 - r) * (p - end);
            break;
        }
        case FS_ONEPOINT:
            g = firstAbove;
            break;
        case FS_CONSTANT:
            break;
        default:
            g = CenterOfGravity(mu, n, 0, n - 1);
            break;
        }
        out[0] = type == FS_CONSTANT ? (c.low + c.high) / 2 : c.clamp(c.at(g));
    }
    consume(sets);
}

void MOM(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* out)
{
    const Succedent c(rb);
    {
        SetDegrees mu(*sets, c.n);
        out[0] = MeanOfMaxima(mu.data(), c.low, c.high, c.n);
    }
    consume(sets);
}

void SmoothDeffuzLingExpr(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* out)
{
    const int nAnt = rb.nAntVar();
    // The inferences below overwrite the buffer: keep the input it held.
    std::vector<double> x(static_cast<size_t>(nAnt));
    for (int j = 0; j < nAnt; ++j)
        x[j] = rb.m_lastInput[j];
    const int G = rb.m_smoothGrid * 8 / 10;
    std::vector<std::unique_ptr<CFuzzyTriangSet>> T;
    std::vector<double> step(static_cast<size_t>(nAnt));
    std::vector<double> q(static_cast<size_t>(nAnt));
    for (int j = 0; j < nAnt; ++j) {
        const double lo = rb.getVarContextLow(j);
        const double hi = rb.getVarContextHigh(j);
        const double w = (hi - lo) / 10;
        step[j] = 2 * w * 0.999 / G;
        const double left = x[j] - w > lo ? x[j] - w : lo;
        const double right = x[j] + w < hi ? x[j] + w : hi;
        T.push_back(std::make_unique<CFuzzyTriangSet>(left, x[j], right, lo, hi));
        q[j] = left;
    }
    // Steps taken per coordinate: at most G, that is G + 1 points, also
    // where a step is below the spacing of doubles and q would stand still.
    std::vector<int> steps(static_cast<size_t>(nAnt), 0);
    double W = 0;
    double S = 0;
    for (;;) {
        double v = 0;
        SimpDefuzZURN(rb, rb.m_infMethod(rb, q.data()), &v);
        double weight = 1;
        for (int j = 0; j < nAnt; ++j)
            weight *= T[j]->getMembDeg(&q[j]);
        W += weight;
        S += weight * v;
        if (nAnt == 0)
            break;
        int j = 0;
        q[0] += step[0];
        ++steps[0];
        while (q[j] > T[j]->m_rightSupp || steps[j] > G) {
            q[j] = T[j]->m_leftSupp;
            steps[j] = 0;
            if (++j == nAnt)
                break;
            q[j] += step[j];
            ++steps[j];
        }
        if (j == nAnt)
            break;
    }
    out[0] = W != 0 ? S / W : 0;
    consume(sets);
}

double smoothingWork(const CRuleBase& rb)
{
    const int nAnt = rb.nAntVar();
    const double points = rb.m_smoothGrid * 8 / 10 + 1;
    const double grid = rb.nSucVar() > 0 ? rb.getVarDisc(-1) : 0;
    return std::pow(points, nAnt) * (rb.nRules() * (nAnt + grid) + grid);
}

std::string smoothingRefusal(const CRuleBase& rb)
{
    const double work = smoothingWork(rb);
    if (work <= kSmoothingWorkLimit)
        return "";
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(3);
    text << "defuzzification method too costly for this rule base: " << work
         << " steps per answer, limit " << kSmoothingWorkLimit;
    return text.str();
}
