#pragma once

// Sets LC_NUMERIC to a locale whose decimal separator is a comma for the
// guard's life: an installed one, else one built into a scratch folder with
// localedef. Where neither works LC_NUMERIC stays "C" and active() is
// false: the test then skips.

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "support/scratch_dir.h"

namespace testsupport {

class CommaNumericLocale {
public:
    CommaNumericLocale()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "cs_CZ.UTF-8", "fr_FR.UTF-8"})
            if (std::setlocale(LC_NUMERIC, name) && active())
                return;
        std::setlocale(LC_NUMERIC, "C");
        scratch_.reset(new ScratchDir("comma_locale"));
        const std::string dir = scratch_->path().string();
        scratch_->write("comma",
                        "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"\"\n"
                        "grouping -1\nEND LC_NUMERIC\n");
        // Only LC_NUMERIC is defined (-c: the others are missing) and no
        // character map is named, so no locale sources are needed.
        const std::string cmd
            = "localedef -c -i '" + dir + "/comma' '" + dir + "/xx_XX' >/dev/null 2>&1";
        if (std::system(cmd.c_str()) == -1)
            return;
        ::setenv("LOCPATH", dir.c_str(), 1);
        if (!std::setlocale(LC_NUMERIC, "xx_XX") || !active())
            std::setlocale(LC_NUMERIC, "C");
    }
    ~CommaNumericLocale()
    {
        std::setlocale(LC_NUMERIC, "C");
        ::unsetenv("LOCPATH");
    }
    CommaNumericLocale(const CommaNumericLocale&) = delete;
    CommaNumericLocale& operator=(const CommaNumericLocale&) = delete;

    // Whether the process now writes 1.5 as "1,5".
    static bool active()
    {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", 1.5);
        return std::string(buf) == "1,5";
    }

private:
    std::unique_ptr<ScratchDir> scratch_;
};

} // namespace testsupport
