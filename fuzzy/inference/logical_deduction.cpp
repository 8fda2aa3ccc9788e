#include "fuzzy/inference/logical_deduction.h"

#include <vector>

#include "fuzzy/inference/inference_support.h"
#include "fuzzy/operators/scalar_opers.h"

using namespace inference_detail;

namespace {

const double kVirtualMax = 0.05;

// The running group selection: rules offered in rule order with their
// firing degree (above 0) start, join or stay out of the group.
class GroupSelection {
public:
    GroupSelection(double virtualMax, int* group) : m_v(virtualMax), m_group(group) { }

    void offer(int r, double s, const unsigned short* sharpness)
    {
        if (s > m_m && m_m != m_v) {
            restart(r, s);
            m_m = s > m_v ? m_v : s;
        } else if (s == m_m || s >= m_v) {
            const unsigned short mine = sharpness[r];
            const unsigned short last = sharpness[m_group[m_size - 1]];
            if (mine == last)
                m_group[m_size++] = r;
            else if (mine < last)
                restart(r, s);
        }
    }
    int size() const { return m_size; }
    double lead() const { return m_lead; }

private:
    void restart(int r, double s)
    {
        m_group[0] = r;
        m_size = 1;
        m_lead = s;
    }

    double m_v;
    double m_m = 0;
    double m_lead = 0;
    int* m_group;
    int m_size = 0;
};

// One grid point of the deduction; B(k) and s(k) are member k's consequent
// degree there and its firing degree.
template <class Cons, class Fire> double combine(int size, double lead, Cons B, Fire s)
{
    static const CLukasiewiczImplication implication;
    double y = 1;
    for (int k = 0; k < size; ++k) {
        const double b = B(k);
        if (b == 1)
            continue;
        if (b == 0) {
            y = 1 - lead;
            continue;
        }
        const double f = s(k);
        if (f == 0)
            continue;
        const double a = implication(f, b);
        if (a == 0) {
            y = 0;
            break;
        }
        if (a < y)
            y = a;
    }
    return y;
}

} // namespace

double setVirtualMax(CRuleBase&, InfInput) { return kVirtualMax; }

double firingDegree(CRuleBase& rb, int r, const double* x)
{
    const int nAnt = rb.nAntVar();
    if (nAnt == 0)
        return 0;
    double s = rb.getAntMembDeg(0, r, x[0]);
    if (s == 0)
        return 0;
    for (int i = 1; i < nAnt; ++i) {
        const double d = rb.getAntMembDeg(i, r, x[i]);
        if (d == 0)
            return 0;
        if (d < s)
            s = d;
    }
    return s;
}

int selectGroup(const double* s, const unsigned short* sharpness, int n, double virtualMax,
                int* group, double& lead)
{
    GroupSelection sel(virtualMax, group);
    for (int r = 0; r < n; ++r)
        if (s[r] != 0)
            sel.offer(r, s[r], sharpness);
    lead = sel.lead();
    return sel.size();
}

double combineGroup(const double* B, const double* s, int size, double lead)
{
    return combine(
        size, lead, [B](int k) { return B[k]; }, [s](int k) { return s[k]; });
}

namespace {

// The deduction, its degrees and the rows of its group charged to meter;
// once the meter is over, the result is left unfinished.
template <class Meter> CFuzzyDiscreteSet* deduction(CRuleBase& rb, InfInput x, Meter& meter)
{
    rb.updateInput(x);
    CFuzzyDiscreteSet* R = newSuccedentSet(rb);
    const int n = R->m_totalMembNum;
    const int rules = rb.nRules();
    const double v = setVirtualMax(rb, x);

    // Each rule's firing degree is taken once; the group keeps it.
    std::vector<int> group(static_cast<size_t>(rules));
    std::vector<double> groupFiring(static_cast<size_t>(rules));
    GroupSelection sel(v, group.data());
    forEachFiredRule(rb, x.crisp(), meter, [&](int r, double s) {
        sel.offer(r, s, rb.m_sharpness);
        // A rule taken in (starting the group or joining it) is its last.
        if (sel.size() > 0 && group[sel.size() - 1] == r)
            groupFiring[sel.size() - 1] = s;
    });

    double* y = R->m_membDeg;
    const int size = sel.size();
    if (size > 0 && !meter.over()) {
        // Member by member over the whole grid: every grid point still sees
        // the members in group order, so each point's value is the one the
        // point-by-point scan gives.
        static const CLukasiewiczImplication implication;
        const double lead = sel.lead();
        const double zeroCase = 1 - lead;
        std::vector<char> stopped(static_cast<size_t>(n), 0);
        bool anyStopped = false;
        for (int l = 0; l < n; ++l)
            y[l] = 1;
        for (int k = 0; k < size; ++k) {
            if (!meter.chargeRow())
                break;
            const DegreeRow row = consequentRow(rb, group[k], n);
            const double s = groupFiring[k];
            // One grid point; false when the point is finished at 0.
            auto step = [&](int l, double b) {
                if (b == 1)
                    return;
                if (b == 0) {
                    y[l] = zeroCase;
                    return;
                }
                const double a = implication(s, b);
                if (a == 0) {
                    y[l] = 0;
                    stopped[l] = 1;
                    anyStopped = true;
                } else if (a < y[l]) {
                    y[l] = a;
                }
            };
            if (anyStopped) {
                for (int l = 0; l < n; ++l)
                    if (!stopped[l])
                        step(l, row(l));
                continue;
            }
            if (foldsUnchecked(row, n, s)) {
                // A degree above 0 gives an implication above 0, so no point
                // is finished at 0, and a degree of 1 gives 1, which keeps
                // the point's value (at most 1): only a degree of 0 needs a
                // case of its own, and the loop has no branch to guess.
                forEachPoint(
                    row, n,
                    [&](int l, double b) {
                        const double a = CLukasiewiczImplication::value(s, b);
                        const double kept = a < y[l] ? a : y[l];
                        y[l] = b == 0 ? zeroCase : kept;
                    },
                    [&](int l) { y[l] = zeroCase; });
                continue;
            }
            forEachPoint(row, n, step, [&](int l) { y[l] = zeroCase; });
        }
    }
    R->setTemp();
    return R;
}

} // namespace

CFuzzyDiscreteSet* LLogInfPreCrisp(CRuleBase& rb, InfInput x)
{
    return withMeterOf(rb, [&](auto& meter) { return deduction(rb, x, meter); });
}

CFuzzyDiscreteSet* LLogInfPreCrispPlain(CRuleBase& rb, InfInput x)
{
    rb.updateInput(x);
    CFuzzyDiscreteSet* R = newSuccedentSet(rb);
    const int n = R->m_totalMembNum;
    const int rules = rb.nRules();
    const double v = setVirtualMax(rb, x);
    std::vector<int> group(static_cast<size_t>(rules));
    GroupSelection sel(v, group.data());
    for (int r = 0; r < rules; ++r) {
        if (!enabled(rb, r))
            continue;
        const double s = firingDegree(rb, r, x.crisp());
        if (s != 0)
            sel.offer(r, s, rb.m_sharpness);
    }
    for (int l = 0; l < n; ++l) {
        R->m_membDeg[l] = sel.size() == 0
            ? 0
            : combine(
                sel.size(), sel.lead(), [&](int k) { return rb.getSucMembDeg(0, group[k], l); },
                [&](int k) { return firingDegree(rb, group[k], x.crisp()); });
    }
    R->setTemp();
    return R;
}
