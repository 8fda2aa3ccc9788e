#include "app/core/results/output_file.h"

#include <cerrno>
#include <cstring>
#include <locale>

namespace palvex {
namespace app {

OutputFile::OutputFile(const std::string& path) : path_(path)
{
    stream_.imbue(std::locale::classic());
    errno = 0;
    stream_.open(path, std::ios::out | std::ios::trunc);
    opened_ = stream_.is_open();
    if (!opened_)
        error_ = errno;
}

bool OutputFile::finish()
{
    if (finished_)
        return written_;
    finished_ = true;
    if (!opened_)
        return written_ = false;
    errno = 0;
    stream_.flush();
    stream_.close();
    written_ = !stream_.fail();
    if (!written_)
        error_ = errno;
    return written_;
}

std::string write_failure_text(const std::string& path, int errorNumber)
{
    std::string text = "cannot write file '" + path + "'";
    if (errorNumber != 0)
        text += std::string(": ") + std::strerror(errorNumber);
    return text;
}

} // namespace app
} // namespace palvex
