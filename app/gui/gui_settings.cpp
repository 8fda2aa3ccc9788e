/*
 * Connects the settings record to the window: gauge updates go to the frame's methods dialog while
 * both exist, and watchGUI lets the toolkit process pending events.
 */
#include "app/gui/gui_settings.h"

#include "app/gui/corvane_frame.h"
#include "app/gui/methods_dlg.h"

#include <wx/app.h>

GUISettings::GUISettings(wxCorvaneFrame* frame) : frame(frame) { }

void GUISettings::setGauge(int current, int total)
{
    if (frame && frame->methodsDialog())
        frame->methodsDialog()->setGauge(current, total);
}

void GUISettings::setSearchGauge(int current, int total)
{
    if (frame && frame->methodsDialog())
        frame->methodsDialog()->setSearchGauge(current, total);
}

void GUISettings::watchGUI()
{
    if (wxTheApp)
        wxTheApp->Yield(false);
}
