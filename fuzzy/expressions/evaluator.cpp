#include "fuzzy/base/errors.h"
#include "fuzzy/descriptions/basic_settings.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/descriptions/tesk_settings.h"

CFuzzyDiscreteSet* CBasicSettings::getDiscreteMeaning(const char*, int)
{
    throw new ESyntax("not available", 0, nullptr);
}

int CBasicSettings::str2lingTerm(const char*, CLingTerm&) { return -1; }

int CBasicSettings::getTermI(char*&) { return -1; }

int CBasicSettings::getModI(char*&) { return -1; }

int CBasicSettings::getOpI(char*&) { return -1; }

int CLinguisticSettings::getTermI(char*&) { return -1; }

int CLinguisticSettings::getModI(char*&) { return -1; }

int CLinguisticSettings::getOpI(char*&) { return -1; }

int CLinguisticSettings::isLess(const char*, const char*) { return -1; }

double* CTeskSettings::getMeaning(char*, double* coef, int) { return coef; }
