#pragma once

// Small copies of the system's texts (/proc, /sys) for the memory room's
// seam: a path missing from the map cannot be read.

#include "forecasting/analysis/memory_room.h"

#include <map>
#include <optional>
#include <string>

namespace analysis_test {

using Files = std::map<std::string, std::string>;

// Reads files, which must outlive the reader.
inline norva::data::TextReader reader_of(const Files& files)
{
    return [&files](const std::string& path) -> std::optional<std::string> {
        const auto it = files.find(path);
        if (it == files.end())
            return std::nullopt;
        return it->second;
    };
}

} // namespace analysis_test
