#pragma once

#include <cstdio>
#include <string>

// A file written whole or not at all. The text goes to a new file beside
// path (same folder, a temporary name), which is renamed over path only
// when every write and the close succeeded: a write that fails part-way (a
// full disk) leaves what path held, and no temporary file behind. The new
// file gets the permissions of the one it replaces, or those of any new
// file. A symbolic link is followed and the file it names replaced; an
// existing path that is no regular file (a device, a pipe) is written in
// place; an existing file that may not be written is refused (EACCES).
class ReplacingFile {
public:
    // Creates the temporary file; stream() is NULL when that failed.
    explicit ReplacingFile(const std::string& path);
    // An unfinished file is removed; path stays as it was.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // The stream to write to ("w"); NULL when the file could not be made.
    std::FILE* stream() const { return m_file; }
    // Closes the stream and puts the file in place; called once. True when
    // every write, the close and the rename succeeded; otherwise false with
    // errno saying why, path keeping what it held.
    bool finish();
    // Why the file could not be made (an errno value); 0 when it was.
    int error() const { return m_error; }

private:
    void discard();

    std::string m_target; // the file replaced
    std::string m_temp;   // empty when writing in place or when done
    std::FILE* m_file = nullptr;
    int m_error = 0; // why the file could not be made
};

// text as the whole new content of path, through a ReplacingFile. True when
// written; otherwise false with errno saying why, path keeping what it held.
bool replaceFile(const std::string& path, const std::string& text);
