/*
 * Builds the methods dialog's control table and its arrangement as constant data, kept in
 * function-local statics that are filled on first use and returned by reference for the rest of
 * the program. Small factory functions each fill one ControlDef for a control kind, and build()
 * lists the controls in ascending id order, which is also their creation and tab order. Each
 * control's Cell names a Group, and that Group's position in the enum indexes
 * methods_layout_groups(), so the two must stay in the same order. Handler names come from a
 * control's name plus its copyOn and clicked fields, and methods_tab_moves() adjusts the tab order
 * after creation.
 */
#include "app/core/methods_controls.h"

namespace palvex {
namespace app {

namespace {

using S = norva::data::Settings;

// The full spin factory keeps the range and value at creation apart from the effective ones the
// dialog's overrides set. copyOn chooses which handler copies the spin into its settings field.
ControlDef spin(int id, const char* name, int lo, int hi, int value, int effLo, int effHi,
                int effValue, int S::*field, CopyOn copyOn, Cell cell)
{
    // The braces fill only id, kind, name and text; every other member keeps its default from
    // ControlDef.
    ControlDef c{id, ControlKind::SpinCtrl, name, ""};
    c.minimum = lo;
    c.maximum = hi;
    c.initial = value;
    c.effectiveMinimum = effLo;
    c.effectiveMaximum = effHi;
    c.effectiveValue = effValue;
    c.intField = field;
    c.copyOn = copyOn;
    c.cell = cell;
    return c;
}

// A spin whose range and value the overrides leave alone.
ControlDef spin(int id, const char* name, int lo, int hi, int value, int S::*field, CopyOn copyOn,
                Cell cell)
{
    // The creation values are reused as the effective ones. spin(1448, …, 1, 1000, 10, …)
    // therefore ends with effectiveMinimum 1, effectiveMaximum 1000 and effectiveValue 10.
    return spin(id, name, lo, hi, value, lo, hi, value, field, copyOn, cell);
}

// A check box is stored like a 0..1 spin. The bools convert to 0 or 1 in initial and
// effectiveValue, so MethodsValues can hold every input as an int.
ControlDef check(int id, const char* name, const char* label, bool value, bool effValue,
                 bool S::*field, Cell cell)
{
    ControlDef c{id, ControlKind::CheckBox, name, label};
    c.maximum = c.effectiveMaximum = 1;
    c.initial = value;
    c.effectiveValue = effValue;
    c.boolField = field;
    // Every check box copies on update UI, while a spin's caller chooses SpinUpdated, UpdateUI or
    // Nothing.
    c.copyOn = CopyOn::UpdateUI;
    c.cell = cell;
    return c;
}

// A text has no settings field, so isInput() is false and copy_handler_name() returns an empty
// string for it.
ControlDef text(int id, const char* name, const char* label, Cell cell)
{
    ControlDef c{id, ControlKind::StaticText, name, label};
    c.cell = cell;
    return c;
}

ControlDef emphasised(int id, const char* name, const char* label, Rgb colour, Cell cell)
{
    ControlDef c = text(id, name, label, cell);
    c.emphasised = true;
    c.colour = colour;
    return c;
}

ControlDef button(int id, const char* name, const char* label, Cell cell)
{
    ControlDef c{id, ControlKind::Button, name, label};
    // Every button gets a click handler, so click_handler_name() yields, for example,
    // "WxButtonRecomputeClick".
    c.clicked = true;
    c.cell = cell;
    return c;
}

ControlDef line(int id, int group)
{
    ControlDef c{id, ControlKind::StaticLine, "staticLine", ""};
    // The cell is row 0, column 0, span 1, no lead, with fill set so the line stretches across its
    // group. All three lines share the name "staticLine".
    c.cell = Cell{group, 0, 0, 1, 0, true};
    return c;
}

ControlDef gauge(int id, int group)
{
    ControlDef c{id, ControlKind::Gauge, "WxGauge1", ""};
    // The gauge runs from 0 to 100 both at creation and after the overrides.
    c.maximum = c.effectiveMaximum = 100;
    c.cell = Cell{group, 0, 0, 1, 0, true};
    return c;
}

// Takes the definition by value and returns a marked copy. This lets a check box carry a click
// handler beside its UpdateUI copy, as 1463 does.
ControlDef clicked(ControlDef c)
{
    c.clicked = true;
    return c;
}

// Short names for the copy events, to keep the table rows narrow.
constexpr CopyOn spinned = CopyOn::SpinUpdated;
constexpr CopyOn idle = CopyOn::UpdateUI;

// The groups, top to bottom.
enum Group {
    // The enumerators count up from 0 and serve as Cell::group. Reordering them without reordering
    // methods_layout_groups() would place controls in the wrong group.
    trend,
    firstLine,
    lengths,
    ranges,
    newLinguistic,
    independent,
    lags,
    secondLine,
    season,
    thirdLine,
    buttons,
    progressBar,
    progressTexts,
};

std::vector<ControlDef> build()
{
    // The entries must keep ascending ids, since their order is the creation and tab order; the
    // place on screen comes from the cell alone. A cell lists group, row, column, then optionally
    // span, lead, fill and right: {lags, 0, 2, 2, 12} is row 0, column 2, two columns wide, 12
    // pixels in. Some controls differ between creation and effective values. The season "to:" spin
    // starts at 9 but is 4 after the overrides, and the old-linguistic box starts checked but ends
    // unchecked.
    return {
        text(1447, "WxStaticText1", "Number of predictors:", {lengths, 1, 0}),
        spin(1448, "WxSpinCtrlPred", 1, 1000, 10, &S::predictorCount, spinned, {lengths, 1, 1}),
        // The season's range stands as a column, "to:" under "from:".
        text(1449, "WxStaticText3", "Season dependency from:", {season, 1, 0}),
        spin(1450, "WxSpinCtrlInvFrom", 1, 100, 1, &S::seasonFrom, spinned, {season, 1, 1}),
        text(1451, "WxStaticText4", "to:", {season, 2, 0, 1, 0, false, true}),
        spin(1452, "WxSpinCtrlInvTo", 1, 100, 9, 1, 100, 4, &S::seasonTo, spinned, {season, 2, 1}),
        button(1454, "WxButtonRecompute", "Recompute", {buttons, 0, 3}),
        // The trend kinds stand beside their title.
        check(1459, "WxCheckBoxAvg", "AvgTrend selected", false, false, &S::avgTrend,
              {trend, 0, 1}),
        emphasised(1460, "WxStaticText6", "Season", Rgb{0, 0, 0}, {season, 0, 0, 2}),
        check(1461, "WxCheckBoxLinear", "Linear", false, false, &S::linear, {lengths, 2, 0}),
        check(1462, "WxCheckBoxWinters", "Winters", false, false, &S::winters, {lengths, 2, 1}),
        // The second order's range, the period's under it, the old
        // linguistic variables' under that, their spins in two columns.
        clicked(check(1463, "WxCheckBoxSecond", "Second order", false, false, &S::secondOrder,
                      {ranges, 0, 0})),
        spin(1464, "WxSpinCtrl1", 1, 100, 1, &S::secondOrderFrom, idle, {ranges, 0, 1}),
        spin(1465, "WxSpinCtrl2", 1, 100, 4, &S::secondOrderTo, idle, {ranges, 0, 3}),
        text(1466, "WxStaticText7", "To:", {ranges, 0, 2}),
        spin(1467, "WxSpinCtrl3", 1, 100, 10, &S::periodTo, idle, {ranges, 1, 3}),
        spin(1468, "WxSpinCtrl4", 1, 100, 2, &S::periodFrom, idle, {ranges, 1, 1}),
        text(1469, "WxStaticText8", "To:", {ranges, 1, 2}),
        text(1470, "WxStaticText9", "Period:", {ranges, 1, 0, 1, 0, false, true}),
        check(1471, "WxCheckBoxIntRule", "Lingustic - variables (old)", true, false,
              &S::linguisticOld, {ranges, 2, 0}),
        button(1472, "WxButtonSelSave", "Save selected", {buttons, 0, 0}),
        button(1473, "WxButtonAllSave", "Save all", {buttons, 0, 1}),
        check(1481, "WxCheckBoxInv", "InvTrend selected", true, true, &S::invTrend, {trend, 0, 2}),
        emphasised(1482, "WxStaticText10", "Trend", Rgb{255, 0, 0}, {trend, 0, 0}),
        emphasised(1483, "WxStaticText11", "Trend prediction (predictions)", Rgb{0, 0, 255},
                   {lengths, 0, 0, 2}),
        spin(1490, "WxSpinCtrlVarsFrom", 1, 100, 1, &S::ruleInputsFrom, spinned, {ranges, 2, 1}),
        text(1491, "WxStaticText2", "to:", {ranges, 2, 2}),
        spin(1492, "WxSpinCtrlVarsTo", 1, 100, 10, &S::ruleInputsTo, spinned, {ranges, 2, 3}),
        line(1493, firstLine),
        line(1494, secondLine),
        line(1495, thirdLine),
        gauge(1496, progressBar),
        check(1497, "WxCheckBoxLing", "Lingustic - variables (new)", true, true, &S::linguisticNew,
              {newLinguistic, 0, 0}),
        check(1498, "WxCheckBoxIndepLing", "Lingustic - independent variables", true, true,
              &S::linguisticIndependent, {independent, 0, 0}),
        text(1499, "WxStaticText5", "Variables of linguistic predictor:", {independent, 0, 1}),
        // Each kind of input variable stands above its pair of lag spins,
        // two kinds side by side: value and difference, then the second
        // difference and the total.
        check(1500, "WxCheckBoxValue", "Value", true, true, &S::useValue, {lags, 0, 0, 2}),
        check(1501, "WxCheckBoxDiff", "Difference", true, true, &S::useDifference,
              {lags, 0, 2, 2, 12}),
        check(1502, "WxCheckBoxDiff2", "2nd Diff.", true, true, &S::useSecondDifference,
              {lags, 2, 0, 2}),
        text(1503, "WxStaticText12", "Total", {lags, 2, 2, 2, 12}),
        spin(1508, "WxSpinCtrlValFrom", 0, 4, 0, &S::valueLagFrom, idle, {lags, 1, 0}),
        spin(1509, "WxSpinCtrlValTo", 0, 4, 4, &S::valueLagTo, idle, {lags, 1, 1}),
        spin(1513, "WxSpinCtrlDiffFrom", 0, 4, 0, &S::differenceLagFrom, idle, {lags, 1, 2, 1, 12}),
        spin(1515, "WxSpinCtrlDiffTo", 0, 4, 4, &S::differenceLagTo, idle, {lags, 1, 3}),
        spin(1519, "WxSpinCtrlDiff2From", 0, 4, 0, &S::secondDifferenceLagFrom, idle, {lags, 3, 0}),
        spin(1521, "WxSpinCtrlDiff2To", 0, 4, 4, &S::secondDifferenceLagTo, idle, {lags, 3, 1}),
        spin(1525, "WxSpinCtrlTotFrom", 2, 9, 2, &S::totalFrom, idle, {lags, 3, 2, 1, 12}),
        spin(1527, "wxSpinCtrlTotTo", 2, 9, 5, &S::totalTo, idle, {lags, 3, 3}),
        text(1528, "WxStaticTextPreds", "                     ", {progressTexts, 0, 1}),
        text(1530, "WxStaticTextTime", "                      ", {progressTexts, 0, 3, 1, 0, true}),
        text(1531, "wxPredText", "Predictors:", {progressTexts, 0, 0}),
        text(1532, "WxStaticText13", "Time:", {progressTexts, 0, 2}),
        // Below the additive check box on screen, although created first.
        check(1534, "WxCheckBoxMultiplicative", "Multiplicative decomp.", true, true,
              &S::multiplicative, {season, 1, 2, 1, 18}),
        check(1535, "WxCheckBoxAdditive", "Additive decomposition", true, true, &S::additive,
              {season, 0, 2, 1, 18}),
        text(1537, "WxStaticText14", "Validation set:", {lengths, 0, 2}),
        spin(1538, "WxSpinCtrlTrain", 1, 1000, 18, 1, 1000, 12, &S::validationLength, spinned,
             {lengths, 0, 3}),
        text(1540, "WxStaticText15", "Prediction values:", {lengths, 2, 2}),
        // Reaches the record only when the dialog copies all its controls.
        spin(1541, "WxSpinCtrlPredict", 0, 1000, 18, 1, 1000, 12, &S::predictionLength,
             CopyOn::Nothing, {lengths, 2, 3}),
        spin(1543, "WxSpinCtrl5", 0, 1000, 18, 0, 1000, 0, &S::testingLength, spinned,
             {lengths, 1, 3}),
        text(1544, "WxStaticText16", "Testing set:", {lengths, 1, 2}),
    };
}

} // namespace

const std::vector<LayoutGroup>& methods_layout_groups()
{
    // Each entry is {columnGap, margin, growColumn}; entries with two numbers leave growColumn at
    // -1. For buttons, {10, 12, 2} makes column 2 take the spare width, which pushes Recompute in
    // column 3 to the right edge. The line and gauge groups grow column 0 so they stretch across
    // the dialog.
    static const std::vector<LayoutGroup> groups{
        {16, 12},    // trend: the title, then its two kinds
        {0, 10, 0},  // firstLine
        {12, 12},    // lengths: the base forecasters left, the three lengths right
        {6, 12},     // ranges: second order, period, old linguistic variables
        {6, 12},     // newLinguistic
        {12, 12},    // independent
        {4, 14},     // lags
        {0, 10, 0},  // secondLine
        {6, 12},     // season: its range left, the decompositions right
        {0, 10, 0},  // thirdLine
        {10, 12, 2}, // buttons: Recompute at the right edge
        {0, 12, 0},  // progressBar
        {6, 12, 3},  // progressTexts
    };
    return groups;
}

// For example, "WxSpinCtrlPred" with SpinUpdated gives "WxSpinCtrlPredUpdated", and
// "WxCheckBoxAvg" with UpdateUI gives "WxCheckBoxAvgUpdateUI".
std::string copy_handler_name(const ControlDef& c)
{
    switch (c.copyOn) {
    case CopyOn::SpinUpdated:
        return std::string(c.name) + "Updated";
    case CopyOn::UpdateUI:
        return std::string(c.name) + "UpdateUI";
    case CopyOn::Nothing:
        break;
    }
    // Reached for CopyOn::Nothing, and for any value outside the enumerators, giving the empty
    // name.
    return std::string();
}

std::string click_handler_name(const ControlDef& c)
{
    // Check box 1463 gets "WxCheckBoxSecondClick" besides its UpdateUI handler.
    return c.clicked ? std::string(c.name) + "Click" : std::string();
}

const std::vector<ControlDef>& methods_controls()
{
    // Built only once, so the addresses that find_control() returns stay valid for the program's
    // life.
    static const std::vector<ControlDef> controls = build();
    return controls;
}

const ControlDef* find_control(int id)
{
    // A linear search returning the first match. Ids the table lacks, such as ids::dialog or
    // ids::panel, give null.
    for (const ControlDef& c : methods_controls())
        if (c.id == id)
            return &c;
    return nullptr;
}

const std::vector<std::pair<int, int>>& methods_tab_moves()
{
    // validation -> testing -> prediction values
    static const std::vector<std::pair<int, int>> moves{{ids::testing, ids::validation},
                                                        {ids::predictionValues, ids::testing}};
    return moves;
}

} // namespace app
} // namespace palvex
