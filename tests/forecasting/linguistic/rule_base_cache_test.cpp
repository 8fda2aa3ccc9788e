#include "forecasting/linguistic/independent_ling_predictor.h"
#include "forecasting/linguistic/linguistic_predictor.h"
#include "forecasting/linguistic/rule_base_cache.h"
#include "forecasting/linguistic/value_var.h"
#include "fuzzy/rules/rule_base.h"
#include "support/make_vector.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace norva::data;

TEST(RuleBaseCache, EqualMatricesShareOneBase)
{
    RuleBaseCache cache(2);
    const doubleMatrix a = make_matrix({{1, 2}, {2, 4}, {3, 5}});
    const doubleMatrix b = make_matrix({{1, 2}, {2, 4}, {3, 6}});
    const doubleMatrix c = make_matrix({{1, 2, 2, 4, 3, 5}}); // a's values, another shape
    const yasper::ptr<CRuleBase> first = cache.learn(a);
    EXPECT_TRUE(cache.learn(make_matrix({{1, 2}, {2, 4}, {3, 5}})) == first);
    const yasper::ptr<CRuleBase> other = cache.learn(b);
    EXPECT_FALSE(other == first);
    EXPECT_EQ(cache.size(), 2u);

    // a was used before b: it goes first, and learns anew afterwards.
    EXPECT_THROW(cache.learn(c), std::range_error); // one row: no spread
    EXPECT_EQ(cache.size(), 2u);
    cache.learn(make_matrix({{5, 1}, {7, 3}}));
    EXPECT_TRUE(cache.learn(b) == other);
    const yasper::ptr<CRuleBase> again = cache.learn(a);
    EXPECT_FALSE(again == first);
    EXPECT_EQ(again->getRules(), first->getRules());
}

// The linguistic model and the first horizon of the independent one over
// the same inputs learn from one matrix, so they forecast alike.
TEST(RuleBaseCache, LinguisticAndIndependentFirstHorizonAgree)
{
    const doubleVector values = make_vector({5, 9, 6, 11, 8, 13, 10, 16, 12, 18, 15, 21});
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
