#pragma once

// What the user is told when an exception ends a computation (a Recompute
// or a batch): the window shows it in a message box, the batch on standard
// error.

#include <exception>
#include <functional>
#include <string>

namespace palvex {
namespace app {

// The text for an exception that ended a computation: a refused variant
// list gives its own text (the count and the limit), running out of memory
// and other errors say so, an engine error thrown as a pointer (ESyntax*,
// ESyntaxRB*) with its message. Such an error is deleted here, so an
// exception that holds one is handed over once.
std::string computation_failure_text(std::exception_ptr error);

// Runs work; returns an empty text when it ends normally, otherwise
// computation_failure_text of what it threw.
std::string run_computation(const std::function<void()>& work);

} // namespace app
} // namespace palvex
