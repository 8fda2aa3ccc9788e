// The key tables of the rule-base text file, shared by its reader and
// writer (declared in rule_base_file.h).

#include "fuzzy/files/rule_base_file.h"

// Each of these three tables has four slots, looked up by position.
const char* const LSNames[4] = {"alias", "linguistic", "triang", "tesk"};
// Holds three names; the fourth slot is null.
const char* const BaseNames[4] = {"linguistic", "takagi_sugeno", "singleton", nullptr};
const char* const FSNames[4] = {"triang", "trapezoid", "quadratic", "gaussian"};

namespace rb_file {

// Top-level keys of the file, ending in a null entry so that a scan can stop there without a
// count. Most end in '='; the rest stand alone as markers, such as the comment brackets.
const char* const kFileKeys[] = {"!COMMENT!",
                                 "!END_COMMENT!",
                                 "TypeOfDescription=",
                                 "InfMethod=",
                                 "DefuzzMethod=",
                                 "UseFuzzyFilter=",
                                 "NumberOfAntecedentVariables=",
                                 "NumberOfSuccedentVariables=",
                                 "NumberOfRules=",
                                 "RULES",
                                 "AntVariable",
                                 "SucVariable",
                                 nullptr};
// Keys inside one variable's section, null-terminated like kFileKeys; "context=<" includes the
// opening bracket of the context.
const char* const kSectionKeys[]
    = {"name=", "settings=",   "context=<", "discretization=", "lingparams=", "UserTerm",
       "type=", "parameters=", nullptr};

} // namespace rb_file
