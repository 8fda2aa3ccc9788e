#pragma once

// The cases of one test that cannot run here, each named with why. A test
// of which no case ran is skipped (GTEST_SKIP() << skips.text()); one of
// which some ran passes or fails on those, and report() names the others in
// its output and in the "skipped" property of its XML result, so that what
// ran is reported as run.

#include <iostream>
#include <string>

#include <gtest/gtest.h>

namespace testsupport {

class CaseSkips {
public:
    void skip(const std::string& name, const std::string& why)
    {
        text_ += (text_.empty() ? "" : "; ") + name + ": " + why;
    }
    void ran() { ++ran_; }
    bool noneRan() const { return ran_ == 0; }
    const std::string& text() const { return text_; }
    void report() const
    {
        if (text_.empty())
            return;
        std::cout << "skipped cases: " << text_ << std::endl;
        ::testing::Test::RecordProperty("skipped", text_);
    }

private:
    std::string text_;
    int ran_ = 0;
};

} // namespace testsupport
