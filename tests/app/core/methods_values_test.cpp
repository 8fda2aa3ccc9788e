/*
 * Checks the values behind the methods dialog's controls. copy_into writes
 * MethodsValues::effective_defaults into a Settings record, and set and get are keyed by control
 * id. Ids that are not inputs throw out_of_range. store_control_value refuses most writes while a
 * computation runs. The methods_controls table names each control's handlers and gives it a cell
 * in the layout groups. Record makes Settings concrete, and scrambled makes a record in which a
 * field that copy_into skips fails an expectation.
 */
#include "app/core/methods_values.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using norva::data::Settings;
using palvex::app::MethodsValues;

// Empty overrides of Settings' two virtual hooks, so a Record can be built on the stack; these
// tests only read and write its fields.
struct Record : Settings {
    void setGauge(int, int) override { }
    void watchGUI() override { }
};

// A record whose every field differs from the dialog's defaults, so that a
// copy that misses a field shows.
Record scrambled()
{
    Record r;
    // Pointers to int members let one loop write every numeric field. The value -77 matches none
    // of the defaults checked below, so each field must be overwritten.
    for (int Settings::*f : {&Settings::predictorCount,
                             &Settings::validationLength,
                             &Settings::testingLength,
                             &Settings::predictionLength,
                             &Settings::seasonFrom,
                             &Settings::seasonTo,
                             &Settings::secondOrderFrom,
                             &Settings::secondOrderTo,
                             &Settings::periodFrom,
                             &Settings::periodTo,
                             &Settings::ruleInputsFrom,
                             &Settings::ruleInputsTo,
                             &Settings::valueLagFrom,
                             &Settings::valueLagTo,
                             &Settings::differenceLagFrom,
                             &Settings::differenceLagTo,
                             &Settings::secondDifferenceLagFrom,
                             &Settings::secondDifferenceLagTo,
                             &Settings::totalFrom,
                             &Settings::totalTo})
        r.*f = -77;
    // Each flag is inverted from its value in a freshly built Record, not set to a fixed value.
    for (bool Settings::*f :
         {&Settings::invTrend, &Settings::avgTrend, &Settings::linear, &Settings::winters,
          &Settings::secondOrder, &Settings::linguisticOld, &Settings::linguisticNew,
          &Settings::linguisticIndependent, &Settings::useValue, &Settings::useDifference,
          &Settings::useSecondDifference, &Settings::multiplicative, &Settings::additive})
        r.*f = !(r.*f);
    return r;
}

TEST(MethodsValues, EffectiveDefaultsFillTheWholeRecord)
{
    Record r = scrambled();
    // stopRequested is not among the scrambled fields. It is set here to check that copy_into
    // leaves it alone.
    r.stopRequested = true;
    palvex::app::copy_into(MethodsValues::effective_defaults(), r);

    EXPECT_EQ(r.predictorCount, 10);
    EXPECT_EQ(r.validationLength, 12);
    EXPECT_EQ(r.testingLength, 0);
    EXPECT_EQ(r.predictionLength, 12);
    EXPECT_TRUE(r.invTrend);
    EXPECT_FALSE(r.avgTrend);
    EXPECT_FALSE(r.linear);
    EXPECT_FALSE(r.winters);
    EXPECT_FALSE(r.secondOrder);
    EXPECT_FALSE(r.linguisticOld);
    EXPECT_EQ(r.secondOrderFrom, 1);
    EXPECT_EQ(r.secondOrderTo, 4);
    EXPECT_EQ(r.periodFrom, 2);
    EXPECT_EQ(r.periodTo, 10);
    EXPECT_EQ(r.ruleInputsFrom, 1);
    EXPECT_EQ(r.ruleInputsTo, 10);
    EXPECT_TRUE(r.linguisticNew);
    EXPECT_TRUE(r.linguisticIndependent);
    EXPECT_TRUE(r.useValue);
    EXPECT_TRUE(r.useDifference);
    EXPECT_TRUE(r.useSecondDifference);
    // The three lag ranges share the defaults 0 to 4, so they are checked in loops over member
    // pointers.
    for (int Settings::*from : {&Settings::valueLagFrom, &Settings::differenceLagFrom,
                                &Settings::secondDifferenceLagFrom})
        EXPECT_EQ(r.*from, 0);
    for (int Settings::*to :
         {&Settings::valueLagTo, &Settings::differenceLagTo, &Settings::secondDifferenceLagTo})
        EXPECT_EQ(r.*to, 4);
    EXPECT_EQ(r.totalFrom, 2);
    EXPECT_EQ(r.totalTo, 5);
    EXPECT_EQ(r.seasonFrom, 1);
    EXPECT_EQ(r.seasonTo, 4);
    EXPECT_TRUE(r.multiplicative);
    EXPECT_TRUE(r.additive);
    // The copy at construction leaves the stop request alone.
    EXPECT_TRUE(r.stopRequested);
}

