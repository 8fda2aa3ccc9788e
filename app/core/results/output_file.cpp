/*
 * Composes a text into a ReplacingFile and turns the outcome into an optional WriteFailure, then
 * words such a failure for the user.
 */
#include "app/core/results/output_file.h"

#include <cerrno>
#include <cstring>
#include <new>

namespace palvex {
namespace app {

std::optional<WriteFailure> write_output_file(const std::string& path,
                                              const std::function<void(std::ostream&)>& compose)
{
    ReplacingFile file(path);
    try {
        compose(file.out());
    } catch (const std::bad_alloc&) {
        // Memory ran out while composing: the text is not whole.
        file.abandon(ENOMEM);
        return file.failure();
    }
    if (file.finish())
        return std::nullopt;
    return file.failure();
}

std::string write_failure_text(const WriteFailure& failure)
{
    std::string text = "cannot write file '" + failure.path + "'";
    if (failure.errorNumber != 0)
        text += std::string(": ") + std::strerror(failure.errorNumber);
    return text;
}

} // namespace app
} // namespace palvex
