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

double DifferenceVar::getValue(int t)
{
    // Checked here so that the message names this variable's range.
    const int first = begin();
    const int last = end();
    if (t < first || t >= last)
        throw_time_out_of_range(t, first, last);
    return source->getValue(t) - source->getValue(t - int(step));
}

double DifferenceVar::setValue(int t, double x)
{
    return source->setValue(t, source->getValue(t - int(step)) + x);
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
