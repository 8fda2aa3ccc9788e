#include "forecasting/linguistic/difference_var.h"

#include "forecasting/linguistic/value_var.h"

#include <climits>
#include <stdexcept>

namespace norva {
namespace data {

DifferenceVar::DifferenceVar(int sh, unsigned o, unsigned st) : shift(sh), order(o), step(st)
{
    if (order < 1)
        throw std::invalid_argument("A difference needs an order of at least 1.");
    initSource();
}

void DifferenceVar::initSource()
{
    if (order == 1)
        source = yasper::ptr<PredictorVariable>(new ValueVar(shift));
    else
        source = yasper::ptr<PredictorVariable>(new DifferenceVar(shift, order - 1, step));
}

void DifferenceVar::setData(Serie* s) { source->setData(s); }

int DifferenceVar::begin() const
{
    const long long b = static_cast<long long>(source->begin()) + step;
    return b > INT_MAX ? INT_MAX : int(b);
}

int DifferenceVar::end() const { return source->end(); }

// The source at t - step; a time below any int lies outside the source.
int DifferenceVar::earlier(int t) const
{
    const long long u = static_cast<long long>(t) - step;
    if (u < INT_MIN)
        throw_time_out_of_range(u, source->begin(), source->end());
    return int(u);
}

// Out of range, the source's own read throws, naming the index and range
// of that read.
double DifferenceVar::getValue(int t)
{
    const double now = source->getValue(t);
    return now - source->getValue(earlier(t));
}

double DifferenceVar::setValue(int t, double x)
{
    return source->setValue(t, source->getValue(earlier(t)) + x);
}

std::string DifferenceVar::signature() const
{
    std::string s = "d";
    if (order > 1)
        s += std::to_string(order);
    s += "S";
    if (step > 1)
        s += std::to_string(step);
    return s + "(t" + shift_text(shift) + ")";
}

int DifferenceVar::getIndexOfTime(int i) const { return i - shift; }

} // namespace data
} // namespace norva
