#include "numerics/text/replacing_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "support/case_skips.h"
#include "support/file_size_limit.h"
#include "support/held_text_limit.h"
#include "support/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

fs::perms permsOf(const fs::path& path) { return fs::status(path).permissions(); }

long entries(const fs::path& dir)
{
    return std::distance(fs::directory_iterator(dir), fs::directory_iterator());
}

} // namespace

// Failures part-way are shown through the writers that use the file.
TEST(ReplacingFileTest, ReplacesLikeAWriteInPlaceWould)
{
    testsupport::ScratchDir dir("replacing");
    // The replaced file keeps its permissions; a new one gets those of any
    // new file.
    std::string old = dir.write("old.txt", "old\n");
    fs::permissions(old, fs::perms(0640));
    ASSERT_TRUE(replaceFile(old, "new\n"));
    EXPECT_EQ(dir.read("old.txt"), "new\n");
    EXPECT_EQ(permsOf(old), fs::perms(0640));
    ASSERT_TRUE(replaceFile((dir.path() / "fresh.txt").string(), ""));
    EXPECT_EQ(permsOf(dir.path() / "fresh.txt"), permsOf(dir.write("made.txt", "")));

    // A link stays a link; the file it names gets the text.
    fs::create_symlink("old.txt", dir.path() / "link.txt");
    ASSERT_TRUE(replaceFile((dir.path() / "link.txt").string(), "through\n"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link.txt"));
    EXPECT_EQ(dir.read("old.txt"), "through\n");

    // A folder is no file to write, and its stream takes no text.
    fs::create_directory(dir.path() / "sub");
    errno = 0;
    EXPECT_FALSE(replaceFile((dir.path() / "sub").string(), "x"));
    EXPECT_EQ(errno, EISDIR);
    EXPECT_TRUE(ReplacingFile((dir.path() / "sub").string()).out().bad());
    EXPECT_TRUE(fs::is_directory(dir.path() / "sub"));

    // An unfinished file leaves nothing behind.
    {
        ReplacingFile unfinished(old);
        ASSERT_NE(unfinished.stream(), nullptr);
        std::fputs("lost\n", unfinished.stream());
    }
    EXPECT_EQ(dir.read("old.txt"), "through\n");
    EXPECT_EQ(entries(dir.path()), 5);
}

namespace {

struct stat statOf(const fs::path& path)
{
    struct stat st { };
    ::stat(path.c_str(), &st);
    return st;
}

// Runs work in a child process that has given up root for uid and gid, so
// that the folder's rights bind it. Returns what work returned (0 or an
// errno value), or -1 when the child could not take the ids.
int asUser(uid_t uid, gid_t gid, const std::function<int()>& work)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(255);
        ::_exit(work());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)
        || WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}

int replaced(const std::string& path, const std::string& text)
{
    return replaceFile(path, text) ? 0 : errno;
}

// Sets a folder's inode flags (FS_APPEND_FL); false with errno when the
// file system or the process may not.
bool setFolderFlags(const fs::path& folder, int flags)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool set = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    const int reason = errno;
    ::close(fd);
    errno = reason;
    return set;
}

constexpr uid_t kNobody = 65534;
constexpr uid_t kDaemon = 1;

} // namespace

// A temporary name of its own length: a target whose name comes near the
// folder's limit (a long series name with "_best.txt") is still written.
TEST(ReplacingFileTest, NamesUpToTheFolderLimitAreWritten)
{
    testsupport::ScratchDir dir("replacing_long");
    const long nameMax = ::pathconf(dir.path().c_str(), _PC_NAME_MAX);
    ASSERT_GT(nameMax, 20);
    for (long length : {nameMax - 14, nameMax - 10, nameMax - 1, nameMax}) {
        const std::string name(std::size_t(length), 'n');
        const std::string path = (dir.path() / name).string();
        ASSERT_TRUE(replaceFile(path, "first\n")) << length << ": " << std::strerror(errno);
        ASSERT_TRUE(replaceFile(path, "second\n")) << length << ": " << std::strerror(errno);
        EXPECT_EQ(dir.read(name), "second\n");
        fs::remove(path);
        EXPECT_EQ(entries(dir.path()), 0) << length;
    }
}

