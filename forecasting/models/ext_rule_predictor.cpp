/*
 * Extends the plain file model in two places. The argument vector and the printed command line
 * gain "8", and saveData writes the window matrix from getData after a line with its width, in
 * place of the single column of values.
 */
#include "forecasting/models/ext_rule_predictor.h"

#include <ostream>
#include <stdexcept>

namespace norva {
namespace data {

ExtRulePredictor::ExtRulePredictor(const std::string& program, unsigned v,
                                   const std::string& folder)
    : FilePredictor(program, folder), v(v)
{
}

std::string ExtRulePredictor::getCmdLine() { return FilePredictor::getCmdLine() + " 8"; }

std::vector<std::string> ExtRulePredictor::arguments()
{
    std::vector<std::string> args = FilePredictor::arguments();
    args.push_back("8");
    return args;
}

void ExtRulePredictor::saveData(std::ostream& os)
{
    // getData throws before anything reaches the stream when n <= v.
    const doubleMatrix data = getData();
    os << nColumns() << '\n';
    os << setw(1, static_cast<int>(nColumns())) << data;
}

doubleMatrix ExtRulePredictor::getData()
{
    const unsigned n = size();
    if (n <= v)
        throw std::logic_error("No data to return.");
    doubleMatrix data(n - v, nColumns());
    // Example: v = 2 and values a b c d give rows a b c and b c d.
    for (unsigned r = 0; r < n - v; ++r)
        for (unsigned c = 0; c < nColumns(); ++c)
            data[r][c] = values[r + c];
    return data;
}

} // namespace data
} // namespace norva
