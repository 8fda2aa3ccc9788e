/*
 * Base descriptions report that they are not Takagi-Sugeno consequent descriptions.
 */
#include "fuzzy/descriptions/settings.h"

bool CSettings::isTesk() const { return false; }
