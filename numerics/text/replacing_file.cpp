#include "numerics/text/replacing_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <locale>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/openat2.h>
#include <sys/ioctl.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The rename may not replace the target; it is written in place instead.
constexpr int kRenameRefused = -1;

std::atomic<std::size_t> heldTextLimit{SIZE_MAX};

// The folder that holds path: its parent, or "." for a bare name.
std::string folderOf(const std::string& path)
{
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// A new file in folder under a hidden random name of fixed length, made
// with O_EXCL, so that no file of that name is ever taken over and names
// made in advance cannot make every attempt fail; 0666 less the umask (and
// the folder's default ACL), as for any new file. The descriptor, or -1
// with errno.
int makeTemporary(const std::string& folder, std::string& temp)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[8];
        if (::getrandom(random, sizeof random, 0) != ssize_t(sizeof random))
            return -1;
        temp = folder + "/.pvx";
        for (unsigned char r : random)
            temp += letters[r % (sizeof letters - 1)];
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The opened file's own name, the system's (links followed), accepted only
// when it still names that very file; false when it has none (deleted,
// longer than a path may be, no /proc).
bool nameOf(int fd, std::string& name)
{
    char link[PATH_MAX];
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(proc.c_str(), link, sizeof link);
    if (n <= 0 || n >= ssize_t(sizeof link) || link[0] != '/')
        return false;
    name.assign(link, std::size_t(n));
    struct stat opened, named;
    return ::fstat(fd, &opened) == 0 && ::stat(name.c_str(), &named) == 0
        && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

// Whether an absolute name lies under /dev or /proc.
bool underSystemFolder(const std::string& name)
{
    return name.rfind("/dev/", 0) == 0 || name.rfind("/proc/", 0) == 0;
}

// Whether the caller's name leads to the file through a descriptor's name
// (/dev/stdout, /proc/self/fd/1, a link to one) or lies under /dev or /proc:
// such a file is one that a descriptor holds, and a new file would not
// replace it for the holder. The system tells a way through a descriptor's
// name apart; where it cannot (a kernel without openat2, a sandbox that
// refuses it), the chain of links is followed one by one.
bool isDescriptorsName(const std::string& path)
{
    open_how how{};
    how.flags = O_PATH | O_CLOEXEC;
    how.resolve = RESOLVE_NO_MAGICLINKS;
    const int fd = int(::syscall(SYS_openat2, AT_FDCWD, path.c_str(), &how, sizeof how));
    if (fd < 0)
        return errno == ELOOP || passesSystemNames(path);
    ::close(fd);
    std::error_code ec;
    const std::string name = fs::absolute(path, ec).lexically_normal().string();
    return !ec && underSystemFolder(name);
}

// A C stream's writes, appended to the held text (fopencookie's writer).
ssize_t appendToHeld(void* held, const char* data, std::size_t n)
{
    return static_cast<HeldText*>(held)->append(data, n) ? ssize_t(n) : -1;
}

// Its seeks: only those that stay at the text's end, so that ftell tells
// how long the text is.
int seekInHeld(void* held, off64_t* offset, int whence)
{
    const off64_t end = off64_t(static_cast<HeldText*>(held)->view().size());
    if (!((whence == SEEK_CUR || whence == SEEK_END) && *offset == 0)
        && !(whence == SEEK_SET && *offset == end)) {
        errno = ESPIPE;
        return -1;
    }
    *offset = end;
    return 0;
}

// Whether the file has any extended attribute (an ACL, a tag); a file
// system without them gives none.
bool hasAttributes(int fd) { return ::flistxattr(fd, nullptr, 0) > 0; }

// An append-only folder takes new files but lets none be replaced, renamed
// or removed. A file system that keeps no such flags has none set.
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

// The whole text into fd; 0, or the reason of the write that failed.
int writeAll(int fd, std::string_view text)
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

// Syncs fd; 0, or the reason. A file system without syncs has none to fail.
int syncFile(int fd) { return ::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP ? errno : 0; }

// The text over what fd holds, from the start. A regular file has its room
// reserved first (within the file-size limit, and on the disk where the
// file system can), so that a text that would not fit fails before the old
// one is touched; then it is cut to the text's length and synced.
int writeOver(int fd, std::string_view text)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return writeAll(fd, text);
    rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && text.size() > limit.rlim_cur)
        return EFBIG;
    if (!text.empty() && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(text.size())) != 0
        && errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
    if (const int reason = writeAll(fd, text))
        return reason;
    return ::ftruncate(fd, off_t(text.size())) != 0 ? errno : syncFile(fd);
}

} // namespace

