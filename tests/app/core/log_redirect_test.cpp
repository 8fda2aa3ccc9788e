/*
 * Tests that initialize sends std::clog into a truncated file and that finalize puts its own
 * buffer back. They also check that usage prints a two-line text. With an argv, initialize returns
 * the input name, exits when there is none, and logs to the optional output file. The fixture
 * moves each test into a temporary folder for its process. TearDown calls finalize, so a failed
 * test still restores std::clog.
 */
#include "app/core/log_redirect.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Reads the whole file through its stream buffer. A file that cannot be opened gives an empty
// string.
std::string contents(const fs::path& p)
{
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs each test in a folder of its own, since the log file lands in the
// working folder.
class LogRedirect : public ::testing::Test {
protected:
    void SetUp() override
    {
        old_ = fs::current_path();
        // The process id in the name keeps test processes that run in parallel out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("palvex_log_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        fs::current_path(dir_);
    }
    void TearDown() override
    {
        // Called before leaving and removing the folder, so the log file is closed before
        // remove_all deletes it.
        palvex::app::finalize();
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    fs::path old_, dir_;
};

TEST_F(LogRedirect, LogFileIsCreatedEmptyAndTruncated)
{
    // The file is filled first, so the zero size checked below shows that initialize truncates it.
    std::ofstream("log.txt") << "old text\n";
    std::streambuf* const own = std::clog.rdbuf();
    palvex::app::initialize();
    EXPECT_NE(std::clog.rdbuf(), own);
    ASSERT_TRUE(fs::exists("log.txt"));
    EXPECT_EQ(fs::file_size("log.txt"), 0u);

    std::clog << "into the file" << std::flush;
    palvex::app::finalize();
    EXPECT_EQ(std::clog.rdbuf(), own);
    EXPECT_EQ(contents("log.txt"), "into the file");
}

TEST_F(LogRedirect, UsageText)
{
    ::testing::internal::CaptureStdout();
    palvex::app::usage();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "usage:\nMorvik.exe input_file [output_file]\n");
}

TEST_F(LogRedirect, CommandLineWithoutInputShowsUsageAndEnds)
{
    // A threadsafe death test runs the binary again in the child, so the exit happens in a fresh
    // process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    char program[] = "palvex";
    char* argv[] = {program, nullptr};
    // Exit code 0: a command line with no input file ends as a plain usage request, not as a
    // failure.
    EXPECT_EXIT(palvex::app::initialize(1, argv), ::testing::ExitedWithCode(0), "");
}

TEST_F(LogRedirect, CommandLineWithInputAndOutput)
{
    char program[] = "palvex", input[] = "series.txt", output[] = "result.log";
    std::streambuf* const own = std::clog.rdbuf();

    char* two[] = {program, input, nullptr};
    EXPECT_EQ(palvex::app::initialize(2, two), "series.txt");
    // With only an input file, std::clog keeps its own buffer and no log file is made.
    EXPECT_EQ(std::clog.rdbuf(), own);
    EXPECT_FALSE(fs::exists("result.log"));

    // The stale text must be gone afterwards, so the output file is opened truncated too.
    std::ofstream("result.log") << "stale";
    char* three[] = {program, input, output, nullptr};
    EXPECT_EQ(palvex::app::initialize(3, three), "series.txt");
    std::clog << "logged" << std::flush;
    palvex::app::finalize();
    EXPECT_EQ(std::clog.rdbuf(), own);
    EXPECT_EQ(contents("result.log"), "logged");
}

} // namespace
