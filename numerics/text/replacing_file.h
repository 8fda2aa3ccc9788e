#pragma once

#include <cstdio>
#include <memory>
#include <string>

// The one writer of whole files: the rule-base files, a rules file, the
// best-forecast file, the older F-transform's dump, a linguistic predictor's
// values.txt, the predictions files of the two saves and the batch's
// reports. What the stream takes is held in memory until finish(), so a
// writer that is never finished (a caller that refuses its own text) leaves
// the target as it was. Then the file goes one of two ways:
//
// - Replaced, whole or not at all: the text goes to a new file beside the
//   target (same folder, a short hidden name of fixed length, so a target
//   name as long as the folder allows still works), which is synced and
//   renamed over the target only when every write, the sync and the close
//   succeeded; the folder is synced after the rename. A write that fails
//   part-way (a full disk) leaves what the target held, and no temporary
//   file behind. The new file gets the permissions of the one it replaces
//   without its set-id bits, or those of any new file.
// - Written in place, where a new file would not be the same file or cannot
//   take the target's place: a target with a second hard link, one whose
//   owner, group or extended attributes the new file would not get (root
//   writing a user's file, another user's file in a sticky folder), a
//   writable target in a folder that takes no new file or lets none be
//   renamed over it (read-only, append-only), a target that the rename may
//   not replace (a file mounted over), and a target that is no regular file
//   (a device, a pipe, /dev/stdout). The writes are checked as for a
//   replacement, but a failure part-way leaves the target part-written, as
//   any write in place does.
//
// Symbolic links are followed as fopen follows them: the file a link names
// is written and the link stays, also when that file does not exist yet
// (it is made); a loop fails with ELOOP. An existing file that may not be
// written is refused (EACCES).
//
// A log written piece by piece (the batch's "stats.txt", "log.txt") is no
// whole file and does not come here: it is written in place, and the batch
// opens "stats.txt" only when its first line is ready.

// A file that could not be written: the path as the caller named it, whether
// the file was opened (a write, the sync, the close or the rename failed
// after that) and the system's reason (an errno value, 0 when none is known).
struct WriteFailure {
    std::string path;
    bool opened = false;
    int errorNumber = 0;
};

class ReplacingFile {
public:
    // Opens the temporary file, or the target when it is written in place
    // (without emptying it yet); stream() is NULL when that failed, with
    // errno the reason.
    explicit ReplacingFile(const std::string& path);
    // An unfinished file is removed; path stays as it was.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // The stream to write to ("w"); NULL when the file could not be opened.
    std::FILE* stream() const { return m_file; }
    // Writes what the stream took, syncs, closes and puts the file in place;
    // called once. True when every write, the sync, the close and the rename
    // (or the write in place) succeeded; otherwise false with errno the
    // reason of the first that failed, path keeping what it held when it was
    // to be replaced.
    bool finish();
    // Why the file could not be opened or finished (an errno value); 0 when
    // nothing failed.
    int error() const { return m_error; }
    // The failure as the callers tell it, once error() is set.
    WriteFailure failure() const { return WriteFailure{m_path, m_opened, m_error}; }

private:
    struct Sink; // the text the stream took

    void fail(int reason);
    int openFile();
    int openInPlace();
    void makeStream();
    int writeInPlace();
    int replace();
    void discard();

    std::string m_path;   // as the caller named it
    std::string m_target; // the file replaced: path with its links followed
    std::string m_temp;   // empty when writing in place or when done
    int m_fd = -1;        // the temporary file, or the target written in place
    std::FILE* m_file = nullptr;
    std::unique_ptr<Sink> m_sink;
    bool m_opened = false; // the file written was opened (set again if it must be reopened)
    int m_error = 0;
};

// text as the whole new content of path, through a ReplacingFile. True when
// written; otherwise false with errno saying why (and *failure set when
// given), path keeping what it held.
bool replaceFile(const std::string& path, const std::string& text, WriteFailure* failure = nullptr);