HeldText::~HeldText() { std::free(m_data); }

bool HeldText::reserve(std::size_t more)
{
    const std::size_t used = size();
    const std::size_t limit = std::min(heldTextLimit.load(), SIZE_MAX / 2);
    if (m_failed || used > limit || more > limit - used) {
        m_failed = true;
        return false;
    }
    if (used + more <= m_capacity)
        return true;
    // Doubling keeps the copies few; a large block grows in place where the
    // allocator can remap it.
    std::size_t capacity = std::min(std::max<std::size_t>(m_capacity * 2, 4096), limit);
    if (capacity < used + more)
        capacity = used + more;
    char* grown = static_cast<char*>(std::realloc(m_data, capacity));
    if (!grown) {
        m_failed = true;
        return false;
    }
    m_data = grown;
    m_capacity = capacity;
    m_size = used;
    setp(m_data + m_size, m_data + m_capacity);
    return true;
}

bool HeldText::append(const char* data, std::size_t n)
{
    if (n == 0)
        return !m_failed;
    if (!reserve(n))
        return false;
    std::memcpy(pptr(), data, n);
    // The put area starts after the text again (pbump takes an int).
    m_size = size() + n;
    setp(m_data + m_size, m_data + m_capacity);
    return true;
}

HeldText::int_type HeldText::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return m_failed ? traits_type::eof() : traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    return append(&ch, 1) ? c : traits_type::eof();
}

std::streamsize HeldText::xsputn(const char* data, std::streamsize n)
{
    return n > 0 && append(data, std::size_t(n)) ? n : 0;
}

void setHeldTextLimit(std::size_t bytes) { heldTextLimit = bytes; }

bool passesSystemNames(const std::string& path)
{
    // The parts still to walk, the next on top; the way so far, "" being /.
    std::vector<std::string> rest;
    const auto push = [&rest](const std::string& way) {
        std::size_t end = way.size();
        while (end > 0) {
            const std::size_t slash = way.rfind('/', end - 1);
            const std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
            if (end > begin)
                rest.push_back(way.substr(begin, end - begin));
            if (slash == std::string::npos)
                break;
            end = slash;
        }
    };
    std::string way;
    if (path.empty() || path[0] != '/') {
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd))
            return false;
        way = std::strcmp(cwd, "/") == 0 ? "" : cwd;
    }
    push(path);
    int links = 0;
    while (!rest.empty()) {
        const std::string part = std::move(rest.back());
        rest.pop_back();
        if (part == ".")
            continue;
        if (part == "..") {
            way.erase(std::min(way.size(), way.rfind('/')));
            continue;
        }
        const std::string next = way + "/" + part;
        if (underSystemFolder(next))
            return true;
        struct stat st;
        if (::lstat(next.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            way = next;
            continue;
        }
        char target[PATH_MAX];
        const ssize_t n = ::readlink(next.c_str(), target, sizeof target);
        // A loop, or a link longer than a path, is refused by the opening.
        if (n <= 0 || n >= ssize_t(sizeof target) || ++links > 40)
            return false;
        if (target[0] == '/')
            way.clear();
        push(std::string(target, std::size_t(n)));
    }
    return false;
}

void ReplacingFile::fail(int reason)
{
    m_error = reason != 0 ? reason : EIO;
    errno = m_error;
}

ReplacingFile::ReplacingFile(const std::string& path) : m_path(path)
{
    // Opening the name lets the system follow its links as fopen does and
    // give its own answer; a name not there yet is made in finish().
    // A file that cannot be written takes no text: its stream is bad from
    // the start, so a caller composes nothing into memory for it.
    m_out.imbue(std::locale::classic());
    m_fd = path.empty() ? -1 : ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (m_fd < 0 && (path.empty() || errno != ENOENT)) {
        fail(path.empty() ? ENOENT : errno);
        m_out.setstate(std::ios::badbit);
        return;
    }
    m_opened = m_fd >= 0;
    m_file = ::fopencookie(&m_text, "w",
                           cookie_io_functions_t{nullptr, appendToHeld, seekInHeld, nullptr});
    if (!m_file) {
        fail(errno);
        m_out.setstate(std::ios::badbit);
    }
}

ReplacingFile::~ReplacingFile()
{
    const int saved = errno;
    if (m_file)
        std::fclose(m_file);
    if (m_fd >= 0)
        ::close(m_fd);
    errno = saved;
}

