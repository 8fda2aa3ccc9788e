#include "numerics/text/replacing_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>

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

    // A folder is no file to write.
    fs::create_directory(dir.path() / "sub");
    errno = 0;
    EXPECT_FALSE(replaceFile((dir.path() / "sub").string(), "x"));
    EXPECT_EQ(errno, EISDIR);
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
