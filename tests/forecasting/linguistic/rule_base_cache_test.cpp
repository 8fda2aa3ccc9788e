#include "forecasting/linguistic/independent_ling_predictor.h"
#include "forecasting/linguistic/linguistic_predictor.h"
#include "forecasting/linguistic/rule_base_cache.h"
#include "forecasting/linguistic/value_var.h"
#include "fuzzy/rules/rule_base.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace norva::data;

doubleMatrix matrix(const std::vector<std::vector<double>>& rows)
{
    doubleMatrix m(unsigned(rows.size()), unsigned(rows[0].size()));
    for (unsigned r = 0; r < m.nRows(); ++r)
        for (unsigned c = 0; c < m.nCols(); ++c)
            m[r][c] = rows[r][c];
    return m;
}

TEST(RuleBaseCache, EqualMatricesShareOneBase)
{
    RuleBaseCache cache(2);
    const doubleMatrix a = matrix({{1, 2}, {2, 4}, {3, 5}});
    const doubleMatrix b = matrix({{1, 2}, {2, 4}, {3, 6}});
    const doubleMatrix c = matrix({{1, 2, 2, 4, 3, 5}}); // a's values, another shape
    const yasper::ptr<CRuleBase> first = cache.learn(a);
    EXPECT_TRUE(cache.learn(matrix({{1, 2}, {2, 4}, {3, 5}})) == first);
    const yasper::ptr<CRuleBase> other = cache.learn(b);
    EXPECT_FALSE(other == first);
    EXPECT_EQ(cache.size(), 2u);

    // a was used before b: it goes first, and learns anew afterwards.
    EXPECT_THROW(cache.learn(c), std::range_error); // one row: no spread
    EXPECT_EQ(cache.size(), 2u);
    cache.learn(matrix({{5, 1}, {7, 3}}));
    EXPECT_TRUE(cache.learn(b) == other);
    const yasper::ptr<CRuleBase> again = cache.learn(a);
    EXPECT_FALSE(again == first);
    EXPECT_EQ(again->getRules(), first->getRules());
}

// The linguistic model and the first horizon of the independent one over
// the same inputs learn from one matrix, so they forecast alike.
TEST(RuleBaseCache, LinguisticAndIndependentFirstHorizonAgree)
{
    const std::vector<double> s = {5, 9, 6, 11, 8, 13, 10, 16, 12, 18, 15, 21};
    doubleVector values(unsigned(s.size()));
    for (unsigned i = 0; i < values.size(); ++i)
        values[i] = s[i];
    VariableArray inputs;
    inputs.addVariable(yasper::ptr<PredictorVariable>(new ValueVar(0)));
    inputs.addVariable(yasper::ptr<PredictorVariable>(new ValueVar(-2)));
    for (bool shared : {false, true}) {
        yasper::ptr<RuleBaseCache> cache(new RuleBaseCache());
        LinguisticPredictor ling(inputs, yasper::ptr<PredictorVariable>(new ValueVar(1)));
        IndependentValueLingPredictor indep(inputs);
        if (shared) {
            ling.shareLearning(cache);
            indep.shareLearning(cache);
        }
        ling.setValues(values);
        indep.setValues(values);
        EXPECT_EQ(ling.predict(0), indep.predict(0)) << shared;
        EXPECT_EQ(cache->size(), shared ? 1u : 0u);
    }
}

} // namespace