int ReplacingFile::heldReason() const
{
    if (m_text.failed())
        return ENOMEM;
    return m_out.fail() ? EIO : 0;
}

bool ReplacingFile::stillNamed() const
{
    struct stat opened, named;
    return ::fstat(m_fd, &opened) == 0 && ::stat(m_path.c_str(), &named) == 0
        && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

void ReplacingFile::abandon(int reason)
{
    if (m_file)
        std::fclose(std::exchange(m_file, nullptr));
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    if (m_error != 0)
        return;      // the file could not be opened: that is the failure
    m_opened = true; // the text could not be written, not the file opened
    fail(reason);
}

bool ReplacingFile::finish()
{
    if (!m_file) {
        errno = m_error ? m_error : EBADF;
        return false;
    }
    // What the C stream still buffers joins the text; memory that ran out
    // is the one failure of a stream into memory.
    const bool held = std::fflush(m_file) == 0 && !std::ferror(m_file);
    int reason = std::fclose(std::exchange(m_file, nullptr)) == 0 && held ? heldReason() : ENOMEM;
    if (reason != 0)
        m_opened = true;
    // A file that another program removed, moved or saved over meanwhile
    // is not the caller's any more: the name is opened again.
    if (reason == 0 && m_fd >= 0 && !stillNamed()) {
        ::close(std::exchange(m_fd, -1));
        m_fd = ::open(m_path.c_str(), O_WRONLY | O_CLOEXEC);
        if (m_fd < 0 && errno != ENOENT)
            reason = errno;
        m_opened = m_fd >= 0;
    }
    if (reason == 0)
        reason = m_fd >= 0 ? writeOpened() : writeNew();
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1)); // replaced: the old file is done with
    if (reason != 0) {
        fail(reason);
        return false;
    }
    return true;
}

int ReplacingFile::writeOpened()
{
    struct stat st;
    std::string name;
    if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 || hasAttributes(m_fd)
        || isDescriptorsName(m_path) || !nameOf(m_fd, name) || folderIsAppendOnly(folderOf(name)))
        return writeInPlace();
    std::string temp;
    const int fd = makeTemporary(folderOf(name), temp);
    if (fd < 0)
        return writeInPlace(); // the folder takes no new file
    struct stat made;
    if (::fchmod(fd, st.st_mode & 01777) != 0 || ::fstat(fd, &made) != 0 || made.st_uid != st.st_uid
        || made.st_gid != st.st_gid || hasAttributes(fd)) {
        ::close(fd);
        ::unlink(temp.c_str());
        return writeInPlace();
    }
    const int reason = replace(fd, temp, name);
    return reason == kRenameRefused ? writeInPlace() : reason;
}

int ReplacingFile::writeNew()
{
    const std::string folder = folderOf(m_path);
    struct stat st;
    // A link names the file to make; a name that ends in a slash gets the
    // system's answer; an append-only folder would keep a temporary file.
    if ((::lstat(m_path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) || m_path.back() == '/'
        || folderIsAppendOnly(folder))
        return makeThroughName();
    std::string temp;
    const int fd = makeTemporary(folder, temp);
    if (fd < 0)
        return makeThroughName(); // the system's reason, or a name made in place
    m_opened = true;
    const int reason = replace(fd, temp, m_path);
    return reason == kRenameRefused ? makeThroughName() : reason;
}

int ReplacingFile::makeThroughName()
{
    m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd < 0)
        return errno;
    m_opened = true;
    std::string made;
    const bool named = nameOf(m_fd, made);
    const int reason = writeInPlace();
    if (reason != 0 && named)
        ::unlink(made.c_str());
    return reason;
}

int ReplacingFile::writeInPlace()
{
    int reason = writeOver(m_fd, text());
    if (::close(std::exchange(m_fd, -1)) != 0 && reason == 0)
        reason = errno;
    return reason;
}

int ReplacingFile::replace(int fd, const std::string& temp, const std::string& target)
{
    int reason = writeAll(fd, text());
    if (reason == 0)
        reason = syncFile(fd);
    if (::close(fd) != 0 && reason == 0)
        reason = errno;
    if (reason == 0) {
        if (std::rename(temp.c_str(), target.c_str()) == 0) {
            syncFolder(folderOf(target));
            return 0;
        }
        reason = errno == EBUSY || errno == EXDEV || errno == EPERM ? kRenameRefused : errno;
    }
    ::unlink(temp.c_str());
    return reason;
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

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }
