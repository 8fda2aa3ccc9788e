#pragma once

#include <string>

class CBasicSettings;
class CFuzzyParamSet;
class CRuleBase;

// The rule-base text file shared by its writer (CRuleBase::save,
// savetofile, writeFVar) and its reader (the CRuleBase constructor from a
// path). Numbers never depend on the process locale.

// The key tables (file_keys.cpp).
// Description keywords after "settings=": "alias", "linguistic", "triang",
// "tesk".
extern const char* const LSNames[4];
// Kinds of base after "TypeOfDescription=", by enums::typeOfBase, then NULL.
extern const char* const BaseNames[4];
// User-term set types, in the order the reader tries them: "triang",
// "trapezoid", "quadratic", "gaussian" (3, 4, 6 and 4 parameters).
extern const char* const FSNames[4];

// Reads one user-term block (the text between "UserTerm" and
// "End_UserTerm") and appends the term to settings' user terms, its set on
// [low, high]. The discretization is not used. Throws a new ESyntax on a
// fault, leaving settings unchanged.
void addUserTerm(char* block, int discretization, double low, double high,
                 CBasicSettings* settings);

namespace rb_file {

// Discretizations the reader accepts.
constexpr int kMinDiscretization = 2;
constexpr int kMaxDiscretization = 100000;
// A variable without a discretization of its own before any other variable
// gives it one: the grid of learned and demonstration bases. After that a
// section without one (triang, tesk) gets the grid of the variable read
// before it, an alias the grid of its variable.
constexpr int kDefaultDiscretization = 301;
// Bounds of the reader that no rule-base file needs: the file's length in
// bytes ("file larger than 16777216 bytes"), and the grid points that
// evaluating the pooled meanings computes, each distinct expression text of
// a description and discretization counting the discretization once per
// word, brackets included ("meanings need <count> discretized points, more
// than 16777216"), refused before any meaning is evaluated.
constexpr int kMaxFileBytes = 1 << 24;
constexpr long long kMaxMeaningPoints = 1LL << 24;
// The grid points that evaluating rb's pooled meanings computes, as the
// reader's bound counts them.
long long meaningPoints(const CRuleBase& rb);

// value as printf's "%.<digits>g" in the C locale.
std::string formatNumber(double value, int digits = 6);
// A new set of the FSNames type index on [low, high]; NULL for another
// index.
CFuzzyParamSet* newParamSet(int type, double low, double high);

// The keys the reader finds by a plain search. A text written where the
// reader searches for them must not contain them: the header keys, the
// section tags and "RULES" anywhere before the rules, the section and
// user-term keys inside a section.
extern const char* const kFileKeys[];
extern const char* const kSectionKeys[];
// The first key of the NULL-terminated list that occurs in text, or NULL.
const char* containedKey(const std::string& text, const char* const* keys);

} // namespace rb_file
