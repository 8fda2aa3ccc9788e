/*
 * Forwards binding to every variable and intersects their ranges: begin is the largest begin and
 * end the smallest end, so each row of the matrix is a time at which every variable can be read.
 * The last variable is the output throughout.
 */
#include "forecasting/linguistic/variable_array.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace norva {
namespace data {

void VariableArray::addVariable(yasper::ptr<PredictorVariable> v)
{
    variables.push_back(std::move(v));
}

yasper::ptr<PredictorVariable> VariableArray::getVariable(unsigned i) const
{
    if (i >= variables.size())
        throw std::out_of_range("No variable " + std::to_string(i) + " in the array.");
    return variables[i];
}

yasper::ptr<PredictorVariable> VariableArray::getOutputVariable() const
{
    if (variables.empty())
        throw std::out_of_range("The variable array is empty.");
    return variables.back();
}

void VariableArray::setData(Serie* s)
{
    for (const yasper::ptr<PredictorVariable>& v : variables)
        v->setData(s);
}

int VariableArray::begin() const
{
    int b = 0;
    for (const yasper::ptr<PredictorVariable>& v : variables)
        b = std::max(b, v->begin());
    return b;
}

int VariableArray::end() const
{
    if (variables.empty())
        return 0;
    int e = variables[0]->end();
    for (const yasper::ptr<PredictorVariable>& v : variables)
        e = std::min(e, v->end());
    return e;
}

// Widened before subtracting, so an end far below begin cannot overflow.
int VariableArray::size() const { return int(static_cast<long long>(end()) - begin()); }

doubleVector VariableArray::getValues(int t)
{
    doubleVector row(dimension());
    for (unsigned i = 0; i < row.size(); ++i)
        row[i] = variables[i]->getValue(t);
    return row;
}

doubleVector VariableArray::getInputValues(int t)
{
    // An empty array has no output to leave out and gets an empty row; without the check,
    // dimension() - 1 would wrap.
    doubleVector row(variables.empty() ? 0 : dimension() - 1);
    for (unsigned i = 0; i < row.size(); ++i)
        row[i] = variables[i]->getValue(t);
    return row;
}

doubleMatrix VariableArray::getValues()
{
    const int first = begin();
    // Example: begins 0 and 2 with ends 10 and 8 give times 2 to 7, six rows; a negative size
    // gives none.
    const int rows = std::max(size(), 0);
    doubleMatrix m(unsigned(rows), dimension());
    for (int r = 0; r < rows; ++r)
        for (unsigned i = 0; i < dimension(); ++i)
            m[unsigned(r)][i] = variables[i]->getValue(first + r);
    return m;
}

std::string VariableArray::signature() const
{
    if (variables.empty())
        return std::string();
    // The first variable opens the text even when it is the output.
    std::string s = variables.front()->signature();
    // Middle variables are joined by " & "; with a single variable the text reads "S(t) --> S(t)".
    for (std::size_t i = 1; i + 1 < variables.size(); ++i)
        s += " & " + variables[i]->signature();
    return s + " --> " + variables.back()->signature();
}

} // namespace data
} // namespace norva
