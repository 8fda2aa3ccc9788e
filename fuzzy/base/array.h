#pragma once

// The engine's growable arrays: pointer arrays, their typed views and
// value arrays.
#include "fuzzy/base/ptr_array.h"
#include "fuzzy/base/value_array.h"
