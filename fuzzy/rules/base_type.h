#pragma once

namespace enums {
// Kind of a rule base; learned bases are linguistic. The values index the
// description names of the rule-base file (BaseNames,
// fuzzy/files/rule_base_file.h).
enum typeOfBase { linguistic = 0, takagi_sugeno = 1, singleton = 2 };
} // namespace enums
