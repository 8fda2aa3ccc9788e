#include "forecasting/models/file_predictor.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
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

class SpawnActions {
public:
    SpawnActions() { ::posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { ::posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// Waits for the child; true when it exited with status 0.
bool wait_success(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs args[0] found through PATH with the argument vector args, no shell
// between, and returns everything it wrote to its standard output.
std::string run_program(const std::vector<std::string>& args)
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
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    if (::posix_spawnp(&pid, argv[0], actions.get(), nullptr, argv.data(), environ) != 0)
        throw cannotStart;
    writeEnd.reset();

    std::string output;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(readEnd.get(), buffer, sizeof buffer);
        if (n > 0)
            output.append(buffer, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    readEnd.reset();
    if (!wait_success(pid))
        throw std::runtime_error("The external program failed.");
    return output;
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
    std::istringstream in(run_program(arguments()));
    in.imbue(std::locale::classic());
    in >> forecasts;
}

double FilePredictor::doPredict(unsigned h) { return forecasts.getValue(h); }

} // namespace data
} // namespace norva
