// Entry point of the desktop program.
#include "app/gui/corvane_app.h"

wxIMPLEMENT_APP(wxCorvaneApp);
