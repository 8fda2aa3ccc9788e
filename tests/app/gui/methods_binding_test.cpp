// The methods dialog's handlers are bound from the control table: each
// input control's event copies that control, and only it, into the record.
#include "gui_fixture.h"

#include "app/core/methods_controls.h"
#include "app/gui/gui_settings.h"
#include "app/gui/methods_dlg.h"

#include <wx/checkbox.h>
#include <wx/spinctrl.h>

#include <map>

namespace {

using palvex::app::ControlDef;
using palvex::app::CopyOn;

// Reads a control's field as an int: the int member when the control has one, otherwise the bool
// member as 0 or 1, so spin and check controls compare the same way.
int field_of(const norva::data::Settings& s, const ControlDef& c)
{
    return c.intField ? s.*(c.intField) : (s.*(c.boolField) ? 1 : 0);
}

TEST(MethodsDlgBinding, EachInputControlsEventCopiesItsOwnControl)
{
    GUISettings settings{nullptr};
    auto* dialog = new MethodsDlg(nullptr, &settings);
    int bound = 0;
    for (const ControlDef& c : palvex::app::methods_controls()) {
        // Controls whose copyOn is Nothing have no handler to check and are not counted.
        if (c.copyOn == CopyOn::Nothing)
            continue;
        ++bound;
        wxWindow* w = dialog->FindWindow(c.id);
        ASSERT_NE(w, nullptr) << c.id;
        // Records every input field before the event, so the check afterwards can show that only
        // this control's field changed.
        std::map<int, int> before;
        for (const ControlDef& other : palvex::app::methods_controls())
            if (other.isInput())
                before[other.id] = field_of(settings, other);
        // A value the record does not hold yet.
        int value = 0;
        if (auto* spin = dynamic_cast<wxSpinCtrl*>(w)) {
            // At its maximum the spin wraps to its minimum, so the new value stays within the
            // control's range.
            value = spin->GetValue() == spin->GetMax() ? spin->GetMin() : spin->GetValue() + 1;
            spin->SetValue(value);
        } else {
            auto* box = dynamic_cast<wxCheckBox*>(w);
            ASSERT_NE(box, nullptr) << c.id;
            value = box->GetValue() ? 0 : 1;
            box->SetValue(value != 0);
        }
        // Spin controls are copied on their spin event and the rest on an update-UI event,
        // following each control's copyOn in the table.
        if (c.copyOn == CopyOn::SpinUpdated) {
            wxSpinEvent event(wxEVT_SPINCTRL, c.id);
            event.SetEventObject(w);
            w->GetEventHandler()->ProcessEvent(event);
        } else {
            wxUpdateUIEvent event(c.id);
            event.SetEventObject(w);
            w->GetEventHandler()->ProcessEvent(event);
        }
        EXPECT_EQ(field_of(settings, c), value) << c.name;
        // Nothing else moved.
        for (const ControlDef& other : palvex::app::methods_controls()) {
            if (other.isInput() && other.id != c.id) {
                EXPECT_EQ(field_of(settings, other), before[other.id])
                    << c.name << " wrote " << other.name;
            }
        }
    }
    // Thirty-two controls in the table carry a copy event; adding or dropping a binding changes
    // this count.
    EXPECT_EQ(bound, 32);
    delete dialog;
}

} // namespace
