#include "forecasting/models/file_predictor.h"

#include "forecasting/models/process_tree.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <istream>
#include <locale>
#include <stdexcept>
#include <streambuf>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace norva {
namespace data {

namespace {

std::string make_data_file(const std::string& folder)
{
    const std::filesystem::path dir
        = folder.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(folder);
    std::string name = (dir / "palvex_data_XXXXXX").string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        throw std::runtime_error("Cannot create the data file.");
    ::close(fd);
    return name;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) { }
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// A spawn object (file actions, attributes) made and destroyed with its
// pair of calls.
template <class T, int (*Init)(T*), int (*Destroy)(T*)> class SpawnObject {
public:
    SpawnObject() { Init(&object_); }
    ~SpawnObject() { Destroy(&object_); }
    SpawnObject(const SpawnObject&) = delete;
    SpawnObject& operator=(const SpawnObject&) = delete;
    T* get() { return &object_; }

private:
    T object_;
};

using SpawnActions = SpawnObject<posix_spawn_file_actions_t, ::posix_spawn_file_actions_init,
                                 ::posix_spawn_file_actions_destroy>;
using SpawnAttributes
    = SpawnObject<posix_spawnattr_t, ::posix_spawnattr_init, ::posix_spawnattr_destroy>;

// The most bytes of output read for the forecasts: far beyond 1000 numbers
// written in full precision.
constexpr std::size_t kMaxOutputBytes = 1 << 20;

// The read end of the program's standard output as a stream buffer that
// hands out at most a given number of bytes. It tells whether the output
// ended within them, whether it went on past them, and whether a read
// failed.
class PipeBuffer : public std::streambuf {
public:
    PipeBuffer(int fd, std::size_t limit) : fd_(fd), left_(limit) { }

    bool ended() const { return ended_; }
    bool overflowed() const { return overflowed_; }
    bool failed() const { return failed_; }