TEST(MethodsValues, BoundsArePassedOnUnchecked)
{
    // Starting from the defaults, only the ids set below differ.
    MethodsValues v = MethodsValues::effective_defaults();
    v.set(1450, 9); // season dependency from
    v.set(1452, 2); // to
    v.set(1538, 1000);
    // A value of 0 for a checkbox id clears its flag.
    v.set(1481, 0); // InvTrend selected
    Record r;
    // copy_into keeps the set values as they are: seasonFrom 9 above seasonTo 2 reaches the
    // record, and so does the length of 1000.
    palvex::app::copy_into(v, r);
    EXPECT_EQ(r.seasonFrom, 9);
    EXPECT_EQ(r.seasonTo, 2);
    EXPECT_EQ(r.validationLength, 1000);
    EXPECT_FALSE(r.invTrend);
}

TEST(MethodsValues, OnlyInputControlsHaveValues)
{
    MethodsValues v = MethodsValues::effective_defaults();
    // An id that exists but is not an input throws, just as an id of no control does.
    EXPECT_THROW(v.get(1447), std::out_of_range);    // a static text
    EXPECT_THROW(v.set(1454, 1), std::out_of_range); // the Recompute button
    EXPECT_THROW(v.get(4242), std::out_of_range);
}

// Between computations a handler's control reaches the record; while one
// runs only the number of variants to show does.
TEST(MethodsValues, HandlersWriteNothingWhileComputing)
{
    // storedWhileComputing is true only for 1448, the predictor count: its write reaches the
    // record even while a computation runs.
    struct Case {
        int id;
        int value;
        int Settings::*field;
        bool storedWhileComputing;
    };
    const Case cases[] = {
        {1538, 30, &Settings::validationLength, false}, {1543, 6, &Settings::testingLength, false},
        {1450, 3, &Settings::seasonFrom, false},        {1527, 9, &Settings::totalTo, false},
        {1448, 4, &Settings::predictorCount, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Record r;
        // Record's initial value, which a refused write must leave unchanged.
        const int before = r.*c.field;
        // The return value tells whether the write reached the record.
        EXPECT_EQ(palvex::app::store_control_value(c.id, c.value, r, true), c.storedWhileComputing);
        EXPECT_EQ(r.*c.field, c.storedWhileComputing ? c.value : before);
        // Between computations, each listed id writes its value and returns true.
        EXPECT_TRUE(palvex::app::store_control_value(c.id, c.value, r, false));
        EXPECT_EQ(r.*c.field, c.value);
    }

    Record r;
    // A checkbox id is refused while computing, just like the spins.
    EXPECT_FALSE(palvex::app::store_control_value(1459, 1, r, true)); // AvgTrend selected
    EXPECT_FALSE(r.avgTrend);
    EXPECT_TRUE(palvex::app::store_control_value(1459, 1, r, false));
    EXPECT_TRUE(r.avgTrend);
}

} // namespace

