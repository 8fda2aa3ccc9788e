#pragma once

// One scratch file per process for targets that read from a path; removed
// at exit.

#include "fuzz_targets.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace palvex_fuzz {

class ScratchFile {
public:
    ScratchFile()
    {
        std::string name = (std::filesystem::temp_directory_path() / "palvex_fuzz_XXXXXX").string();
        const int fd = ::mkstemp(name.data());
        FUZZ_CHECK(fd >= 0);
        ::close(fd);
        path_ = name;
    }
    ~ScratchFile() { std::remove(path_.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Replaces the file's contents; returns its path.
    const std::string& write(const std::uint8_t* data, std::size_t size)
    {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        out.close();
        FUZZ_CHECK(out.good());
        return path_;
    }

private:
    std::string path_;
};

} // namespace palvex_fuzz