// What a write in place keeps, a replacement keeps too: a second hard link
// and extended attributes, by writing such a file in place; set-id bits are
// never copied onto a new file.
TEST(ReplacingFileTest, TheFileKeepsItsLinksAndAttributes)
{
    testsupport::ScratchDir dir("replacing_identity");
    const std::string linked = dir.write("linked.txt", "old\n");
    fs::create_hard_link(linked, dir.path() / "other name.txt");
    ASSERT_TRUE(replaceFile(linked, "new\n"));
    EXPECT_EQ(dir.read("other name.txt"), "new\n");
    EXPECT_EQ(fs::hard_link_count(linked), 2u);

    const std::string setId = dir.write("set-id.txt", "old\n");
    ASSERT_EQ(::chmod(setId.c_str(), 04750), 0);
    ASSERT_TRUE(replaceFile(setId, "new\n"));
    EXPECT_EQ(dir.read("set-id.txt"), "new\n");
    EXPECT_EQ(statOf(setId).st_mode & 07777, 0750u);

    const std::string tagged = dir.write("tagged.txt", "old\n");
    if (::setxattr(tagged.c_str(), "user.palvex", "tag", 3, 0) != 0) {
        testsupport::CaseSkips skips;
        skips.skip("extended attributes",
                   std::string("the temporary folder takes none: ") + std::strerror(errno));
        skips.ran(); // the hard link and the set-id bits
        skips.report();
        return;
    }
    const ino_t inode = statOf(tagged).st_ino;
    ASSERT_TRUE(replaceFile(tagged, "new\n"));
    EXPECT_EQ(dir.read("tagged.txt"), "new\n");
    char value[8] = {};
    EXPECT_EQ(::getxattr(tagged.c_str(), "user.palvex", value, sizeof value), 3);
    EXPECT_STREQ(value, "tag");
    EXPECT_EQ(statOf(tagged).st_ino, inode);
    EXPECT_EQ(entries(dir.path()), 4);
}

// Root writing a user's file leaves it the user's, readable by that user.
TEST(ReplacingFileTest, AnotherUsersFileKeepsItsOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file another owner needs root";
    testsupport::ScratchDir dir("replacing_owner");
    const std::string path = dir.write("user.txt", "old\n");
    ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_TRUE(replaceFile(path, "new\n"));
    const struct stat st = statOf(path);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNobody);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(dir.read("user.txt"), "new\n");
    EXPECT_EQ(entries(dir.path()), 1);
}

// A writable file in a folder that takes no new file (EACCES), and another
// user's writable file in a sticky folder (EPERM), are written in place. As
// root, the writer is a child process that has given up root.
TEST(ReplacingFileTest, WritableFileInAFolderThatTakesNoNewOneIsWrittenInPlace)
{
    testsupport::ScratchDir dir("replacing_folder");
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* folder;
        fs::perms mode;
        uid_t writer; // as root
        bool otherOwner;
    };
    const Case cases[] = {
        {"read-only", fs::perms(0555), kNobody, false},
        {"sticky", fs::perms(01777), kDaemon, true},
    };
    testsupport::CaseSkips skips;
    for (const Case& c : cases) {
        if (c.otherOwner && !root) {
            skips.skip(c.folder, "giving a file another owner needs root");
            continue;
        }
        const fs::path folder = dir.path() / c.folder;
        fs::create_directory(folder);
        const std::string path = (folder / "file.txt").string();
        std::ofstream(path) << "old\n";
        const uid_t owner = root ? kNobody : ::geteuid();
        if (root) {
            ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
        }
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
        fs::permissions(folder, c.mode);
        const int result = root
            ? asUser(c.writer, c.writer, [&] { return replaced(path, "new\n"); })
            : replaced(path, "new\n");
        fs::permissions(folder, fs::perms(0755)); // so that the folder can be removed
        if (result < 0) {
            skips.skip(c.folder,
                       "this system lets no process take uid " + std::to_string(c.writer));
            continue;
        }
        skips.ran();
        EXPECT_EQ(result, 0) << c.folder << ": " << std::strerror(result);
        EXPECT_EQ(dir.read(std::string(c.folder) + "/file.txt"), "new\n") << c.folder;
        EXPECT_EQ(statOf(path).st_uid, owner) << c.folder;
        EXPECT_EQ(entries(folder), 1) << c.folder;
    }
    if (skips.noneRan())
        GTEST_SKIP() << skips.text();
    skips.report();
}

