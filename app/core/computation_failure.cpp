/*
 * Turns whatever ended a computation into one line for the user, by rethrowing the stored
 * exception and picking a text by its type. Engine errors thrown as pointers are read and then
 * deleted. run_computation wraps a task so that any exception becomes such a text.
 */
#include "app/core/computation_failure.h"

#include "forecasting/analysis/variant_count.h"
#include "fuzzy/base/errors.h"

#include <new>
#include <stdexcept>

namespace palvex {
namespace app {

namespace {

const std::string error_text = "The computation was ended by an error: ";

} // namespace

std::string computation_failure_text(std::exception_ptr error)
{
    try {
        // Rethrowing is how the stored exception's type is found; handlers are tried in order, so
        // the specific ones come before std::exception.
        std::rethrow_exception(error);
    } catch (const norva::data::TooManyVariants& e) {
        // Its own text is shown as is, without the common prefix.
        return e.what();
    } catch (const std::bad_alloc&) {
        return "The computation ran out of memory and was ended.";
    } catch (const std::exception& e) {
        return error_text + e.what();
    } catch (ESyntax* e) {
        // The engine's errors come as pointers to objects the receiver
        // deletes.
        std::string text
            = error_text + (e && e->m_msg ? e->m_msg : "a rule expression is malformed");
        // The quoted expression is added only when the error carries one.
        if (e && e->m_text)
            text += std::string(" in \"") + e->m_text + "\"";
        // Deleted only after its strings have been copied into text.
        delete e;
        return text;
    } catch (ESyntaxRB* e) {
        delete e;
        return error_text + "a rule base holds expressions that cannot be evaluated";
    } catch (...) {
        return "The computation was ended by an unknown error.";
    }
}

std::string run_computation(const std::function<void()>& work)
{
    try {
        work();
    } catch (...) {
        // Inside a catch-all, current_exception captures whatever was thrown, including pointer
        // types.
        return computation_failure_text(std::current_exception());
    }
    return std::string();
}

} // namespace app
} // namespace palvex
