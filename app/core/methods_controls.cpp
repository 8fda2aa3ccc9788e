#include "app/core/methods_controls.h"

namespace palvex {
namespace app {

namespace {

using S = norva::data::Settings;

ControlSpec spin(int id, const char* name, int lo, int hi, int value, int effLo, int effHi,
                 int effValue, int S::*field, CopyOn copyOn)
{
    ControlSpec c{id, ControlKind::SpinCtrl, name, ""};
    c.minimum = lo;
    c.maximum = hi;
    c.initial = value;
    c.effectiveMinimum = effLo;
    c.effectiveMaximum = effHi;
    c.effectiveValue = effValue;
    c.intField = field;
    c.copyOn = copyOn;
    return c;
}

// A spin whose range and value the overrides leave alone.
ControlSpec spin(int id, const char* name, int lo, int hi, int value, int S::*field, CopyOn copyOn)
{
    return spin(id, name, lo, hi, value, lo, hi, value, field, copyOn);
}

ControlSpec check(int id, const char* name, const char* label, bool value, bool effValue,
                  bool S::*field)
{
    ControlSpec c{id, ControlKind::CheckBox, name, label};
    c.maximum = c.effectiveMaximum = 1;
    c.initial = value;
    c.effectiveValue = effValue;
    c.boolField = field;
    c.copyOn = CopyOn::UpdateUI;
    return c;
}

ControlSpec text(int id, const char* name, const char* label)
{
    return ControlSpec{id, ControlKind::StaticText, name, label};
}

ControlSpec emphasised(int id, const char* name, const char* label, Rgb colour)
{
    ControlSpec c = text(id, name, label);
    c.emphasised = true;
    c.colour = colour;
    return c;
}

ControlSpec button(int id, const char* name, const char* label)
{
    return ControlSpec{id, ControlKind::Button, name, label};
}

ControlSpec line(int id) { return ControlSpec{id, ControlKind::StaticLine, "staticLine", ""}; }

ControlSpec gauge(int id)
{
    ControlSpec c{id, ControlKind::Gauge, "WxGauge1", ""};
    c.maximum = c.effectiveMaximum = 100;
    return c;
}

constexpr CopyOn spinned = CopyOn::SpinUpdated;
constexpr CopyOn idle = CopyOn::UpdateUI;

std::vector<ControlSpec> build()
{
    return {
        text(1447, "WxStaticText1", "Number of predictors:"),
        spin(1448, "WxSpinCtrlPred", 1, 1000, 10, &S::predictorCount, spinned),
        text(1449, "WxStaticText3", "Season dependency from:"),
        spin(1450, "WxSpinCtrlInvFrom", 1, 100, 1, &S::seasonFrom, spinned),
        text(1451, "WxStaticText4", "to:"),
        spin(1452, "WxSpinCtrlInvTo", 1, 100, 9, 1, 100, 4, &S::seasonTo, spinned),
        button(1454, "WxButtonRecompute", "Recompute"),
        check(1459, "WxCheckBoxAvg", "AvgTrend selected", false, false, &S::avgTrend),
        emphasised(1460, "WxStaticText6", "Season", Rgb{0, 0, 0}),
        check(1461, "WxCheckBoxLinear", "Linear", false, false, &S::linear),
        check(1462, "WxCheckBoxWinters", "Winters", false, false, &S::winters),
        check(1463, "WxCheckBoxSecond", "Second order", false, false, &S::secondOrder),
        spin(1464, "WxSpinCtrl1", 1, 100, 1, &S::secondOrderFrom, idle),
        spin(1465, "WxSpinCtrl2", 1, 100, 4, &S::secondOrderTo, idle),
        text(1466, "WxStaticText7", "To:"),
        spin(1467, "WxSpinCtrl3", 1, 100, 10, &S::periodTo, idle),
        spin(1468, "WxSpinCtrl4", 1, 100, 2, &S::periodFrom, idle),
        text(1469, "WxStaticText8", "To:"),
        text(1470, "WxStaticText9", "Period:"),
        check(1471, "WxCheckBoxIntRule", "Lingustic - variables (old)", true, false,
              &S::linguisticOld),
        button(1472, "WxButtonSelSave", "Save selected"),
        button(1473, "WxButtonAllSave", "Save all"),
        check(1481, "WxCheckBoxInv", "InvTrend selected", true, true, &S::invTrend),
        emphasised(1482, "WxStaticText10", "Trend", Rgb{255, 0, 0}),
        emphasised(1483, "WxStaticText11", "Trend prediction (predictions)", Rgb{0, 0, 255}),
        spin(1490, "WxSpinCtrlVarsFrom", 1, 100, 1, &S::ruleInputsFrom, spinned),
        text(1491, "WxStaticText2", "to:"),
        spin(1492, "WxSpinCtrlVarsTo", 1, 100, 10, &S::ruleInputsTo, spinned),
        line(1493),
        line(1494),
        line(1495),
        gauge(1496),
        check(1497, "WxCheckBoxLing", "Lingustic - variables (new)", true, true, &S::linguisticNew),
        check(1498, "WxCheckBoxIndepLing", "Lingustic - independent variables", true, true,
              &S::linguisticIndependent),
        text(1499, "WxStaticText5", "Variables of linguistic predictor:"),
        check(1500, "WxCheckBoxValue", "Value", true, true, &S::useValue),
        check(1501, "WxCheckBoxDiff", "Difference", true, true, &S::useDifference),
        check(1502, "WxCheckBoxDiff2", "2nd Diff.", true, true, &S::useSecondDifference),
        text(1503, "WxStaticText12", "Total"),
        spin(1508, "WxSpinCtrlValFrom", 0, 4, 0, &S::valueLagFrom, idle),
        spin(1509, "WxSpinCtrlValTo", 0, 4, 4, &S::valueLagTo, idle),
        spin(1513, "WxSpinCtrlDiffFrom", 0, 4, 0, &S::differenceLagFrom, idle),
        spin(1515, "WxSpinCtrlDiffTo", 0, 4, 4, &S::differenceLagTo, idle),
        spin(1519, "WxSpinCtrlDiff2From", 0, 4, 0, &S::secondDifferenceLagFrom, idle),
        spin(1521, "WxSpinCtrlDiff2To", 0, 4, 4, &S::secondDifferenceLagTo, idle),
        spin(1525, "WxSpinCtrlTotFrom", 2, 9, 2, &S::totalFrom, idle),
        spin(1527, "wxSpinCtrlTotTo", 2, 9, 5, &S::totalTo, idle),
        text(1528, "WxStaticTextPreds", "                     "),
        text(1530, "WxStaticTextTime", "                      "),
        text(1531, "wxPredText", "Predictors:"),
        text(1532, "WxStaticText13", "Time:"),
        check(1534, "WxCheckBoxMultiplicative", "Multiplicative decomp.", true, true,
              &S::multiplicative),
        check(1535, "WxCheckBoxAdditive", "Additive decomposition", true, true, &S::additive),
        text(1537, "WxStaticText14", "Validation set:"),
        spin(1538, "WxSpinCtrlTrain", 1, 1000, 18, 1, 1000, 12, &S::validationLength, spinned),
        text(1540, "WxStaticText15", "Prediction values:"),
        // Reaches the record only when the dialog copies all its controls.
        spin(1541, "WxSpinCtrlPredict", 0, 1000, 18, 1, 1000, 12, &S::predictionLength,
             CopyOn::Nothing),
        spin(1543, "WxSpinCtrl5", 0, 1000, 18, 0, 1000, 0, &S::testingLength, spinned),
        text(1544, "WxStaticText16", "Testing set:"),
    };
}

} // namespace

const std::vector<ControlSpec>& methods_controls()
{
    static const std::vector<ControlSpec> controls = build();
    return controls;
}

const ControlSpec* find_control(int id)
{
    for (const ControlSpec& c : methods_controls())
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
