/*
 * Names the Takagi-Sugeno description "tesk" and marks it true for isTesk.
 */
#include "fuzzy/descriptions/tesk_settings.h"

CTeskSettings::CTeskSettings(double low, double high) : CSettings(low, high) { }

const char* CTeskSettings::getName() const { return "tesk"; }

bool CTeskSettings::isTesk() const { return true; }