// Links are followed as fopen follows them: a link to a missing file makes
// that file and stays a link; a loop fails.
TEST(ReplacingFileTest, LinksToMissingFilesAndLoops)
{
    testsupport::ScratchDir dir("replacing_links");
    fs::create_symlink("made.txt", dir.path() / "dangling.txt");
    fs::create_symlink("dangling.txt", dir.path() / "chain.txt");
    ASSERT_TRUE(replaceFile((dir.path() / "chain.txt").string(), "through\n"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "chain.txt"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "dangling.txt"));
    EXPECT_EQ(dir.read("made.txt"), "through\n");

    fs::create_symlink("loop-b", dir.path() / "loop-a");
    fs::create_symlink("loop-a", dir.path() / "loop-b");
    errno = 0;
    EXPECT_FALSE(replaceFile((dir.path() / "loop-a").string(), "x"));
    EXPECT_EQ(errno, ELOOP);
    {
        // The reason is there as soon as the file cannot be opened.
        errno = 0;
        ReplacingFile loop((dir.path() / "loop-a").string());
        EXPECT_EQ(loop.stream(), nullptr);
        EXPECT_EQ(errno, ELOOP);
    }
    EXPECT_TRUE(fs::is_symlink(dir.path() / "loop-a"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "loop-b"));
    EXPECT_EQ(entries(dir.path()), 5);

    // Relative links across deep folders: each is read in its own folder,
    // so the way through them grows no longer than the folders are deep.
    fs::path below;
    const std::string part(200, 'd');
    for (int i = 0; i < 18; ++i)
        below /= part;
    const fs::path deep = dir.path() / below;
    fs::create_directories(deep);
    std::ofstream(deep / "deep.txt") << "old\n";
    fs::create_symlink("../" + part + "/deep.txt", deep / "link-2");
    fs::create_symlink("../" + part + "/link-2", deep / "link-1");
    ASSERT_TRUE(replaceFile((deep / "link-1").string(), "new\n")) << std::strerror(errno);
    EXPECT_EQ(dir.read((below / "deep.txt").string()), "new\n");
    EXPECT_TRUE(fs::is_symlink(deep / "link-1"));
}

