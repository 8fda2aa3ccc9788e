#pragma once

// Descriptions of a variable's context: the settings family, user terms and
// operators, linguistic terms and the evaluative expressions.
#include "fuzzy/descriptions/basic_settings.h"
#include "fuzzy/descriptions/ling_term.h"
#include "fuzzy/descriptions/ling_vocabulary.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/descriptions/named_element.h"
#include "fuzzy/descriptions/settings.h"
#include "fuzzy/descriptions/tesk_settings.h"
#include "fuzzy/descriptions/triang_settings.h"
