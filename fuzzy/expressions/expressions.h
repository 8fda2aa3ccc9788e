#pragma once

// Expression trees and their parser.
#include "fuzzy/expressions/fe_parser.h"
#include "fuzzy/expressions/ling_expr.h"
#include "fuzzy/expressions/node_list.h"
