#include "app/core/results/output_file.h"

#include <cstring>
#include <locale>
#include <sstream>

namespace palvex {
namespace app {

std::optional<WriteFailure> write_output_file(const std::string& path,
                                              const std::function<void(std::ostream&)>& compose)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    compose(text);
    WriteFailure failure;
    if (replaceFile(path, text.str(), &failure))
        return std::nullopt;
    return failure;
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
