#pragma once

// The engine's operators: the set layer, the scalar operators and the
// point-wise set differences.
#include "fuzzy/operators/scalar_opers.h"
#include "fuzzy/operators/set_differences.h"
#include "fuzzy/operators/set_oper.h"
