#include "numerics/text/replacing_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

// The stream writes into memory; finish() writes the text out.
struct ReplacingFile::Sink {
    std::string text;
    bool failed = false; // memory ran out

    static ssize_t write(void* cookie, const char* data, size_t size)
    {
        Sink& sink = *static_cast<Sink*>(cookie);
        try {
            sink.text.append(data, size);
        } catch (const std::bad_alloc&) {
            sink.failed = true;
            errno = ENOMEM;
            return 0; // fewer bytes than asked mark the stream failed
        }
        return ssize_t(size);
    }
    // Only the place at the end, where the stream stands, is known: ftell
    // asks for it.
    static int seek(void* cookie, off64_t* offset, int whence)
    {
        const off64_t end = off64_t(static_cast<Sink*>(cookie)->text.size());
        const off64_t at = whence == SEEK_SET ? *offset : end + *offset;
        if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) {
            errno = EINVAL;
            return -1;
        }
        if (at != end) {
            errno = ESPIPE;
            return -1;
        }
        *offset = at;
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

// Follows path's symbolic links as opening it would: target is the name
// they end at, which need not exist. Each relative link is read in the real
// folder of the link that holds it, so the way stays as long as the folders
// are deep. throughProc is set when a link on the way lies under /proc (a
// descriptor's name such as /dev/stdout): its text names the file that the
// descriptor holds open, which a new file would not replace for the holder.
// 0, or why the links cannot be followed (ELOOP for a loop, ENAMETOOLONG).
int followLinks(const std::string& path, std::string& target, bool& throughProc)
{
    throughProc = false;
    std::string at = path;
    for (int links = 0;; ++links) {
        struct stat st;
        const bool found = ::lstat(at.c_str(), &st) == 0;
        if (!found && errno != ENOENT)
            return errno;
        if (!found || !S_ISLNK(st.st_mode)) {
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
        char* real = ::realpath(folderOf(at).c_str(), nullptr);
        if (!real)
            return errno;
        const std::string folder = real;
        std::free(real);
        if (folder == "/proc" || folder.compare(0, 6, "/proc/") == 0)
            throughProc = true;
        at = fs::path(to).is_absolute() ? to : (fs::path(folder) / to).string();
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

// Whether the folder lets a file be renamed over another: an append-only
// folder takes new files but lets none be replaced or removed. A file
// system that keeps no such flags has none set.
bool folderIsAppendOnly(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    const bool appendOnly = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_APPEND_FL);
    ::close(fd);
    return appendOnly;
}

// The whole text into fd; 0, or the reason of the write that failed.
int writeAll(int fd, const std::string& text)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        done += std::size_t(n);
    }
    return 0;
}

// Syncs fd when it is a regular file (a device or a pipe has nothing to
// sync); 0, or the reason. A file system without syncs has none to fail.
int syncFile(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    return ::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP ? errno : 0;
}

} // namespace

void ReplacingFile::fail(int reason)
{
    m_error = reason != 0 ? reason : EIO;
    errno = m_error;
}

ReplacingFile::ReplacingFile(const std::string& path) : m_path(path)
{
    if (const int reason = openFile()) {
        discard();
        fail(reason);
        return;
    }
    makeStream();
}

