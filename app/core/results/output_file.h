#pragma once

// A text file that the program writes for the user (a predictions file, a
// batch report, "stats.txt"): opened for writing and truncated, numbers in
// the classic locale, and, unlike a bare stream, able to say whether the
// text reached the file and why not.

#include <fstream>
#include <string>

namespace palvex {
namespace app {

class OutputFile {
public:
    // Opens path; a failure is kept for failed() and errorNumber().
    explicit OutputFile(const std::string& path);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Writes into a file that could not be opened are lost.
    std::ostream& stream() { return stream_; }
    const std::string& path() const { return path_; }

    bool opened() const { return opened_; }
    // Flushes and closes the file; true when it was opened and every write
    // reached it. Later calls repeat the first answer.
    bool finish();
    // The system's error number of the failure, 0 when none is known.
    int errorNumber() const { return error_; }

private:
    std::ofstream stream_;
    std::string path_;
    bool opened_ = false;
    bool finished_ = false;
    bool written_ = false;
    int error_ = 0;
};

// "cannot write file '<path>': <reason>", the reason taken from the system
// error number (left out when 0).
std::string write_failure_text(const std::string& path, int errorNumber);

} // namespace app
} // namespace palvex
