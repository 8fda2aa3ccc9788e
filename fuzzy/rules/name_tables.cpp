/*
 * Keyword tables; BaseNames ends in a null entry that marks its end.
 */
#include "fuzzy/rules/name_tables.h"

const char* const LSNames[4] = {"alias", "linguistic", "triang", "tesk"};
const char* const BaseNames[4] = {"linguistic", "takagi_sugeno", "singleton", nullptr};
