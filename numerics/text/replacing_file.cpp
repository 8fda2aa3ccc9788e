#include "numerics/text/replacing_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

// The stream writes through these, so that the first failure keeps its own
// reason: a later flush that has nothing left to write knows none.
struct ReplacingFile::Sink {
    int fd = -1;
    int error = 0; // the first write or close that failed

    void fail(int reason)
    {
        if (error == 0)
            error = reason != 0 ? reason : EIO;
    }

    static ssize_t write(void* cookie, const char* data, size_t size)
    {
        Sink& sink = *static_cast<Sink*>(cookie);
        size_t done = 0;
        while (done < size) {
            const ssize_t n = ::write(sink.fd, data + done, size - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                sink.fail(n < 0 ? errno : EIO);
                break;
            }
            done += size_t(n);
        }
        // Fewer bytes than asked mark the stream failed.
        return ssize_t(done);
    }
    static int seek(void* cookie, off64_t* offset, int whence)
    {
        const off_t at = ::lseek(static_cast<Sink*>(cookie)->fd, *offset, whence);
        if (at < 0)
            return -1;
        *offset = at;
        return 0;
    }
    static int close(void* cookie)
    {
        Sink& sink = *static_cast<Sink*>(cookie);
        const int fd = sink.fd;
        sink.fd = -1;
        if (::close(fd) != 0) {
            sink.fail(errno);
            return -1;
        }
        return 0;
    }
};

namespace {

namespace fs = std::filesystem;

// Links followed before the system gives up with ELOOP.
constexpr int kMaxLinks = 40;

std::atomic<std::uint32_t> tempCounter{0};

// A hidden name of fixed length, drawn from the process and a counter.
std::string tempName()
{
    std::uint32_t n = std::uint32_t(::getpid()) * 0x9E3779B1u + tempCounter++ * 0x85EBCA77u;
    n ^= n >> 15;
    char name[16];
    std::snprintf(name, sizeof name, ".pvx%08x", unsigned(n));
    return name;
}

// The folder that holds path: its parent, or "." for a bare name.
std::string folderOf(const std::string& path)
{
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// Follows path's symbolic links as opening it would: target is the file
// they end at, which need not exist. 0, or why they cannot be followed
// (ELOOP for a loop).
int followLinks(const std::string& path, std::string& target)
{
    std::string at = path;
    for (int links = 0;; ++links) {
        struct stat st;
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = at;
            return 0;
        }
        if (links == kMaxLinks)
            return ELOOP;
        std::string to(PATH_MAX, '\0');
        const ssize_t n = ::readlink(at.c_str(), &to[0], to.size());
        if (n < 0)
            return errno;
        if (n >= PATH_MAX)
            return ENAMETOOLONG;
        to.resize(std::size_t(n));
        at = fs::path(to).is_absolute() ? to : (fs::path(at).parent_path() / to).string();
    }
}

using Attributes = std::vector<std::pair<std::string, std::string>>;

// The extended attributes, names with values, through list and get (the
// descriptor's or the path's calls). False when they cannot be read; a file
// system without them gives none.
template <class List, class Get> bool readAttributes(List list, Get get, Attributes& out)
{
    out.clear();
    ssize_t size = list(nullptr, 0);
    if (size < 0)
        return errno == ENOTSUP;
    std::string names(std::size_t(size), '\0');
    size = list(&names[0], names.size());
    if (size < 0)
        return false;
    names.resize(std::size_t(size));
    for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
        const std::string name = names.c_str() + at;
        ssize_t length = get(name.c_str(), nullptr, 0);
        if (length < 0)
            return false;
        std::string value(std::size_t(length), '\0');
        length = get(name.c_str(), &value[0], value.size());
        if (length < 0)
            return false;
        value.resize(std::size_t(length));
        out.emplace_back(name, value);
    }
    std::sort(out.begin(), out.end());
    return true;
}

