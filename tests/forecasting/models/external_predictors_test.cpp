#include "forecasting/models/ext_rule_predictor.h"
#include "forecasting/models/file_predictor.h"
#include "model_stubs.h"

#include <gtest/gtest.h>

#include "support/scratch_dir.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>

using namespace norva::data;

namespace {

const std::string forecaster = PALVEX_TEST_DATA "/external/forecaster.sh";

std::string file_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

template <class E, class F> std::string thrown(F f)
{
    try {
        f();
    } catch (E const& e) {
        return e.what();
    }
    return "nothing thrown";
}

// Trains p; a failure is reported with its text.
bool trains(Predictor& p)
{
    try {
        p.checkReady();
        return true;
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
        return false;
    }
}

TEST(ExternalPredictorTest, CommandLineQuotesProgramAndDataFile)
{
    FilePredictor plain("fc");
    ExtRulePredictor rules("fc", 3);
    EXPECT_EQ(plain.getCmdLine(), "\"fc " + plain.getDataFile() + "\"");
    EXPECT_EQ(rules.getCmdLine(), "\"fc " + rules.getDataFile() + "\" 8");
    EXPECT_EQ(std::filesystem::path(plain.getDataFile()).parent_path(),
              std::filesystem::temp_directory_path());
    EXPECT_NE(plain.getDataFile(), rules.getDataFile());
}

TEST(ExternalPredictorTest, DataFileLayouts)
{
    FilePredictor plain("true");
    plain.setValues(make_vector({1.5, -2, 0.1}));
    plain.checkReady();
    EXPECT_EQ(file_text(plain.getDataFile()), "1.5\n-2\n0.100000000000000005551115123126\n");

    ExtRulePredictor rules("true", 2);
    rules.setValues(make_vector({1, 2, 3, 4}));
    rules.checkReady();
    EXPECT_EQ(file_text(rules.getDataFile()), "3\n1 2 3\n2 3 4\n");
}

// cat prints the data file back: the forecasts are the known values, to
// the last bit, and new values train again.
TEST(ExternalPredictorTest, ThirtyDigitsCarryEveryValueExactly)
{
    FilePredictor echo("cat");
    const double values[] = {0.1, -1e300, 2.0 / 3.0, 5e-324};
    echo.setValues(make_vector({values[0], values[1], values[2], values[3]}));
    for (unsigned h = 0; h < 4; ++h)
        EXPECT_EQ(echo.predict(h), values[h]) << h;
    echo.setValues(make_vector({7}));
    EXPECT_EQ(echo.predict(0), 7);
    EXPECT_EQ(thrown<std::out_of_range>([&] { echo.predict(1); }), "Index 1 out of range <0, 0>");
}

// The program prints "1.5 2.5 x 3.5": reading stops at the word. The data
// folder's name holds a blank, quotes and ';', which a shell would split or
// act on; the program still gets the one path it needs.
TEST(ExternalPredictorTest, ScriptOutputGivesTwoForecastsWhateverTheDataPath)
{
    testsupport::ScratchDir dir("external");
    const std::filesystem::path odd = dir.path() / "it's a \"data\"; touch injected";
    std::filesystem::create_directories(odd);
    for (const std::string& folder : {std::string(), odd.string()}) {
        std::unique_ptr<FilePredictor> models[]
            = {std::make_unique<FilePredictor>(forecaster, folder),
               std::make_unique<ExtRulePredictor>(forecaster, 2, folder)};
        for (auto& p : models) {
            p->setValues(make_vector({1, 2, 3, 4}));
            EXPECT_EQ(p->predict(0), 1.5) << p->getCmdLine();
            EXPECT_EQ(p->predict(1), 2.5);
            EXPECT_EQ((*p)[5], 2.5);
            EXPECT_EQ(thrown<std::out_of_range>([&] { p->predict(2); }),
                      "Index 2 out of range <0, 1>");
            if (!folder.empty()) {
                EXPECT_EQ(std::filesystem::path(p->getDataFile()).parent_path(), odd);
            }
        }
    }
    EXPECT_FALSE(std::filesystem::exists("injected"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "injected"));
}

// A program that writes no number and exits with status 0 trains, and
// every forecast says that it gave none: true writes nothing, echo writes
// the data file's path, a word.
TEST(ExternalPredictorTest, ProgramWithoutNumbersGivesNoForecasts)
{
    for (const char* program : {"true", "echo"}) {
        FilePredictor p(program);
        p.setValues(make_vector({1, 2}));
        EXPECT_TRUE(trains(p)) << program;
        for (unsigned h : {0u, 1u})
            EXPECT_EQ(thrown<std::out_of_range>([&] { p.predict(h); }),
                      "The external program gave no forecasts.")
                << program;
    }
}

TEST(ExternalPredictorTest, DataFileIsGoneAfterDestruction)
{
    std::string path;
    {
        FilePredictor p(forecaster);
        path = p.getDataFile();
        p.setValues(make_vector({1, 2}));
        p.checkReady();
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ExternalPredictorTest, FailuresThrowAndLeaveTheModelUntrained)
{
    struct Case {
        const char* program;
        const char* message;
    };
    const Case cases[] = {
        {"false", "The external program failed."},
        {"palvex-no-such-program", "Cannot start the external program."},
        {PALVEX_TEST_DATA "/external", "Cannot start the external program."},
    };
    for (const Case& c : cases) {
        FilePredictor p(c.program);
        p.setValues(make_vector({1, 2, 3}));
        EXPECT_EQ(thrown<std::runtime_error>([&] { p.predict(0); }), c.message) << c.program;
        EXPECT_EQ(thrown<std::runtime_error>([&] { p.predict(0); }), c.message) << "again";
    }
    // The rule learner's script refuses an argument vector it does not know.
    ExtRulePredictor rules(forecaster, 1);
    rules.setValues(make_vector({1}));
    EXPECT_EQ(thrown<std::logic_error>([&] { rules.predict(0); }), "No data to return.");
    rules.setValues(make_vector({1, 2}));
    EXPECT_EQ(rules.predict(0), 1.5);
}

TEST(ExternalPredictorTest, DataFileThatCannotBeMadeOrWrittenThrows)
{
    testsupport::ScratchDir dir("external_gone");
    EXPECT_EQ(thrown<std::runtime_error>(
                  [&] { FilePredictor p(forecaster, (dir.path() / "missing").string()); }),
              "Cannot create the data file.");

    const std::filesystem::path folder = dir.path() / "removed";
    std::filesystem::create_directories(folder);
    FilePredictor p(forecaster, folder.string());
    std::filesystem::remove_all(folder);
    p.setValues(make_vector({1, 2}));
    EXPECT_EQ(thrown<std::runtime_error>([&] { p.predict(0); }), "Cannot write the data file.");
}

// The peak resident memory of this process so far, in KiB.
long peak_kib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Whether a child of this process is left unwaited for (a zombie, or one
// still running).
bool child_left()
{
    int status = 0;
    return ::waitpid(-1, &status, WNOHANG) != -1 || errno != ECHILD;
}

// Programs that write without end, or far more than is read: reading stops
// after 1000 numbers, at the first word that is not a number, or, for one
// word that never ends, at the read bound, which throws. Closing the pipe
// then ends the program, and it is waited for.
TEST(ExternalPredictorTest, OutputIsReadOnlyAsFarAsItsForecasts)
{
    struct Case {
        const char* script;
        unsigned forecasts;
        double first, last;
        const char* failure;
    };
    const Case cases[] = {
        {"endless.sh", 1000, 1, 1, nullptr},
        {"huge.sh", 2, 7, 8, nullptr},
        {"one_word.sh", 0, 0, 0,
         "The external program wrote more than 1048576 bytes of forecasts."},
    };
    for (const Case& c : cases) {
        const long before = peak_kib();
        FilePredictor p(std::string(PALVEX_TEST_DATA "/external/") + c.script);
        p.setValues(make_vector({1, 2, 3}));
        if (c.failure) {
            EXPECT_EQ(thrown<std::runtime_error>([&] { p.predict(0); }), c.failure) << c.script;
        } else {
            EXPECT_EQ(p.predict(0), c.first) << c.script;
            EXPECT_EQ(p.predict(c.forecasts - 1), c.last) << c.script;
            EXPECT_THROW(p.predict(c.forecasts), std::out_of_range) << c.script;
        }
        EXPECT_FALSE(child_left()) << c.script;
        EXPECT_LT(peak_kib() - before, 64 * 1024) << c.script;
    }
}

// Whether the process pid has ended: gone, or a zombie that its new parent
// has yet to reap.
bool process_ended(const std::string& pid)
{
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string text;
    if (!std::getline(stat, text))
        return true;
    const std::size_t name = text.rfind(')');
    return name != std::string::npos && text.compare(name, 4, ") Z ") == 0;
}

// Whether the process whose number the file holds ends within five
// seconds; one that does not is killed here.
::testing::AssertionResult process_in_file_ends(const std::string& path)
{
    std::string pid = file_text(path);
    pid.erase(pid.find_last_not_of("\n") + 1);
    if (pid.empty())
        return ::testing::AssertionFailure() << "no process number in " << path;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!process_ended(pid) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (process_ended(pid))
        return ::testing::AssertionSuccess();
    ::kill(std::stoi(pid), SIGKILL);
    return ::testing::AssertionFailure() << "process " << pid << " still runs";
}

// Programs that outlive the reading: one that ignores the closed pipe
// and fails at its next write (as a Python program does), or writes on
// without end, or ignores the request to end as well, or writes while a
// program of its own writes on. Once reading has stopped, what was read
// stands; the program and what it started are ended, and it is waited for.
// A program that ends by itself within the short time its output is read
// on was read to its end: one that fails then fails the training, whatever
// it wrote first; one whose output ends then but which runs on is ended
// once that time is up. The data file holds the values that the row gives.
TEST(ExternalPredictorTest, ProgramThatOutlivesTheReadingIsEndedAndItsForecastsStand)
{
    struct Case {
        const char* script;
        std::vector<double> values;
        unsigned forecasts;
        double first, last;
        const char* failure;
        // The script leaves the number of a process it started in
        // "<data file>.writer".
        bool writer;
    };
    const char* failed = "The external program failed.";
    const Case cases[] = {
        {"numbers_then_fails.sh", {1, 2, 3}, 1000, 0, 999, nullptr, false},
        {"word_then_fails.sh", {1, 2, 3}, 3, 1.5, 3.5, nullptr, false},
        {"writes_on.sh", {1, 2, 3}, 1000, 1.5, 1.5, nullptr, false},
        {"writes_on_past_term.sh", {1, 2, 3}, 1000, 1.5, 1.5, nullptr, false},
        {"writes_while_its_child_writes.sh", {1, 2, 3}, 1000, 1.5, 1.5, nullptr, true},
        {"counts_then_exits.sh", {1200, 0}, 1000, 1, 1000, nullptr, false},
        {"closes_its_output_and_runs_on.sh", {1, 2, 3}, 1000, 1, 1000, nullptr, false},
        {"fails_after_a_word.sh", {1, 2, 3}, 0, 0, 0, failed, false},
        {"fails_with_a_message.sh", {1, 2, 3}, 0, 0, 0, failed, false},
        {"counts_then_exits.sh", {1000, 1}, 0, 0, 0, failed, false},
        {"counts_then_exits.sh", {1200, 3}, 0, 0, 0, failed, false},
    };
    testsupport::ScratchDir dir("outliving");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.script) + ", first value " + std::to_string(int(c.values[0])));
        const auto start = std::chrono::steady_clock::now();
        FilePredictor p(std::string(PALVEX_TEST_DATA "/external/") + c.script, dir.path().string());
        p.setValues(make_vector(c.values));
        if (c.failure) {
            for (int attempt = 0; attempt < 2; ++attempt)
                EXPECT_EQ(thrown<std::exception>([&] { p.predict(0); }), c.failure);
            EXPECT_FALSE(child_left());
            continue;
        }
        const bool trained = trains(p);
        EXPECT_FALSE(child_left());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took.count(), 5);
        if (c.writer) {
            EXPECT_TRUE(process_in_file_ends(p.getDataFile() + ".writer"));
        }
        if (trained) {
            EXPECT_EQ(p.predict(0), c.first);
            EXPECT_EQ(p.predict(c.forecasts - 1), c.last);
            EXPECT_THROW(p.predict(c.forecasts), std::out_of_range);
        }
    }
}

