#pragma once

// The controls of the methods dialog as data: ids, kinds, names, texts,
// ranges and values at creation, effective defaults, the field of the
// settings record that each input control fills, the events it is bound to
// and its place in the dialog's arrangement. The dialog creates, arranges
// and binds its windows from this table; tests read it without a display.

#include "app/core/rgb.h"
#include "forecasting/analysis/settings.h"

#include <string>
#include <utility>
#include <vector>

namespace palvex {
namespace app {

enum class ControlKind { StaticText, SpinCtrl, CheckBox, Button, StaticLine, Gauge };

// Which event copies the control into the record between computations.
enum class CopyOn { Nothing, SpinUpdated, UpdateUI };

// Where a control stands: the dialog is a column of groups, each a grid of
// rows and columns whose columns line up within the group.
struct Cell {
    int group = 0;
    int row = 0;
    int column = 0;
    int span = 1;       // columns taken
    int lead = 0;       // extra pixels left of the control
    bool fill = false;  // stretches across its cell (lines, gauge)
    bool right = false; // stands at the right of its cell (a label before a spin)
};

// One group of the arrangement.
struct LayoutGroup {
    int columnGap; // pixels between neighbouring columns
    int margin;    // pixels left and right of the group
    // The column that takes the width left over, or -1 for none; a group
    // with one stretches across the dialog.
    int growColumn = -1;
};

// A control's definition.
struct ControlDef {
    int id;
    ControlKind kind;
    const char* name; // the control's name, also its window name
    const char* text; // label of a check box, button or static text
    // Spin: range and value at creation; check box: value (0 or 1).
    int minimum = 0;
    int maximum = 0;
    int initial = 0;
    // After the dialog's overrides (the effective defaults).
    int effectiveMinimum = 0;
    int effectiveMaximum = 0;
    int effectiveValue = 0;
    int norva::data::Settings::*intField = nullptr;
    bool norva::data::Settings::*boolField = nullptr;
    CopyOn copyOn = CopyOn::Nothing;
    // A button's click, or a check box's click beside its copy.
    bool clicked = false;
    // Static texts drawn in colour and a bold font.
    bool emphasised = false;
    Rgb colour{};
    Cell cell{};

    bool isInput() const { return intField != nullptr || boolField != nullptr; }
};

// Every control in creation order (ascending ids); creation order is the
// keyboard tab order before the moves of methods_tab_moves().
const std::vector<ControlDef>& methods_controls();

// The control with this id, or null.
const ControlDef* find_control(int id);

// The groups of the arrangement, top to bottom; Cell::group indexes it.
const std::vector<LayoutGroup>& methods_layout_groups();

// The dialog's handlers are named after their control: the name followed by
// "Updated" for a spin change, "UpdateUI" for the idle-time copy, "Click"
// for a click. Empty when the control has no such handler.
std::string copy_handler_name(const ControlDef& c);
std::string click_handler_name(const ControlDef& c);

// Tab-order changes applied after creation, in order: (control, the
// control it moves after).
const std::vector<std::pair<int, int>>& methods_tab_moves();

// Ids the dialog needs by name.
namespace ids {
constexpr int dialog = 1;
constexpr int panel = 1068;
constexpr int predictorCount = 1448;
constexpr int recompute = 1454;
constexpr int secondOrder = 1463;
constexpr int saveSelected = 1472;
constexpr int saveAll = 1473;
constexpr int invTrend = 1481;
constexpr int gauge = 1496;
constexpr int predictorsText = 1528;
constexpr int timeText = 1530;
constexpr int validation = 1538;
constexpr int predictionValues = 1541;
constexpr int testing = 1543;
} // namespace ids

} // namespace app
} // namespace palvex
