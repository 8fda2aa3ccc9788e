#include "forecasting/linguistic/learned_base.h"

#include <stdexcept>

namespace norva {
namespace data {

namespace {

[[noreturn]] void no_engine()
{
    throw std::logic_error("The fuzzy engine cannot learn rule bases yet.");
}

} // namespace

yasper::ptr<CRuleBase> learn_rule_base(const doubleMatrix& m)
{
    if (m.nRows() == 0)
        throw std::length_error("No data to learn a rule base from.");
    if (m.nCols() < 2)
        throw std::length_error("A rule base needs an input and an output column.");
    no_engine();
}

double infer(CRuleBase&, std::vector<double>) { no_engine(); }

unsigned rule_count(CRuleBase&) { no_engine(); }

std::string rule_texts(CRuleBase&) { no_engine(); }

} // namespace data
} // namespace norva