namespace {

using palvex::app::click_handler_name;
using palvex::app::ControlDef;
using palvex::app::copy_handler_name;
using palvex::app::find_control;
using palvex::app::methods_controls;

// The handlers the dialog binds, by control: 7 spin changes, 25 idle-time
// copies and 4 clicks; the prediction-values spin has none.
TEST(MethodsControls, EveryBoundControlNamesItsHandler)
{
    // Each entry holds the exact handler names expected, and an empty string means no handler of
    // that kind.
    struct Bound {
        int id;
        const char* copy;
        const char* click;
    };
    const Bound bound[] = {
        {1448, "WxSpinCtrlPredUpdated", ""},
        {1450, "WxSpinCtrlInvFromUpdated", ""},
        {1452, "WxSpinCtrlInvToUpdated", ""},
        {1454, "", "WxButtonRecomputeClick"},
        {1459, "WxCheckBoxAvgUpdateUI", ""},
        {1461, "WxCheckBoxLinearUpdateUI", ""},
        {1462, "WxCheckBoxWintersUpdateUI", ""},
        {1463, "WxCheckBoxSecondUpdateUI", "WxCheckBoxSecondClick"},
        {1464, "WxSpinCtrl1UpdateUI", ""},
        {1465, "WxSpinCtrl2UpdateUI", ""},
        {1467, "WxSpinCtrl3UpdateUI", ""},
        {1468, "WxSpinCtrl4UpdateUI", ""},
        {1471, "WxCheckBoxIntRuleUpdateUI", ""},
        {1472, "", "WxButtonSelSaveClick"},
        {1473, "", "WxButtonAllSaveClick"},
        {1481, "WxCheckBoxInvUpdateUI", ""},
        {1490, "WxSpinCtrlVarsFromUpdated", ""},
        {1492, "WxSpinCtrlVarsToUpdated", ""},
        {1497, "WxCheckBoxLingUpdateUI", ""},
        {1498, "WxCheckBoxIndepLingUpdateUI", ""},
        {1500, "WxCheckBoxValueUpdateUI", ""},
        {1501, "WxCheckBoxDiffUpdateUI", ""},
        {1502, "WxCheckBoxDiff2UpdateUI", ""},
        {1508, "WxSpinCtrlValFromUpdateUI", ""},
        {1509, "WxSpinCtrlValToUpdateUI", ""},
        {1513, "WxSpinCtrlDiffFromUpdateUI", ""},
        {1515, "WxSpinCtrlDiffToUpdateUI", ""},
        {1519, "WxSpinCtrlDiff2FromUpdateUI", ""},
        {1521, "WxSpinCtrlDiff2ToUpdateUI", ""},
        {1525, "WxSpinCtrlTotFromUpdateUI", ""},
        {1527, "wxSpinCtrlTotToUpdateUI", ""},
        {1534, "WxCheckBoxMultiplicativeUpdateUI", ""},
        {1535, "WxCheckBoxAdditiveUpdateUI", ""},
        {1538, "WxSpinCtrlTrainUpdated", ""},
        {1543, "WxSpinCtrl5Updated", ""},
    };
    // Counts the names of both kinds so that the total can be checked against the bound handlers.
    int named = 0;
    for (const ControlDef& c : methods_controls()) {
        const Bound* b = nullptr;
        // An id that is not in bound leaves b null, so both of its names must be empty.
        for (const Bound& candidate : bound)
            if (candidate.id == c.id)
                b = &candidate;
        EXPECT_EQ(copy_handler_name(c), b ? b->copy : "") << c.id;
        EXPECT_EQ(click_handler_name(c), b ? b->click : "") << c.id;
        // Each non-empty name adds one, so 1463, with both a copy handler and a click handler,
        // counts twice.
        named += !copy_handler_name(c).empty() + !click_handler_name(c).empty();
    }
    EXPECT_EQ(named, 36);
}

// Every control has a cell of its own in a group that exists.
TEST(MethodsControls, EveryControlHasAPlaceOfItsOwn)
{
    const auto groups = palvex::app::methods_layout_groups().size();
    for (const ControlDef& c : methods_controls()) {
        // group indexes methods_layout_groups, so it must be below that list's size.
        EXPECT_LT(static_cast<std::size_t>(c.cell.group), groups) << c.id;
        for (const ControlDef& other : methods_controls()) {
            if (other.id == c.id || other.cell.group != c.cell.group
                || other.cell.row != c.cell.row)
                continue;
            // Two cells on one row are apart when one starts at or after the other's column plus
            // its span. For example, column 0 with span 2 and column 2 with span 1 are apart.
            const bool apart = other.cell.column >= c.cell.column + c.cell.span
                || c.cell.column >= other.cell.column + other.cell.span;
            EXPECT_TRUE(apart) << c.id << " and " << other.id;
        }
    }
    // Row numbers grow downwards, so additive's row plus one is multiplicative's row.
    EXPECT_EQ(find_control(1535)->cell.row + 1, find_control(1534)->cell.row); // additive above
}

} // namespace