    // Reads on and drops what follows, within what is left of the bound and
    // until deadline. Returns whether the output ended within them (ended()
    // is then true); a read that fails while dropping leaves it unended.
    bool drain(std::chrono::steady_clock::time_point deadline)
    {
        setg(buffer_, buffer_, buffer_);
        while (!ended_) {
            const auto now = std::chrono::steady_clock::now();
            if (now >= deadline)
                return false;
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
            pollfd ready{fd_, POLLIN, 0};
            const int events = ::poll(&ready, 1, int(wait.count()));
            if (events < 0 && errno != EINTR)
                return false;
            if (events <= 0)
                continue;
            // With the bound reached, one more byte tells whether output goes on.
            const std::size_t want = left_ > 0 ? std::min(sizeof buffer_, left_) : 1;
            const ssize_t n = ::read(fd_, buffer_, want);
            if (n < 0 && errno != EINTR)
                return false;
            if (n == 0)
                ended_ = true;
            else if (n > 0 && left_ == 0)
                return false;
            else if (n > 0)
                left_ -= static_cast<std::size_t>(n);
        }
        return true;
    }

protected:
    int_type underflow() override
    {
        if (ended_ || failed_ || overflowed_)
            return traits_type::eof();
        // With the bound reached, one more byte tells whether output goes on.
        char more = 0;
        char* into = left_ > 0 ? buffer_ : &more;
        const std::size_t want = left_ > 0 ? std::min(sizeof buffer_, left_) : 1;
        ssize_t n = 0;
        do
            n = ::read(fd_, into, want);
        while (n < 0 && errno == EINTR);
        if (n < 0) {
            failed_ = true;
            return traits_type::eof();
        }
        if (n == 0) {
            ended_ = true;
            return traits_type::eof();
        }
        if (left_ == 0) {
            overflowed_ = true;
            return traits_type::eof();
        }
        left_ -= static_cast<std::size_t>(n);
        setg(buffer_, buffer_, buffer_ + n);
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    int fd_;
    std::size_t left_;
    char buffer_[4096];
    bool ended_ = false;
    bool overflowed_ = false;
    bool failed_ = false;
};

// How long a program asked to end may take before it is killed.
constexpr std::chrono::milliseconds kEndGrace(500);

// How long the output is read on and dropped once reading the forecasts
// has stopped before its end, for a program to end by itself.
constexpr std::chrono::milliseconds kDrainTime(500);

// Waits for pid and returns its wait status, or -1 when the wait failed.
int wait_for(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) != pid)
        if (errno != EINTR)
            return -1;
    return status;
}

// Whether pid has ended, without reaping it: until it is reaped its number
// stays its own, and the processes it started are still its children.
bool has_ended(pid_t pid)
{
    for (;;) {
        siginfo_t info{};
        if (::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0)
            return info.si_pid == pid;
        if (errno != EINTR)
            return true; // nothing left to wait for
    }
}

// A started program and the read end of its output. Whichever way it is
// left, the read end is closed and the program waited for, so that none
// is left behind.
class Child {
public:
    Child(pid_t pid, FileDescriptor& output) : pid_(pid), output_(output) { }
    ~Child()
    {
        if (pid_ > 0)
            end();
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Whether the program has ended by deadline, without reaping it.
    bool endsBy(std::chrono::steady_clock::time_point deadline) const
    {
        while (!has_ended(pid_)) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // For a program whose output was read to its end: closes the read end
    // and waits until the program ends by itself. Returns the wait status
    // (-1 when the wait failed).
    int wait()
    {
        output_.reset();
        const int status = wait_for(pid_);
        pid_ = -1;
        return status;
    }

    // For a program whose output is no longer read: asks the program and
    // the processes it started to end, kills them when the program is
    // still there after a short grace (and what it started meanwhile), and
    // then reaps it. What it started is found before the read end is
    // closed, while those are still its children: a wrapper script that
    // writes ends at the closed pipe at once, and its own programs would
    // then write on under another parent. The program's status tells
    // nothing here: it may ignore the closed pipe and fail at its next
    // write, or write on.
    void end() noexcept
    {
        ProcessTree tree(pid_);
        tree.find();
        output_.reset();
        tree.signal(SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + kEndGrace;
        while (!has_ended(pid_) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Those started meanwhile, by a program that is still there.
        tree.find();
        tree.signal(SIGKILL);
        wait_for(pid_);
        pid_ = -1;
    }

private:
    pid_t pid_;
    FileDescriptor& output_;
};

// Runs args[0] found through PATH with the argument vector args, no shell
// between, and reads its standard output into forecasts as the series
// reader reads numbers, but no more than kMaxOutputBytes of it.
void read_program_output(const std::vector<std::string>& args, Serie& forecasts)
{
    const std::runtime_error cannotStart("Cannot start the external program.");
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw cannotStart;
    FileDescriptor readEnd(fds[0]);
    FileDescriptor writeEnd(fds[1]);

    SpawnActions actions;
    if (::posix_spawn_file_actions_adddup2(actions.get(), writeEnd.get(), STDOUT_FILENO) != 0)
        throw cannotStart;
    // The program starts with no signal blocked and SIGPIPE at its
    // default, whatever this process blocks or ignores, so that a closed
    // pipe and the request to end reach it.
    SpawnAttributes attributes;
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    if (::posix_spawnattr_setsigmask(attributes.get(), &none) != 0
        || ::posix_spawnattr_setsigdefault(attributes.get(), &defaults) != 0
        || ::posix_spawnattr_setflags(attributes.get(),
                                      POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF)
            != 0)
        throw cannotStart;
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    if (::posix_spawnp(&pid, argv[0], actions.get(), attributes.get(), argv.data(), environ) != 0)
        throw cannotStart;
    Child child(pid, readEnd);
    writeEnd.reset();

    PipeBuffer buffer(readEnd.get(), kMaxOutputBytes);
    std::istream in(&buffer);
    in.imbue(std::locale::classic());
    in >> forecasts;
    // Reading stopped before the output's end at enough numbers or at a
    // word that is not one: the rest is read and dropped for a short time,
    // so that a program that then ends by itself, a failure included, is
    // judged as one read to its end. One whose output ends then but which
    // runs on is not waited for past that time: it is ended, and what was
    // read stands.
    if (!buffer.ended() && !buffer.overflowed() && !buffer.failed()) {
        const auto deadline = std::chrono::steady_clock::now() + kDrainTime;
        if (buffer.drain(deadline) && !child.endsBy(deadline)) {
            child.end();
            return;
        }
    }
    if (!buffer.ended()) {
        // Still writing or holding its output open (or the byte bound, a
        // failed read): the program is ended, and what was read stands.
        child.end();
        if (buffer.overflowed())
            throw std::runtime_error("The external program wrote more than "
                                     + std::to_string(kMaxOutputBytes) + " bytes of forecasts.");
        if (buffer.failed())
            throw std::runtime_error("Cannot read the external program's output.");
        return;
    }
    const int status = child.wait();
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("The external program failed.");
}

} // namespace

FilePredictor::FilePredictor(const std::string& program, const std::string& folder)
    : program(program), dataFile(make_data_file(folder))
{
}

FilePredictor::~FilePredictor() { std::remove(dataFile.c_str()); }

std::string FilePredictor::getCmdLine() { return "\"" + program + " " + dataFile + "\""; }

std::vector<std::string> FilePredictor::arguments() { return {program, dataFile}; }

void FilePredictor::saveData(std::ostream& os) { os << setw(1, 1) << values; }

void FilePredictor::saveValues()
{
    std::ofstream os(dataFile, std::ios::out | std::ios::trunc);
    os.imbue(std::locale::classic());
    os.precision(30);
    saveData(os);
    os.close();
    if (!os)
        throw std::runtime_error("Cannot write the data file.");
}

void FilePredictor::getReady()
{
    saveValues();
    read_program_output(arguments(), forecasts);
}

double FilePredictor::doPredict(unsigned h)
{
    if (forecasts.size() == 0)
        throw std::out_of_range("The external program gave no forecasts.");
    return forecasts.getValue(h);
}

} // namespace data
} // namespace norva
