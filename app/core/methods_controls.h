#pragma once

// The controls of the methods dialog as data: ids, kinds, names, texts,
// ranges and values at creation, effective defaults, and the field of the
// settings record that each input control fills. The dialog creates its
// windows from this table; tests read it without a display.

#include "app/core/rgb.h"
#include "forecasting/analysis/settings.h"

#include <utility>
#include <vector>

namespace palvex {
namespace app {

enum class ControlKind { StaticText, SpinCtrl, CheckBox, Button, StaticLine, Gauge };

// Which event copies the control into the record between computations.
enum class CopyOn { Nothing, SpinUpdated, UpdateUI };

struct ControlSpec {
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
    // Static texts drawn in colour and a bold font.
    bool emphasised = false;
    Rgb colour{};

    bool isInput() const { return intField != nullptr || boolField != nullptr; }
};

// Every control in creation order (ascending ids); creation order is the
// keyboard tab order before the moves of methods_tab_moves().
const std::vector<ControlSpec>& methods_controls();

// The control with this id, or null.
const ControlSpec* find_control(int id);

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
