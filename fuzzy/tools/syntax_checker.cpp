#include "fuzzy/base/strman.h"
#include "fuzzy/descriptions/basic_settings.h"
#include "fuzzy/descriptions/linguistic_settings.h"

char* CBasicSettings::abbrevToName(const char*) { return strnew(""); }

void CBasicSettings::addTranslation(const char*, int) { }

int CBasicSettings::checkExpr() { return 0; }

int CBasicSettings::checkFactor() { return 0; }

int CBasicSettings::checkMod() { return 0; }

int CBasicSettings::checkFMod() { return 0; }

int CBasicSettings::checkOp() { return 0; }

int CBasicSettings::checkTerm() { return 0; }

int CLinguisticSettings::checkFMod() { return 0; }

int CLinguisticSettings::checkOp() { return 0; }

int CLinguisticSettings::checkTerm() { return 0; }