// Whether the new file (fd) is the old one's own: its owner, its group and
// its extended attributes.
bool sameIdentity(int fd, const struct stat& old, const std::string& oldPath)
{
    struct stat made;
    if (::fstat(fd, &made) != 0 || made.st_uid != old.st_uid || made.st_gid != old.st_gid)
        return false;
    Attributes mine, theirs;
    return readAttributes(
               [fd](char* b, size_t n) { return ::flistxattr(fd, b, n); },
               [fd](const char* name, void* b, size_t n) { return ::fgetxattr(fd, name, b, n); },
               mine)
        && readAttributes(
               [&oldPath](char* b, size_t n) { return ::listxattr(oldPath.c_str(), b, n); },
               [&oldPath](const char* name, void* b, size_t n) {
                   return ::getxattr(oldPath.c_str(), name, b, n);
               },
               theirs)
        && mine == theirs;
}

// After a rename, so that the new name survives a crash too. A folder that
// cannot be opened or synced leaves the file in place all the same.
void syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool isRegular(int fd)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

ReplacingFile::ReplacingFile(const std::string& path) : m_path(path)
{
    if (path.empty()) {
        m_error = ENOENT;
        return;
    }
    if ((m_error = followLinks(path, m_target)) != 0)
        return;
    struct stat old;
    const bool exists = ::stat(m_target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) {
        m_error = errno;
        return;
    }
    if (exists && !S_ISREG(old.st_mode)) {
        openInPlace();
        return;
    }
    // A rename would replace a file that may not be written.
    if (exists && ::faccessat(AT_FDCWD, m_target.c_str(), W_OK, AT_EACCESS) != 0) {
        m_error = errno;
        return;
    }
    // A new file would leave the other names with the old text.
    if (exists && old.st_nlink > 1) {
        openInPlace();
        return;
    }
    const fs::path folder = folderOf(m_target);
    int fd = -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_temp = (folder / tempName()).string();
        // 0666 less the umask, as for a new file made by fopen.
        fd = ::open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int reason = errno;
        m_temp.clear();
        // The folder takes no new file, but the file itself may be written.
        if (reason == EACCES || reason == EPERM)
            openInPlace();
        else
            m_error = reason;
        return;
    }
    if (exists) {
        if (::fchmod(fd, old.st_mode & 01777) != 0) {
            m_error = errno;
            ::close(fd);
            discard();
            return;
        }
        if (!sameIdentity(fd, old, m_target)) {
            ::close(fd);
            discard();
            openInPlace();
            return;
        }
    }
    open(fd);
    if (!m_file)
        discard();
}

ReplacingFile::~ReplacingFile()
{
    const int saved = errno;
    if (m_file)
        std::fclose(m_file);
    discard();
    errno = saved;
}

void ReplacingFile::open(int fd)
{
    m_sink = std::make_unique<Sink>();
    m_sink->fd = fd;
    m_file = ::fopencookie(m_sink.get(), "w", {nullptr, &Sink::write, &Sink::seek, &Sink::close});
    if (!m_file) {
        m_error = errno;
        ::close(fd);
        return;
    }
    m_opened = true;
}

void ReplacingFile::openInPlace()
{
    const int fd = ::open(m_target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        m_error = errno;
        return;
    }
    open(fd);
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
    if (std::fflush(m_file) != 0 || std::ferror(m_file))
        error = m_sink->error ? m_sink->error : EIO;
    // On the disk before the rename; a file system without syncs has none to
    // fail.
    if (error == 0 && isRegular(m_sink->fd) && ::fsync(m_sink->fd) != 0 && errno != EINVAL
        && errno != ENOTSUP)
        error = errno;
    errno = 0;
    if (std::fclose(m_file) != 0 && error == 0)
        error = m_sink->error ? m_sink->error : errno ? errno : EIO;
    m_file = nullptr;
    if (error == 0 && !m_temp.empty()) {
        if (std::rename(m_temp.c_str(), m_target.c_str()) != 0)
            error = errno;
        else
            syncFolder(folderOf(m_target));
    }
    if (error != 0) {
        discard();
        m_error = error;
        errno = error;
        return false;
    }
    m_temp.clear();
    return true;
}

bool replaceFile(const std::string& path, const std::string& text, WriteFailure* failure)
{
    ReplacingFile file(path);
    if (file.stream())
        std::fwrite(text.data(), 1, text.size(), file.stream());
    if (file.finish())
        return true;
    const int reason = errno;
    if (failure)
        *failure = file.failure();
    errno = reason;
    return false;
}