// Links whose way is longer than one name may be, written from deep down
// (the real folders are some 4 kB long), are followed by the system as
// fopen follows them: the file a chain of relative links names is written,
// or made when missing, and the links stay.
TEST(ReplacingFileTest, LinksWhoseWayIsLongerThanANameAreFollowedAsOpenFollowsThem)
{
    testsupport::ScratchDir dir("replacing_deep");
    const int back = ::open(".", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(back, 0);
    const std::string part(200, 'd');
    const std::string up = "../" + part + "/";
    // 20 folders: their real path still fits in a name, the way through a
    // link does not; 22: not even the real path fits.
    for (int depth : {20, 22}) {
        SCOPED_TRACE(depth);
        ASSERT_EQ(::chdir(dir.path().c_str()), 0);
        int made = 0;
        while (made < depth && ::mkdir(part.c_str(), 0755) == 0 && ::chdir(part.c_str()) == 0)
            ++made;
        std::ofstream("deep.txt") << "old\n";
        const bool linked = ::symlink((up + "deep.txt").c_str(), "to-deep") == 0
            && ::symlink((up + "to-deep").c_str(), "link") == 0
            && ::symlink((up + "made.txt").c_str(), "to-made") == 0;
        const bool written = replaceFile("link", "new\n");
        const int reason = errno;
        const bool madeNew = replaceFile("to-made", "made\n");
        const int madeReason = errno;
        std::string text, madeText;
        std::getline(std::ifstream("deep.txt"), text);
        std::getline(std::ifstream("made.txt"), madeText);
        struct stat link { };
        const bool stillLink = ::lstat("link", &link) == 0 && S_ISLNK(link.st_mode);
        for (const char* name : {"deep.txt", "made.txt", "to-deep", "link", "to-made"})
            ::unlink(name);
        for (; made > 0; --made)
            if (::chdir("..") != 0 || ::rmdir(part.c_str()) != 0)
                break;
        ASSERT_EQ(made, 0) << "left the deep folders behind";
        ASSERT_TRUE(linked);
        EXPECT_TRUE(written) << std::strerror(reason);
        EXPECT_EQ(text, "new");
        EXPECT_TRUE(stillLink);
        EXPECT_TRUE(madeNew) << std::strerror(madeReason);
        EXPECT_EQ(madeText, "made");
    }
    ASSERT_EQ(::fchdir(back), 0);
    ::close(back);
}

// A writer that is never finished (a caller that refuses its own text)
// leaves the target as it was, also one that is written in place.
TEST(ReplacingFileTest, AnUnfinishedWriteLeavesTheFileAsItWas)
{
    testsupport::ScratchDir dir("replacing_unfinished");
    const std::string linked = dir.write("linked.txt", "old\n");
    fs::create_hard_link(linked, dir.path() / "other name.txt");
    {
        ReplacingFile unfinished(linked);
        ASSERT_NE(unfinished.stream(), nullptr);
        std::fputs("lost\n", unfinished.stream());
    }
    EXPECT_EQ(dir.read("linked.txt"), "old\n");
    EXPECT_EQ(dir.read("other name.txt"), "old\n");
    EXPECT_EQ(entries(dir.path()), 2);
}

// The name of a descriptor (as /dev/stdout is) is written through, as fopen
// writes it: on a pipe, and on a file.
TEST(ReplacingFileTest, ADescriptorsNameIsWrittenThrough)
{
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const bool written = replaceFile("/proc/self/fd/" + std::to_string(fds[1]), "piped\n");
    const int reason = errno;
    ::close(fds[1]);
    char text[16] = {};
    const ssize_t n = ::read(fds[0], text, sizeof text - 1);
    ::close(fds[0]);
    EXPECT_TRUE(written) << std::strerror(reason);
    EXPECT_EQ(n, 6);
    EXPECT_STREQ(text, "piped\n");

    // On a file (output sent to a file) the file the descriptor holds is
    // written in place: a new file would not be the one its holder writes.
    testsupport::ScratchDir dir("replacing_descriptor");
    const std::string path = dir.write("output.txt", "old\n");
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    const ino_t inode = statOf(path).st_ino;
    EXPECT_TRUE(replaceFile("/proc/self/fd/" + std::to_string(fd), "held\n"));
    ::close(fd);
    EXPECT_EQ(dir.read("output.txt"), "held\n");
    EXPECT_EQ(statOf(path).st_ino, inode);
    EXPECT_EQ(entries(dir.path()), 1);
}

// Targets that a rename may not replace are written in place: a file that
// another is mounted over, and a file in an append-only folder (which takes
// the temporary file but lets nothing be renamed over the old one, nor
// removed).
TEST(ReplacingFileTest, TargetsThatNoRenameMayReplaceAreWrittenInPlace)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a file and marking a folder append-only need root";
    testsupport::ScratchDir dir("replacing_no_rename");
    testsupport::CaseSkips skips;

    const std::string shown = dir.write("shown.txt", "old\n");
    const std::string source = dir.write("source.txt", "source\n");
    if (::mount(source.c_str(), shown.c_str(), nullptr, MS_BIND, nullptr) == 0) {
        skips.ran();
        const bool written = replaceFile(shown, "new\n");
        const int reason = errno;
        const std::string text = dir.read("shown.txt");
        ::umount(shown.c_str());
        EXPECT_TRUE(written) << std::strerror(reason);
        EXPECT_EQ(text, "new\n");
        EXPECT_EQ(dir.read("source.txt"), "new\n");
        EXPECT_EQ(entries(dir.path()), 2);
    } else {
        skips.skip("file mounted over", std::string("mount: ") + std::strerror(errno));
    }

    const fs::path folder = dir.path() / "append-only";
    fs::create_directory(folder);
    const std::string kept = (folder / "file.txt").string();
    std::ofstream(kept) << "old\n";
    if (setFolderFlags(folder, FS_APPEND_FL)) {
        skips.ran();
        const bool written = replaceFile(kept, "new\n");
        const int reason = errno;
        const bool made = replaceFile((folder / "made.txt").string(), "made\n");
        const int madeReason = errno;
        {
            // A new file there that is never finished is not made: the
            // folder would keep it for good.
            ReplacingFile unfinished((folder / "never.txt").string());
            EXPECT_NE(unfinished.stream(), nullptr);
        }
        const long left = entries(folder);
        setFolderFlags(folder, 0);
        EXPECT_TRUE(written) << std::strerror(reason);
        EXPECT_EQ(dir.read("append-only/file.txt"), "new\n");
        EXPECT_TRUE(made) << std::strerror(madeReason);
        EXPECT_EQ(dir.read("append-only/made.txt"), "made\n");
        EXPECT_EQ(left, 2);
    } else {
        skips.skip("append-only folder", std::strerror(errno));
    }
    if (skips.noneRan())
        GTEST_SKIP() << skips.text();
    skips.report();
}

