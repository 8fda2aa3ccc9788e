#pragma once

#include <cstddef>
#include <cstdio>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

// The one writer of whole files: the rule-base files, a rules file, the
// best-forecast file, the older F-transform's dump, a linguistic predictor's
// values.txt, the predictions files of the two saves and the batch's
// reports. What the stream takes is held in memory until finish(), so a
// writer that is never finished (a caller that refuses its own text, or
// whose composing threw) leaves the target as it was and makes no file; nor
// does a text whose stream went bad (memory ran out part-way, a caller set
// it bad): finish() then fails and the old file stays whole. The target is
// opened as fopen opens it (the system follows the links: a loop fails with
// ELOOP, a file that may not be written with EACCES), and the opened file
// goes one of two ways:
//
// - Replaced, whole or not at all: the text goes to a new file beside it
//   (same folder, a hidden random name of fixed length made only in
//   finish(), so a target name as long as the folder allows still works),
//   which is synced and renamed over the file only when every write, the
//   sync and the close succeeded; the folder is synced after the rename. A
//   write that fails part-way (a full disk) leaves what the file held, and
//   no temporary file behind. The new file gets the permissions of the one
//   it replaces without its set-id bits, or those of any new file.
// - Written in place, through the descriptor that was opened, where a new
//   file would not be the same file or cannot take its place: a file with a
//   second hard link, one whose owner, group or extended attributes (ACLs
//   among them) the new file would not get (root writing a user's file,
//   another user's file in a sticky folder), a file in a folder that takes
//   no new file or lets none be renamed over it (read-only, append-only), a
//   file that the rename may not replace (a file mounted over, one that has
//   no name left), a name under /dev or /proc or one that leads through a
//   descriptor's name (/dev/stdout, /proc/self/fd/1) and a file that is no
//   regular file (a device, a pipe). The room for the text is reserved
//   first (within the file-size limit, and on the disk where the file
//   system can), so a text that does not fit leaves the old one whole; then
//   the text is written from the start and the file cut to its length. The
//   writes are checked as for a replacement, but one that fails part-way
//   leaves the file part-written.
//
// At finish() the file opened counts only while the caller's name still
// leads to it: one that another program removed, moved or saved over (by a
// rename) is left alone, and the name is opened again and written as at
// the start.
//
// A name not there yet gets a new file in its folder, renamed into place in
// the same way. A symbolic link to a missing file makes the file it names
// (through the link, which stays), as does a folder that takes new files
// but lets none be renamed (append-only); a file made so that could not be
// written whole is removed again.
//
// A log written piece by piece (the batch's "stats.txt", "log.txt") is no
// whole file and does not come here: it is written in place, and the batch
// opens "stats.txt" only when its first line is ready.

// A file that could not be written: the path as the caller named it, whether
// the file was opened (a write, the sync, the close or the rename failed
// after that, or the text could not be composed) and the system's reason
// (an errno value, 0 when none is known).
struct WriteFailure {
    std::string path;
    bool opened = false;
    int errorNumber = 0;
};

// The text of a ReplacingFile: one block grown as written, which the C++
// stream writes into directly. A block that cannot grow (memory ran out, a
// text past what a size holds) fails the write and stays failed.
class HeldText : public std::streambuf {
public:
    HeldText() = default;
    ~HeldText() override;
    HeldText(const HeldText&) = delete;
    HeldText& operator=(const HeldText&) = delete;

    // Appends n bytes; false, the text unchanged, when the block cannot grow.
    bool append(const char* data, std::size_t n);
    std::string_view view() const { return {m_data, size()}; }
    bool failed() const { return m_failed; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize n) override;

private:
    std::size_t size() const { return m_size + std::size_t(pptr() - pbase()); }
    bool reserve(std::size_t more);

    char* m_data = nullptr; // malloc'd; [0, size()) holds the text
    std::size_t m_size = 0; // the text before the put area
    std::size_t m_capacity = 0;
    bool m_failed = false;
};

class ReplacingFile {
public:
    // Opens the target for writing when it exists (without emptying it);
    // stream() is NULL when that failed, with errno the reason. A name that
    // does not exist yet is made in finish().
    explicit ReplacingFile(const std::string& path);
    // An unfinished file leaves path as it was.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // The stream to write to ("w"); NULL when the file could not be opened.
    std::FILE* stream() const { return m_file; }
    // The same text as a C++ stream, numbers in the classic locale; bad from
    // the start when the file could not be opened. A caller writes through
    // one of the two, not both.
    std::ostream& out() { return m_out; }
    // Writes what the stream took, syncs, closes and puts the file in place;
    // called once. True when every write, the sync, the close and the rename
    // (or the write in place) succeeded; otherwise false with errno the
    // reason of the first that failed, path keeping what it held when it was
    // to be replaced. A text whose stream went bad fails with ENOMEM where
    // memory ran out, else EIO, before anything is touched.
    bool finish();
    // Gives the writer up with reason (a caller whose composing failed), so
    // that failure() tells it; the target stays as it was.
    void abandon(int reason);
    // Why the file could not be opened or finished (an errno value); 0 when
    // nothing failed.
    int error() const { return m_error; }
    // The failure as the callers tell it, once error() is set.
    WriteFailure failure() const { return WriteFailure{m_path, m_opened, m_error}; }

private:
    std::string_view text() const { return m_text.view(); }
    void fail(int reason);
    int heldReason() const;  // 0, or why the text held is not whole
    bool stillNamed() const; // whether the caller's name still leads to m_fd
    // Each gives 0 or the reason of the first step that failed.
    int writeOpened();     // the target opened: replaced or written in place
    int writeNew();        // a name not there yet: a new file renamed into place
    int makeThroughName(); // the file made through the caller's name, in place
    int writeInPlace();    // through m_fd, which it closes
    int replace(int fd, const std::string& temp, const std::string& target);

    std::string m_path; // as the caller named it
    int m_fd = -1;      // the target opened (or made in place); -1 while there is none
    HeldText m_text;
    std::ostream m_out{&m_text};
    std::FILE* m_file = nullptr; // writes into m_text
    bool m_opened = false;       // the target, the temporary file or the file made was opened
    int m_error = 0;
};

// text as the whole new content of path, through a ReplacingFile. True when
// written; otherwise false with errno saying why (and *failure set when
// given), path keeping what it held.
bool replaceFile(const std::string& path, const std::string& text, WriteFailure* failure = nullptr);

// The most bytes that one held text may grow to; a text that would grow
// past it fails as one whose memory ran out. No bound but memory unless
// set: tests set one to cut a text short where they choose.
void setHeldTextLimit(std::size_t bytes);

// Whether the way to path, its links followed one by one, passes a name
// under /dev or /proc (a/b -> /dev/stdout, out -> /proc/self/fd/1): such a
// name may lead through a descriptor's. Judges a link chain where the system
// cannot tell a way through a descriptor's name apart.
bool passesSystemNames(const std::string& path);

// Lets a write past the file-size limit fail with EFBIG ("File too large"),
// which the writers report, instead of ending the process with SIGXFSZ. The
// program and the tools that write files call it when they start.
void ignoreFileSizeSignal();
