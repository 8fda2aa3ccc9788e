#pragma once

// Description keywords of the rule-base file: "alias", "linguistic",
// "triang", "tesk".
extern const char* const LSNames[4];
// Kinds of base by enums::typeOfBase, then NULL.
extern const char* const BaseNames[4];