int ReplacingFile::openFile()
{
    if (m_path.empty())
        return ENOENT;
    struct stat old;
    const bool exists = ::stat(m_path.c_str(), &old) == 0;
    // A loop, a folder that may not be searched, a name that is no folder:
    // opening the name gives the system's own answer. A device or a pipe is
    // written through the name itself.
    if ((!exists && errno != ENOENT) || (exists && !S_ISREG(old.st_mode)))
        return openInPlace();
    // A name that ends in a slash names a folder: the system's answer.
    if (m_path.back() == '/')
        return openInPlace();
    bool throughProc = false;
    const int reason = followLinks(m_path, m_target, throughProc);
    // Where the links lead through a descriptor's name, where their way is
    // longer than one name may be, and for a file that has no name left
    // (deleted, still open), the system follows them as it opens the name.
    if (throughProc || reason == ENAMETOOLONG || (exists && old.st_nlink == 0))
        return openInPlace();
    if (reason != 0)
        return reason;
    // Links to a name that ends in a slash: the system's answer too.
    if (m_target.back() == '/')
        return openInPlace();
    // A rename would replace a file that may not be written.
    if (exists && ::faccessat(AT_FDCWD, m_target.c_str(), W_OK, AT_EACCESS) != 0)
        return errno;
    const std::string folder = folderOf(m_target);
    // A new file would leave the other names with the old text; an
    // append-only folder lets no file be renamed over another, nor the
    // temporary file be removed.
    if ((exists && old.st_nlink > 1) || folderIsAppendOnly(folder))
        return openInPlace();
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_temp = (fs::path(folder) / tempName()).string();
        // 0666 less the umask, as for a new file made by fopen.
        m_fd = ::open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        const int made = errno;
        m_temp.clear();
        // The folder takes no new file (or none of that long a name), but
        // the file itself may be written.
        if (made == EACCES || made == EPERM || made == ENAMETOOLONG)
            return openInPlace();
        return made;
    }
    if (exists) {
        if (::fchmod(m_fd, old.st_mode & 01777) != 0)
            return errno;
        if (!sameIdentity(m_fd, old, m_target)) {
            discard();
            return openInPlace();
        }
    }
    return 0;
}

ReplacingFile::~ReplacingFile()
{
    const int saved = errno;
    if (m_file)
        std::fclose(m_file);
    discard();
    errno = saved;
}

void ReplacingFile::makeStream()
{
    m_sink = std::make_unique<Sink>();
    m_file = ::fopencookie(m_sink.get(), "w", {nullptr, &Sink::write, &Sink::seek, nullptr});
    if (!m_file) {
        const int reason = errno;
        discard();
        fail(reason);
        return;
    }
    m_opened = true;
}

int ReplacingFile::openInPlace()
{
    // Through the caller's name, whose links the system follows as fopen
    // does. Neither emptied nor made here: a writer that is not finished
    // leaves the file as it was, or absent; a file not there yet is made by
    // writeInPlace.
    m_fd = ::open(m_path.c_str(), O_WRONLY | O_CLOEXEC);
    return m_fd < 0 && errno != ENOENT ? errno : 0;
}

void ReplacingFile::discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temp.empty())
        ::unlink(m_temp.c_str());
    m_temp.clear();
}

int ReplacingFile::writeInPlace()
{
    if (m_fd < 0) {
        m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd < 0) {
            m_opened = false;
            return errno;
        }
    }
    struct stat st;
    if (::fstat(m_fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(m_fd, 0) != 0)
        return errno;
    if (const int reason = writeAll(m_fd, m_sink->text))
        return reason;
    if (const int reason = syncFile(m_fd))
        return reason;
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) != 0 ? errno : 0;
}

int ReplacingFile::replace()
{
    int reason = writeAll(m_fd, m_sink->text);
    if (reason == 0)
        reason = syncFile(m_fd);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && reason == 0)
        reason = errno;
    if (reason != 0)
        return reason;
    if (std::rename(m_temp.c_str(), m_target.c_str()) == 0) {
        m_temp.clear();
        // On the disk before the rename; the name too after it. A folder that
        // cannot be opened or synced leaves the file in place all the same.
        syncFolder(folderOf(m_target));
        return 0;
    }
    reason = errno;
    discard();
    // A target that the rename may not replace (a file mounted over, one on
    // another file system) is written in place.
    if (reason != EBUSY && reason != EXDEV && reason != EPERM)
        return reason;
    return writeInPlace();
}

bool ReplacingFile::finish()
{
    if (!m_file) {
        errno = m_error ? m_error : EBADF;
        return false;
    }
    int reason = 0;
    if (std::fflush(m_file) != 0 || std::ferror(m_file) || m_sink->failed)
        reason = m_sink->failed ? ENOMEM : errno ? errno : EIO;
    std::fclose(m_file);
    m_file = nullptr;
    if (reason == 0)
        reason = m_temp.empty() ? writeInPlace() : replace();
    discard();
    if (reason != 0) {
        fail(reason);
        return false;
    }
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
