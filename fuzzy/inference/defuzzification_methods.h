#pragma once

#include <string>

class CRuleBase;
class CFuzzyDiscreteSet;

// The rule base's defuzzification methods: the crisp value of the set an
// inference gave for the first succedent goes to out[0]; the set is deleted
// when it is temporary and left alone otherwise. Rows 0 to 5 of m_defTable.
// All but the smoothing defuzzify on the succedent's context and grid with
// fuzzy/defuzzification/defuzzification.h.

// Centre of gravity of the whole set; the middle of the context without
// mass.
void SimpleCOG(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* out);
// Centre of gravity of the points above the set's minimum.
void ModCOG(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* out);
// Simple defuzzification of evaluative expressions (the default): the
// kernel point that the set's shape stands for, clamped into the context.
void SimpDefuzZURN(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* out);
// Defuzzification of evaluative expressions weighing the slopes.
void DefuzZURN(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* out);
// Mean of maxima.
void MOM(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* out);
// SimpDefuzZURN averaged over a neighbourhood of the last crisp input,
// inferring again at every point; the given set is not read.
void SmoothDeffuzLingExpr(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* out);

// The work of one SmoothDeffuzLingExpr answer on rb, counted before it
// starts, in steps: a step is about what one rule costs at one grid point
// of the succedent. The answer infers at up to 81 points per antecedent (the
// smoothing grid times 8/10, plus one), so the count grows as 81 to the
// power of the antecedents. Each inference counts its own cost, its grid
// points, the firing degrees' table over the value pool, each antecedent
// degree it computes (once per distinct pooled expression of an
// antecedent, as the table does), every rule with its reads of the table,
// whether it fires or not, and the consequent rows of at most fired rules
// (smoothing_cost): the crisp methods of the tables fold only the rows of
// rules that fire (the deduction those of its group, which fire). With
// fired the count of rules, smoothingWork(rb), every rule counts as if it
// fired. Reads only the rules' pool indices, so the file reader can count
// before any meaning is built.
double smoothingWork(const CRuleBase& rb, double fired);
double smoothingWork(const CRuleBase& rb);
// The most rules that fire together at one crisp input of rb (disabled ones
// counted as if enabled): an upper bound read from the supports of the
// antecedents' meanings, which must be built, for every input. A
// rule fires only where each of its antecedent degrees is other than 0; in
// the cell between two grid points a degree is read from both, so it is 0
// where both lie outside the meaning's support, and the rules that fire at
// one input are among those whose cells on every antecedent hold the
// input's. The most rules whose cells share one point is taken exactly for
// one or two antecedents, and beyond two the least of it over each pair of
// neighbouring antecedents. A rule whose meaning on an antecedent is not a
// one-dimensional discrete set on the grid of the others counts as firing
// wherever a rule does there, unless its support is empty. Takes time in
// the order of rules times log(rules) per antecedent.
int smoothingFiredRules(const CRuleBase& rb);
// The parts of smoothingWork in steps, each the most that its work took
// per step on any crisp inference method on a busy machine
// (bench/smoothing_bench).
namespace smoothing_cost {
// One inference apart from the parts below: the new result set, the
// working arrays, the triangles' weights, the simple defuzzification.
constexpr double kInference = 200;
// One grid point of the succedent in one inference: the result set and the
// passes of the simple defuzzification over it.
constexpr double kGridPoint = 4;
// One pooled value for one antecedent in one inference: the firing
// degrees' table holds an entry for each.
constexpr double kPoolEntry = 2;
// One antecedent degree computed from its meaning, once per inference for
// each distinct pooled expression of an antecedent: the meaning is read
// from memory no cache holds.
constexpr double kDegree = 100;
// One rule in one inference apart from its reads and its row: the enabled
// flag, the firing scan, the group.
constexpr double kRule = 20;
// One rule's read of one antecedent degree from the table.
constexpr double kRead = 2;
// One grid point of the consequent row of a rule that fires while the
// distinct rows of the consequents fit in the cache (kCachedRowPoints), and
// while they do not: then every inference streams them from memory again.
constexpr double kRowPoint = 1;
constexpr double kUncachedRowPoint = 3;
// The most grid points of distinct consequent rows that count as cached:
// 256 KiB of degrees.
constexpr double kCachedRowPoints = 32768;
} // namespace smoothing_cost
// The most smoothingWork an answer may take: well under a second on a
// busy machine on any crisp inference method (bench/smoothing_bench).
constexpr double kSmoothingWorkLimit = 2e8;
// "" when the answer's work is within the limit, else the refusal with the
// count and the limit, for doInference and the file writer. Within the
// limit as if every rule fired is within it before any meaning is read;
// beyond, the rows counted are those of smoothingFiredRules. A base that
// the limit refuses even if no rule fired, and one whose meanings are not
// all built (m_unevaluated), is refused with the count as if every rule
// fired; any other with the count of smoothingFiredRules.
std::string smoothingRefusal(const CRuleBase& rb);
// What smoothingRefusal says from the rules' pool indices alone, before
// the meanings are built: "" within the limit as if every rule fired and
// where only the meanings can tell; the refusal where the limit refuses
// even if no rule fired. The file reader calls it before it builds the
// meanings, and smoothingRefusal after.
std::string smoothingRefusalBeforeMeanings(const CRuleBase& rb);
