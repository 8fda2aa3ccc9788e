#include "app/core/computation_failure.h"

#include "forecasting/analysis/variant_count.h"

#include <new>
#include <stdexcept>

namespace palvex {
namespace app {

std::string computation_failure_text(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const norva::data::TooManyVariants& e) {
        return e.what();
    } catch (const std::bad_alloc&) {
        return "The computation ran out of memory and was ended.";
    } catch (const std::exception& e) {
        return std::string("The computation was ended by an error: ") + e.what();
    } catch (...) {
        return "The computation was ended by an unknown error.";
    }
}

std::string run_computation(const std::function<void()>& work)
{
    try {
        work();
    } catch (...) {
        return computation_failure_text(std::current_exception());
    }
    return std::string();
}

} // namespace app
} // namespace palvex
