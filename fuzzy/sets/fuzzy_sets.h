#pragma once

// The engine's fuzzy sets: the interface, discrete and compressed sets, the
// parametric shapes, alpha-cut and function-defined sets.
#include "fuzzy/sets/acut_set.h"
#include "fuzzy/sets/compressed_set.h"
#include "fuzzy/sets/discrete_set.h"
#include "fuzzy/sets/func_def_set.h"
#include "fuzzy/sets/fuzzy_set.h"
#include "fuzzy/sets/param_sets.h"