// The program stays in this process's group, so that what reaches the
// group from the terminal (Ctrl-C, a hangup) reaches it too, and it may use
// the terminal as this process may.
TEST(ExternalPredictorTest, ProgramRunsInTheCallersProcessGroup)
{
    FilePredictor p(PALVEX_TEST_DATA "/external/process_group.sh");
    p.setValues(make_vector({1}));
    ASSERT_TRUE(trains(p));
    EXPECT_EQ(p.predict(0), double(::getpgrp()));
}

// What the program started is ended with it: a script whose output comes
// from a program of its own that writes on without end.
TEST(ExternalPredictorTest, ProgramsThatTheProgramStartedAreEndedWithIt)
{
    testsupport::ScratchDir dir("writer");
    std::string writer;
    {
        FilePredictor p(PALVEX_TEST_DATA "/external/starts_a_writer.sh", dir.path().string());
        p.setValues(make_vector({1, 2, 3}));
        ASSERT_TRUE(trains(p));
        EXPECT_EQ(p.predict(999), 1.5);
        writer = p.getDataFile() + ".writer";
    }
    EXPECT_TRUE(process_in_file_ends(writer));
}

// The program starts with no signal blocked and SIGPIPE at its default,
// whatever this process blocks or ignores; the script prints its blocked
// mask and whether it ignores SIGPIPE. With SIGPIPE blocked here, yes still
// ends at the closed pipe.
TEST(ExternalPredictorTest, ProgramStartsWithNoSignalBlockedAndSigpipeAtItsDefault)
{
    struct Case {
        bool block, ignore;
    };
    const Case cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.block ? "blocked" : "not blocked") + ", "
                     + (c.ignore ? "ignored" : "not ignored"));
        sigset_t blocked, before;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGPIPE);
        sigaddset(&blocked, SIGTERM);
        pthread_sigmask(c.block ? SIG_BLOCK : SIG_UNBLOCK, &blocked, &before);
        const auto handler = std::signal(SIGPIPE, c.ignore ? SIG_IGN : SIG_DFL);

        FilePredictor state(PALVEX_TEST_DATA "/external/signal_state.sh");
        state.setValues(make_vector({1}));
        FilePredictor endless(PALVEX_TEST_DATA "/external/endless.sh");
        endless.setValues(make_vector({1}));
        const bool stateRead = trains(state);
        const bool endlessRead = trains(endless);

        std::signal(SIGPIPE, handler);
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        if (stateRead) {
            EXPECT_EQ(state.predict(0), 0) << "the blocked mask";
            EXPECT_EQ(state.predict(1), 0) << "SIGPIPE ignored";
        }
        if (endlessRead) {
            EXPECT_EQ(endless.predict(999), 1);
        }
        EXPECT_FALSE(child_left());
    }
}

} // namespace
