#include "numerics/text/replacing_file.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<unsigned> tempCounter{0};

// The file a path names: the target of a symbolic link, else the path.
std::string resolved(const std::string& path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char buf[PATH_MAX];
    // A dangling link is written through in place, as fopen would.
    return ::realpath(path.c_str(), buf) ? std::string(buf) : path;
}

} // namespace

ReplacingFile::ReplacingFile(const std::string& path) : m_target(resolved(path))
{
    if (m_target.empty()) {
        m_error = ENOENT;
        return;
    }
    struct stat st;
    const bool exists = ::stat(m_target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        m_file = std::fopen(m_target.c_str(), "w");
        if (!m_file)
            m_error = errno;
        return;
    }
    // A rename would replace a file that may not be written.
    if (exists && ::access(m_target.c_str(), W_OK) != 0) {
        m_error = errno;
        return;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temp
            = m_target + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(tempCounter++);
        // 0666 less the umask, as for a new file made by fopen.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            m_error = errno;
            return;
        }
        m_temp = temp;
        if ((exists && ::fchmod(fd, st.st_mode & 07777) != 0)
            || (m_file = ::fdopen(fd, "w")) == nullptr) {
            m_error = errno;
            ::close(fd);
            discard();
        }
        return;
    }
    m_error = EEXIST;
}

ReplacingFile::~ReplacingFile()
{
    const int saved = errno;
    if (m_file)
        std::fclose(m_file);
    discard();
    errno = saved;
}

void ReplacingFile::discard()
{
    if (!m_temp.empty())
        ::unlink(m_temp.c_str());
    m_temp.clear();
}

bool ReplacingFile::finish()
{
    if (!m_file) {
        errno = m_error ? m_error : EBADF;
        return false;
    }
    int error = 0;
    errno = 0;
    if (std::fflush(m_file) != 0 || std::ferror(m_file))
        error = errno ? errno : EIO;
    errno = 0;
    if (std::fclose(m_file) != 0 && error == 0)
        error = errno ? errno : EIO;
    m_file = nullptr;
    if (error == 0 && !m_temp.empty() && std::rename(m_temp.c_str(), m_target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        discard();
        m_error = error;
        errno = error;
        return false;
    }
    m_temp.clear();
    return true;
}

bool replaceFile(const std::string& path, const std::string& text)
{
    ReplacingFile file(path);
    if (file.stream())
        std::fwrite(text.data(), 1, text.size(), file.stream());
    return file.finish();
}
