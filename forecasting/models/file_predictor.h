#pragma once

// A model whose forecasts come from a program outside Palvex. Training
// writes the known values to a data file and runs the program with the
// argument vector {program, data file}; the program's standard output,
// white-space-separated numbers with a decimal point, becomes the forecasts
// (up to the first word that is not a number, at most 1000). Forecast h is
// the program's number h.
//
// When reading stops before the output's end at 1000 numbers or at a word
// that is not a number, the rest of the output is read and dropped for half
// a second, within the same 1 MiB: an output that ends then was read to its
// end, and the program is judged by its exit status, whatever it wrote
// first, when it ends within that half second too. A program whose output
// was read to its end without stopping early is waited for until it ends,
// however long that takes, and judged by its exit status. A program that
// still writes or holds its output open after the half second, one whose
// output ended but which runs on past it, and one whose forecasts pass the
// 1 MiB bound (which throws) are ended, their exit status not judged; the
// numbers read stand. Ending it: the processes it started (its children,
// theirs, ...) are found through /proc while its output is still open, the
// pipe is closed, the program and those are asked to end (SIGTERM) and
// killed when the program is still there half a second later, and the
// program is reaped. Only processes still in the program's tree are found:
// a daemon or a background job that left it before (its parent ended) is
// not, and may run on. Where /proc is not this process's own (another pid
// namespace), the program alone is signalled. The program itself is waited
// for on every path, a failure included.
//
// The program is started directly, without a shell, so the data file's path
// reaches it as one argument whatever characters it holds; it starts with no
// signal blocked and SIGPIPE at its default, in this process's group (Ctrl-C
// and the terminal reach it as they reach this process). The data file is
// made with mkstemp in the given folder (the temporary folder by default)
// and removed when the predictor is destroyed.
//
// Failures throw std::runtime_error: the data file cannot be created
// (construction) or written, the program cannot be started, its output
// cannot be read or its forecasts take more than 1 MiB (one endless word),
// or, having written its output to the end, it ends other than with exit
// status 0 (training). A forecast past the numbers the program wrote
// throws std::out_of_range, "The external program gave no forecasts." when
// it wrote none.

#include "forecasting/series/predictor.h"
#include "forecasting/series/serie.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace norva {
namespace data {

class FilePredictor : public Predictor {
public:
    explicit FilePredictor(const std::string& program, const std::string& folder = std::string());
    // Owns its data file, so it is not copied.
    FilePredictor(const FilePredictor&) = delete;
    FilePredictor& operator=(const FilePredictor&) = delete;
    using Predictor::operator=;
    // Removes the data file.
    ~FilePredictor() override;

    void getReady() override;
    double doPredict(unsigned h) override;

    // For display: a double quote, the program, a blank, the data file and
    // a double quote. The program is not started through this text.
    virtual std::string getCmdLine();
    // The known values, one per line.
    virtual void saveData(std::ostream& os);
    // Writes the data file (created or truncated) with 30 significant
    // digits through saveData; throws std::runtime_error "Cannot write the
    // data file." when that fails.
    virtual void saveValues();

    const std::string& getProgram() const { return program; }
    const std::string& getDataFile() const { return dataFile; }

protected:
    // The argument vector the program is started with, program first.
    virtual std::vector<std::string> arguments();

    std::string program;
    std::string dataFile;
    Serie forecasts;
};

} // namespace data
} // namespace norva
