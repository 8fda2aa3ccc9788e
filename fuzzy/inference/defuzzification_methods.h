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
// inferring again at every point; the given set is not read. The answer's
// work is counted as it is done (smoothedAnswer with smoothingWorkLimit()):
// past the limit it stops and throws std::length_error with the refusal
// ("defuzzification method too costly for this rule base: N steps per
// answer, limit L", N the count reached), the given set deleted when it is
// temporary.
void SmoothDeffuzLingExpr(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* out);
// The same average without a count, bounded by nothing: the reference that
// the counted answer is tested against. No method table lists it.
void SmoothDeffuzLingExprUncounted(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* out);

// The smoothing's answer around rb's last input into out[0], its work
// counted in steps as it is done; returns the steps counted. A step is
// about what one rule costs at one grid point of the succedent. The answer
// infers at up to 81 points per antecedent (the smoothing grid times 8/10,
// plus one; fewer where the neighbourhood is cut by the context), so its
// work grows as 81 to the power of the antecedents. Each inference counts
// its own part (smoothing_cost: kInference, kGridPoint per grid point of
// the succedent, kPoolEntry per pooled value and antecedent, and kRule and
// kRead per antecedent for every rule, whether it fires or not), then
// kDegree for each antecedent degree the inference method computes (once
// per distinct pooled expression of an antecedent, and only those the
// firing scans reach) and a row for each rule whose consequent it folds
// (the deduction those of its group, the approximations every rule that
// fires): kRowPoint per grid point, kUncachedRowPoint where the distinct
// consequents of the rules hold more than kCachedRowPoints. When the count
// would pass limit, the work is left undone and std::length_error is
// thrown with the refusal and the count reached.
double smoothedAnswer(CRuleBase& rb, double limit, double* out);

// The least work that any smoothing answer on rb counts: no rule fires, the
// only degrees computed are those of the first antecedent (every enabled
// rule's scan reads it), and the input lies at the corner of the
// antecedents' contexts where the neighbourhood holds the fewest points (41
// per antecedent with the smoothing grid of 100). Reads the rules' pool
// indices, the enabled flags and the contexts only, so the file reader can
// count before any meaning is built.
double smoothingLeastWork(const CRuleBase& rb);
// The parts of the count in steps, each the most that its work took per
// step on any crisp inference method on a busy machine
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
// One antecedent degree computed from its meaning: the meaning is read
// from memory no cache holds.
constexpr double kDegree = 100;
// One rule in one inference apart from its reads and its row: the enabled
// flag, the firing scan, the group.
constexpr double kRule = 20;
// One rule's read of one antecedent degree from the table.
constexpr double kRead = 2;
// One grid point of the consequent row of a rule that is folded while the
// distinct rows of the consequents fit in the cache (kCachedRowPoints), and
// while they do not: then every inference streams them from memory again.
constexpr double kRowPoint = 1;
constexpr double kUncachedRowPoint = 3;
// The most grid points of distinct consequent rows that count as cached:
// 256 KiB of degrees.
constexpr double kCachedRowPoints = 32768;
} // namespace smoothing_cost
// The most work a smoothing answer may count: about 0.6 s of CPU time at
// the 3.1 ns per step that bench/smoothing_bench measured for the worst
// bases on a busy machine, on any crisp inference method; longer where a
// step costs more.
constexpr double kSmoothingWorkLimit = 2e8;
// The limit that the answers and the refusals apply: kSmoothingWorkLimit,
// unless setSmoothingWorkLimit changed it.
double smoothingWorkLimit();
// For the fuzz targets alone, whose answers must take milliseconds under
// the sanitizers: the program and the tests keep kSmoothingWorkLimit. Set
// before any answer runs.
void setSmoothingWorkLimit(double steps);
// "" when some answer on rb could stay within the limit, else the refusal
// with smoothingLeastWork and the limit: what no answer can do is refused
// in advance by doInference, the file reader (before the meanings are
// built) and the writer. Any other answer is judged as it is done.
std::string smoothingRefusal(const CRuleBase& rb);
