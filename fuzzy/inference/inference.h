#pragma once

// The inference and defuzzification methods of the rule base's method
// tables and those beside them.
#include "fuzzy/inference/defuzzification_methods.h"
#include "fuzzy/inference/fuzzy_approximation.h"
#include "fuzzy/inference/fuzzy_input_inference.h"
#include "fuzzy/inference/logical_deduction.h"
#include "fuzzy/inference/rule_preselection.h"
#include "fuzzy/inference/smoothed_deduction.h"
#include "fuzzy/inference/takagi_sugeno.h"