// A text longer than the stream's buffer fails with the failing write's
// own reason, and the file before stays.
TEST(ReplacingFileTest, AFailureGivesTheWritesOwnReason)
{
    testsupport::ScratchDir dir("replacing_reason");
    const std::string path = dir.write("kept.txt", "kept\n");
    const std::string text(256 * 1024, 'x');
    {
        testsupport::FileSizeLimit limit(1000);
        errno = 0;
        EXPECT_FALSE(replaceFile(path, text));
        EXPECT_EQ(errno, EFBIG);
    }
    EXPECT_EQ(dir.read("kept.txt"), "kept\n");
    EXPECT_EQ(entries(dir.path()), 1);
    errno = 0;
    EXPECT_FALSE(replaceFile("/dev/full", text));
    EXPECT_EQ(errno, ENOSPC);
}

// The new file is made only when the text is complete: while a caller
// composes its text (a rule base, a dump), the folder holds what it held,
// so a writer ended meanwhile leaves nothing behind.
TEST(ReplacingFileTest, NoNewFileIsMadeBeforeFinish)
{
    testsupport::ScratchDir dir("replacing_late");
    const std::string old = dir.write("old.txt", "old\n");
    for (const std::string& path : {old, (dir.path() / "fresh.txt").string()}) {
        ReplacingFile file(path);
        ASSERT_NE(file.stream(), nullptr) << path;
        std::fputs("new\n", file.stream());
        EXPECT_EQ(entries(dir.path()), 1) << path;
        ASSERT_TRUE(file.finish()) << path << ": " << std::strerror(errno);
    }
    EXPECT_EQ(dir.read("old.txt"), "new\n");
    EXPECT_EQ(dir.read("fresh.txt"), "new\n");
    EXPECT_EQ(entries(dir.path()), 2);
}

// Another user of a shared folder who makes in advance the names that a
// writer would draw from its process id and a counter makes no write fail
// with "File exists", and none of those files is taken over.
TEST(ReplacingFileTest, NamesMadeInAdvanceMakeNoWriteFail)
{
    testsupport::ScratchDir dir("replacing_taken");
    const std::string old = dir.write("old.txt", "old\n");
    const std::uint32_t pid = std::uint32_t(::getpid());
    for (std::uint32_t counter = 0; counter < 4096; ++counter) {
        std::uint32_t n = pid * 0x9E3779B1u + counter * 0x85EBCA77u;
        n ^= n >> 15;
        char name[16];
        std::snprintf(name, sizeof name, ".pvx%08x", unsigned(n));
        dir.write(name, "");
    }
    const long taken = entries(dir.path());
    EXPECT_TRUE(replaceFile(old, "new\n")) << std::strerror(errno);
    EXPECT_TRUE(replaceFile((dir.path() / "fresh.txt").string(), "new\n")) << std::strerror(errno);
    EXPECT_EQ(dir.read("old.txt"), "new\n");
    EXPECT_EQ(dir.read("fresh.txt"), "new\n");
    EXPECT_EQ(entries(dir.path()), taken + 1);
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        if (entry.path().filename().string().rfind(".pvx", 0) == 0) {
            EXPECT_EQ(entry.file_size(), 0u) << entry.path();
        }
    }
}

