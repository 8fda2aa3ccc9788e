#pragma once

// Fatal precondition checks of the fuzzy engine. They stay active in every
// build type: a violated precondition is a programming error, so the engine
// prints the condition text and the source name to standard error and aborts.

[[noreturn]] void fuzzyAssertFailed(const char* condition, const char* source);

// Checks cond; on failure reports text (the condition as the engine names it).
#define FUZZY_ASSERT_TEXT(cond, text, source)                                                      \
    (__builtin_expect(!!(cond), 1) ? (void)0 : ::fuzzyAssertFailed(text, source))

// Checks cond and reports its own source text on failure.
#define FUZZY_ASSERT(cond, source) FUZZY_ASSERT_TEXT(cond, #cond, source)
