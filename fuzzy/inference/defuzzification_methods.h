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
// starts: an inference at each of up to 81 points per antecedent (the
// smoothing grid times 8/10, plus one), each counted as its rules times
// (antecedents + consequent grid points) plus the grid of the simple
// defuzzification. The count grows as 81 to the power of the antecedents.
double smoothingWork(const CRuleBase& rb);
// The most smoothingWork an answer may take: a quarter to three quarters
// of a second here, by the inference method (bench/smoothing_bench).
constexpr double kSmoothingWorkLimit = 2e8;
// "" when smoothingWork is within the limit, else the refusal with the
// count and the limit, for the file reader and doInference.
std::string smoothingRefusal(const CRuleBase& rb);