// A text that finds no room (a full file system, the file-size limit)
// fails with the system's reason and leaves the old text whole: a file
// written in place (here one with a second hard link) has its room
// reserved before the old text is touched, and a replaced one leaves no
// temporary file.
TEST(ReplacingFileTest, ATextThatFindsNoRoomKeepsTheOldText)
{
    testsupport::ScratchDir dir("replacing_no_room");
    testsupport::CaseSkips skips;
    const fs::path disk = dir.path() / "disk";
    fs::create_directory(disk);
    struct Unmount {
        fs::path at;
        ~Unmount()
        {
            if (!at.empty())
                ::umount2(at.c_str(), MNT_DETACH);
        }
    } unmount;
    if (::geteuid() != 0)
        skips.skip("full file system", "mounting a small file system needs root");
    else if (::mount("palvex", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        skips.skip("full file system", std::string("tmpfs: ") + std::strerror(errno));
    else
        unmount.at = disk;
    struct Case {
        const char* what;
        bool full; // else the file-size limit
        bool linked;
    };
    const Case cases[] = {
        {"full, replaced", true, false}, // first: a failed write in place may fill the disk
        {"full, in place", true, true},
        {"limit, replaced", false, false},
        {"limit, in place", false, true},
    };
    const std::string text(256 * 1024, 'x');
    for (const Case& c : cases) {
        if (c.full && unmount.at.empty())
            continue;
        skips.ran();
        const fs::path folder = (c.full ? disk : dir.path()) / c.what;
        fs::create_directory(folder);
        std::ofstream(folder / "file.txt") << "old\n";
        if (c.linked)
            fs::create_hard_link(folder / "file.txt", folder / "other name.txt");
        errno = 0;
        bool written = false;
        if (c.full) {
            written = replaceFile((folder / "file.txt").string(), text);
        } else {
            testsupport::FileSizeLimit limit(1000);
            written = replaceFile((folder / "file.txt").string(), text);
        }
        const int reason = errno;
        EXPECT_FALSE(written) << c.what;
        EXPECT_EQ(reason, c.full ? ENOSPC : EFBIG) << c.what << ": " << std::strerror(reason);
        const std::string kept = dir.read(fs::relative(folder / "file.txt", dir.path()).string());
        EXPECT_TRUE(kept == "old\n") << c.what << ": " << kept.size() << " bytes";
        EXPECT_EQ(entries(folder), c.linked ? 2 : 1) << c.what;
    }
    skips.report();
}

// A text whose stream went bad part-way (memory ran out, as the held-text
// limit makes it; a caller that set it bad or gave it up) replaces nothing:
// finish() fails with the reason and the old file stays byte for byte, and
// a name not there yet is not made.
TEST(ReplacingFileTest, ATextCutShortReplacesNothing)
{
    testsupport::ScratchDir dir("replacing_cut_short");
    const std::string old = "old text\n";
    const std::string line(100, 'x');
    struct Case {
        const char* what;
        std::size_t limit; // of the held text, through finish(); 0 for none
        std::function<void(ReplacingFile&)> compose;
        int reason;
    };
    const Case cases[] = {
        {"C stream, memory ran out", 250,
         [&](ReplacingFile& f) {
             for (int i = 0; i < 4; ++i)
                 std::fputs(line.c_str(), f.stream());
         },
         ENOMEM},
        {"C++ stream, memory ran out", 250,
         [&](ReplacingFile& f) {
             for (int i = 0; i < 4; ++i)
                 f.out() << line << 1.5 << '\n';
         },
         ENOMEM},
        {"C++ stream set bad", 0,
         [&](ReplacingFile& f) {
             f.out() << line;
             f.out().setstate(std::ios::badbit);
         },
         EIO},
        {"given up", 0,
         [&](ReplacingFile& f) {
             f.out() << line;
             f.abandon(ENOMEM);
         },
         ENOMEM},
    };
    for (const Case& c : cases) {
        for (bool exists : {true, false}) {
            const std::string path = (dir.path() / "file.txt").string();
            fs::remove(path);
            if (exists)
                dir.write("file.txt", old);
            std::optional<testsupport::HeldTextLimit> limit;
            if (c.limit > 0)
                limit.emplace(c.limit);
            ReplacingFile file(path);
            c.compose(file);
            errno = 0;
            EXPECT_FALSE(file.finish()) << c.what;
            EXPECT_EQ(errno, c.reason) << c.what;
            limit.reset();
            EXPECT_EQ(file.failure().errorNumber, c.reason) << c.what;
            EXPECT_TRUE(file.failure().opened) << c.what;
            EXPECT_EQ(dir.exists("file.txt"), exists) << c.what;
            if (exists) {
                EXPECT_EQ(dir.read("file.txt"), old) << c.what;
            }
            EXPECT_EQ(entries(dir.path()), exists ? 1 : 0) << c.what;
        }
    }
    // Within the limit the same text is written whole.
    {
        testsupport::HeldTextLimit limit(250);
        ReplacingFile file((dir.path() / "file.txt").string());
        file.out() << line << line;
        EXPECT_TRUE(file.finish()) << std::strerror(errno);
    }
    EXPECT_EQ(dir.read("file.txt"), line + line);
}

// The file opened at the start counts at finish() only while the caller's
// name still leads to it: one that another program saved over (renamed a
// new file onto the name), moved away or removed meanwhile is left alone,
// and the name gets the text.
TEST(ReplacingFileTest, ATargetReplacedMovedOrRemovedMeanwhileGetsTheTextUnderItsName)
{
    testsupport::ScratchDir dir("replacing_gone");
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> meanwhile;
        const char* left; // what the file that was opened holds after, if it is still about
    };
    const Case cases[] = {
        {"saved over by a rename",
         [&](const fs::path& target) {
             std::ofstream(dir.path() / "saved.tmp") << "saved\n";
             fs::rename(dir.path() / "saved.tmp", target);
         },
         nullptr},
        {"moved", [&](const fs::path& target) { fs::rename(target, dir.path() / "moved.txt"); },
         "old\n"},
        {"removed", [&](const fs::path& target) { fs::remove(target); }, nullptr},
    };
    for (const Case& c : cases) {
        fs::remove(dir.path() / "moved.txt");
        const fs::path target = dir.write("target.txt", "old\n");
        ReplacingFile file(target.string());
        ASSERT_NE(file.stream(), nullptr) << c.what;
        file.out() << "new\n";
        c.meanwhile(target);
        EXPECT_TRUE(file.finish()) << c.what << ": " << std::strerror(errno);
        EXPECT_EQ(dir.read("target.txt"), "new\n") << c.what;
        if (c.left) {
            EXPECT_EQ(dir.read("moved.txt"), c.left) << c.what;
        }
        EXPECT_EQ(entries(dir.path()), c.left ? 2 : 1) << c.what;
    }
}

// Where the system cannot tell a way through a descriptor's name apart, the
// chain of links is followed one by one: a way that passes a name under
// /dev or /proc is one.
TEST(ReplacingFileTest, LinkChainsThroughSystemNamesAreTold)
{
    testsupport::ScratchDir dir("replacing_chains");
    const fs::path d = dir.path();
    fs::create_directory(d / "sub");
    dir.write("plain.txt", "");
    fs::create_symlink("/dev/stdout", d / "b");
    fs::create_symlink("b", d / "a");
    fs::create_symlink("/proc/self/fd/1", d / "out");
    fs::create_symlink("../a", d / "sub" / "up");
    fs::create_symlink("plain.txt", d / "to plain");
    fs::create_symlink(d / "sub" / ".." / "to plain", d / "sub" / "absolute");
    fs::create_symlink("loop", d / "loop");
    struct Case {
        fs::path path;
        bool system;
    };
    const Case cases[] = {
        {d / "a", true},
        {d / "out", true},
        {d / "sub" / "up", true},
        {d / "sub" / ".." / "a", true},
        {"/dev/null", true},
        {"/proc/self/fd/1", true},
        {d / "plain.txt", false},
        {d / "to plain", false},
        {d / "sub" / "absolute", false},
        {d / "missing.txt", false},
        {d / "loop", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(passesSystemNames(c.path.string()), c.system) << c.path;
    // A relative way starts at the working folder.
    const fs::path before = fs::current_path();
    fs::current_path(d / "sub");
    const bool up = passesSystemNames("up");
    const bool plain = passesSystemNames("../plain.txt");
    fs::current_path(before);
    EXPECT_TRUE(up);
    EXPECT_FALSE(plain);
}
