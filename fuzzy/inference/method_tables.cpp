/*
 * Fills the rule base's static method tables, each row pairing a key string, a function pointer,
 * the function's name and a longer description. The inference table holds eight methods, and the
 * crisp table five crisp-input methods in a different order, with the deduction first. The single
 * table holds only Takagi-Sugeno, and the defuzzification table six methods. kTesk stores
 * LTeskInfCrisp under the set method type, so a row's pointer is not to be called by that type
 * without knowing which method it is.
 */
#include "fuzzy/inference/defuzzification_methods.h"
#include "fuzzy/inference/inference.h"
#include "fuzzy/rules/rule_base.h"

namespace {
// LTeskInfCrisp answers a crisp value; the tables hold it under the set
// method type and doInference calls it by its own type.
// (The detour through void (*)() is the generic function pointer type.)
const InfMethod kTesk = reinterpret_cast<InfMethod>(reinterpret_cast<void (*)()>(&LTeskInfCrisp));
} // namespace

// The two fuzzy-input methods appear only in this table; LZadInfCrispMin stands under the name
// LZadInfCrisp, being its minimum case.
const InfMethodRow CRuleBase::m_infTable[8] = {
    {"Fuzzy_Approximation-logical", &LLogInfCrisp, "LLogInfCrisp", "Fuzzy Approximation (CNF)"},
    {"Logical_Deduction", &LLogInfPreCrisp, "LLogInfPreCrisp",
     "Perception-based Logical Deduction"},
    {"LLogInfFuz", &LLogInfFuz, "LLogInfFuz", "LLogInfFuz"},
    {"Fuzzy_Approximation-functional", &LZadInfCrispMin, "LZadInfCrisp",
     "Fuzzy Approximation (DNF) with Minimum"},
    {"Fuzzy_Approximation-func_prod", &LZadInfCrispProd, "LZadInfCrispProd",
     "Fuzzy Approximation (DNF) with Product"},
    {"Fuzzy_Approximation-func_luk", &LZadInfCrispLuk, "LZadInfCrispLuk",
     "Fuzzy Approximation (DNF) with Lukasiewicz"},
    {"LZadInfFuz", &LZadInfFuz, "LZadInfFuz", "LZadInfFuz"},
    {"Takagi-Sugeno Inference", kTesk, "LTeskInfCrisp", "Takagi-Sugeno Inference"},
};

// Only the crisp-input set methods, with the perception-based deduction first; the Takagi-Sugeno
// row is left out.
const InfMethodRow CRuleBase::m_infCrispTable[5] = {
    {"Logical_Deduction", &LLogInfPreCrisp, "LLogInfPreCrisp",
     "Perception-based Logical Deduction"},
    {"Fuzzy_Approximation-logical", &LLogInfCrisp, "LLogInfCrisp", "Fuzzy Approximation (CNF)"},
    {"Fuzzy_Approximation-functional", &LZadInfCrispMin, "LZadInfCrisp",
     "Fuzzy Approximation (DNF) with Minimum"},
    {"Fuzzy_Approximation-func_prod", &LZadInfCrispProd, "LZadInfCrispProd",
     "Fuzzy Approximation (DNF) with Product"},
    {"Fuzzy_Approximation-func_luk", &LZadInfCrispLuk, "LZadInfCrispLuk",
     "Fuzzy Approximation (DNF) with Lukasiewicz"},
};

// The one Takagi-Sugeno row, through the same kTesk cast as in the inference table.
const InfMethodRow CRuleBase::m_infSingleTable[1] = {
    {"Takagi-Sugeno Inference", kTesk, "LTeskInfCrisp", "Takagi-Sugeno Inference"},
};

// Six defuzzification rows; the third row's function name column differs from its function
// SimpDefuzZURN.
const DefMethodRow CRuleBase::m_defTable[6] = {
    {"SimpleCenterOfGravity", &SimpleCOG, "SimpleCOG", "Simple Center Of Gravity (COG)"},
    {"ModifiedCenterOfGravity", &ModCOG, "ModCOG", "Modified Center Of Gravity"},
    {"SimpDefuzzLingExpression", &SimpDefuzZURN, "SimpDefuzzLingExpression",
     "Simple Defuzzification of Linguistic Expressions (DEE)"},
    {"DefuzzLingExpression", &DefuzZURN, "DefuzZURN", "Defuzzification of Linguistic Expressions"},
    {"MeanOfMaxima", &MOM, "MOM", "Mean Of Maxima (MOM)"},
    {"Smooth Deffuz Ling Expr", &SmoothDeffuzLingExpr, "SmoothDeffuzLingExpr",
     "Smooth Deffuzification of Linguistic Expressions"},
};
