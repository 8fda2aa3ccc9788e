#pragma once

// The batch command: many series files of one folder analysed in order,
// each with a fresh analyzer; a report per file (its name with ".out"
// appended) and one line of figures per file in the shared "stats.txt",
// both in that folder.

#include <string>
#include <vector>

namespace palvex {
namespace app {

class ResultHost;

// The name of the shared figures file.
extern const char* const stats_file_name;

// Runs the batch over `names` (file names without folder) in `folder`:
// copies the dialog's choices into the record, starts the computation, then
// for each file makes it the opened file (full path), replaces the host's
// analyzer, analyses the file, writes its report (through the one writer of
// whole files, so a failed write keeps the report before) and its figures
// line and yields; a stop request ends the batch after the file in hand. An
// exception (a variant list too long for the machine, say) ends the batch
// and is named on standard error. A list refused before the first file is
// taken leaves the host's analyzer and opened file as they were; otherwise
// the analyzer is dropped at the end. Then the computation is ended. The
// chart is not touched. "stats.txt" is opened (and emptied) only when its
// first line is ready, so a batch that analyses nothing leaves the one
// before. No output file that is one of the inputs is written: its text is
// dropped instead. An output file that cannot be written (a report,
// "stats.txt" or a best-forecast file) is named on standard error, and the
// batch goes on with the next file. A file that holds no series gets an
// empty report and best-forecast file and no figures line, and the batch
// goes on. A batch that leaves a file unanalysed (no series in it, refused,
// ended by an error, stopped) or an output unwritten ends with one message
// to the host (showError): what ended it and at which file (for a file
// stopped part-way, after how many of its variants, which its outputs
// cover), what was written for the file an error ended part-way, the files
// not analysed with why, and the outputs not written with the reason of
// each.
void run_batch(ResultHost& host, const std::string& folder, const std::vector<std::string>& names);

} // namespace app
} // namespace palvex
