#include "app/core/methods_values.h"
#include "forecasting/analysis/data_analyzer.h"

#include <gtest/gtest.h>

namespace {

using palvex::app::MethodsValues;

struct Record : norva::data::Settings {
    void setGauge(int, int) override { }
    void watchGUI() override { }
};

size_t variants(const MethodsValues& values)
{
    Record r;
    palvex::app::copy_into(values, r);
    norva::data::DataAnalyzer analyzer(&r, 12);
    return analyzer.globalResults.size();
}

TEST(VariantCount, DialogDefaultsGive1568Variants)
{
    Record r;
    palvex::app::copy_into(MethodsValues::effective_defaults(), r);
    norva::data::DataAnalyzer analyzer(&r, 12);
    EXPECT_EQ(analyzer.componentPredictors.size(), 196u);
    EXPECT_EQ(analyzer.globalResults.size(), 1568u);
}

// The families that need no fuzzy engine, switched through the dialog's
// values: components x 4 seasons x 2 decompositions x trend kinds.
TEST(VariantCount, FamiliesChosenInTheDialog)
{
    MethodsValues v = MethodsValues::effective_defaults();
    v.set(1497, 0); // Lingustic - variables (new)
    v.set(1498, 0); // Lingustic - independent variables
    EXPECT_EQ(variants(v), 0u);

    v.set(1461, 1); // Linear
    v.set(1462, 1); // Winters
    EXPECT_EQ(variants(v), 2u * 4 * 2);
    v.set(1459, 1); // AvgTrend selected
    EXPECT_EQ(variants(v), 2u * 4 * 2 * 2);
    v.set(1534, 0); // Multiplicative decomp.
    EXPECT_EQ(variants(v), 2u * 4 * 1 * 2);

    // Second order: periods 2, 4, ..., 10 and k from 1 to 4, inverse and
    // averaged components, with the one decomposition left.
    v.set(1463, 1);
    EXPECT_EQ(variants(v), (2u + 5 * 4 * 2) * 4 * 1 * 2);

    // An empty season range builds nothing at all.
    v.set(1450, 5);
    v.set(1452, 4);
    EXPECT_EQ(variants(v), 0u);
}

} // namespace
