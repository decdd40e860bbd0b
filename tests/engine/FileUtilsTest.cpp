/*
 * Runs the file utilities against real files in the fixture's writable directory: finding names
 * along the search paths, remembering hits and misses, reading, replacing files atomically, and
 * handling directory trees. The set-up plants a.txt in three places with different text, so what
 * is read tells where it came from. Files are often planted with a plain stream instead of the
 * utilities, since a write through those would itself forget remembered look-ups.
 */
#include "EngineFixture.h"

#include "platform/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>
#include <unistd.h>

using namespace engine;

namespace {

class FileUtilsTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Both paths end with a slash because the tests join names to them directly.
        root = writablePath() + "res/";
        patch = writablePath() + "external/";
        fu()->createDirectory(root + "texture");
        fu()->createDirectory(patch);
        write(root + "a.txt", "root-a");
        write(root + "texture/a.txt", "texture-a");
        write(root + "texture/only.txt", "texture-only");
        write(patch + "a.txt", "patch-a");
        fu()->setDefaultResourceRootPath(root);
    }
    // One shared instance, so search paths set by a test last beyond the call and affect each
    // later look-up in it.
    static FileUtils* fu() { return FileUtils::getInstance(); }
    // The temporary stream is closed when the statement ends, so the text is on file before the
    // next call looks for it.
    static void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

    std::string root, patch;
};

} // namespace

TEST_F(FileUtilsTest, SearchPathsResolveInOrderWithPatchesFirst)
{
    EXPECT_EQ(fu()->fullPathForFilename("a.txt"), root + "a.txt");
    // A relative search path is taken from the resource root and goes ahead of it, so the same
    // name now resolves to the copy in texture/, even though root's copy was found a moment ago.
    fu()->addSearchPath("texture/");
    EXPECT_EQ(fu()->fullPathForFilename("a.txt"), root + "texture/a.txt");
    EXPECT_EQ(fu()->fullPathForFilename("only.txt"), root + "texture/only.txt");
    // The flag puts the path at the front; without it, a new path goes in before the root, which
    // stays last.
    fu()->addSearchPath(patch, true);
    EXPECT_EQ(fu()->getStringFromFile("a.txt"), "patch-a");
    EXPECT_EQ(fu()->getSearchPaths(), (std::vector<std::string>{patch, root + "texture/", root}));

    // Replaces the list, so the patch directory is no longer searched, and the missing slash does
    // no harm.
    fu()->setSearchPaths({"texture"});
    EXPECT_EQ(fu()->getStringFromFile("a.txt"), "texture-a");
    EXPECT_EQ(fu()->fullPathForFilename("missing.txt"), "");
    EXPECT_EQ(fu()->fullPathForFilename(""), "");
    EXPECT_EQ(fu()->fullPathForFilename("texture"), ""); // a directory is not a file
    EXPECT_TRUE(fu()->isDirectoryExist("texture"));
    // An absolute path is checked as it stands: this one is found although its directory has left
    // the search paths.
    EXPECT_EQ(fu()->fullPathForFilename(patch + "a.txt"), patch + "a.txt");
    EXPECT_TRUE(fu()->isAbsolutePath("/x"));
    EXPECT_FALSE(fu()->isAbsolutePath("x/"));
}

TEST_F(FileUtilsTest, NewFilesAreFoundAfterPurgingTheCache)
{
    fu()->addSearchPath(patch, true);
    fu()->addSearchPath("texture/");
    EXPECT_EQ(fu()->getStringFromFile("only.txt"), "texture-only");
    write(patch + "only.txt", "patched");
    // The hit in texture/ is remembered, so a file planted in an earlier path needs this to start
    // the search afresh.
    fu()->purgeCachedEntries();
    EXPECT_EQ(fu()->getStringFromFile("only.txt"), "patched");
}

TEST_F(FileUtilsTest, ReadsBytesByNameOrPathAndEmptyOnFailure)
{
    std::vector<unsigned char> expected = {'r', 'o', 'o', 't', '-', 'a'};
    EXPECT_EQ(fu()->getDataFromFile("a.txt"), expected);
    EXPECT_EQ(fu()->getDataFromFile(root + "a.txt"), expected);
    EXPECT_TRUE(fu()->getDataFromFile("nope").empty());
    EXPECT_EQ(fu()->getFileSize("a.txt"), 6);
    // -1 marks a missing file and keeps it apart from an empty one, whose size is 0.
    EXPECT_EQ(fu()->getFileSize("nope"), -1);
    // Compared against a snapshot, since the reads above have already raised the count.
    unsigned reads = fu()->getReadCount();
    fu()->getStringFromFile("a.txt");
    EXPECT_EQ(fu()->getReadCount(), reads + 1);
}

TEST_F(FileUtilsTest, AtomicWriteReplacesWholeFileAndFailsCleanly)
{
    std::string target = writablePath() + "saved.bin";
    // The 0 and 255 show that the data passes as raw bytes, with no end at a zero.
    std::vector<unsigned char> bytes = {0, 1, 2, 255};
    ASSERT_TRUE(fu()->writeDataToFile(bytes, target));
    EXPECT_EQ(fu()->getDataFromFile(target), bytes);
    ASSERT_TRUE(fu()->writeStringToFile("second", target));
    EXPECT_EQ(fu()->getStringFromFile(target), "second");
    // Failure: missing directory; nothing is created, nothing else is touched.
    EXPECT_FALSE(fu()->writeStringToFile("x", writablePath() + "no/such/dir/f"));
    // The target is itself a directory, so there is no file to replace.
    EXPECT_FALSE(fu()->writeStringToFile("x", writablePath()));
    // A temporary file left by either failed write would be counted here and raise the total above
    // 3.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(writablePath())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 3); // res, external, saved.bin: no temporary files left behind
}

TEST_F(FileUtilsTest, PrivateWriteLeavesOnlyTheOwnerAccess)
{
    namespace fs = std::filesystem;
    std::string target = writablePath() + "private.bin";
    // Replacing a file that others could read leaves it readable by its owner only.
    ASSERT_TRUE(fu()->writeStringToFile("open", target));
    // Opens the old file to group and others first; if the replacement took over its mode, the
    // check below would fail.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
    std::vector<unsigned char> bytes = {'s', 'e', 'c'};
    ASSERT_TRUE(fu()->writePrivateDataToFile(bytes, target));
    EXPECT_EQ(fu()->getDataFromFile(target), bytes);
    // The mask keeps only the read, write and execute bits, so other mode bits cannot upset the
    // comparison.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FileUtilsTest, DirectoryTreesAreCreatedAndRemovedWithoutFollowingLinks)
{
    std::string deep = writablePath() + "a/b/c";
    // Creates the missing parents a and a/b as well; asking again for a directory that exists also
    // counts as success.
    EXPECT_TRUE(fu()->createDirectory(deep));
    EXPECT_TRUE(fu()->isDirectoryExist(deep));
    EXPECT_TRUE(fu()->createDirectory(deep)); // already there
    write(deep + "/f.txt", "x");
    std::string outside = writablePath() + "keep";
    fu()->createDirectory(outside);
    write(outside + "/precious.txt", "keep me");
    // Asserted because the removal below proves nothing about links unless this one exists inside
    // the tree.
    ASSERT_EQ(::symlink(outside.c_str(), (writablePath() + "a/b/link").c_str()), 0);

    EXPECT_TRUE(fu()->removeDirectory(writablePath() + "a"));
    EXPECT_FALSE(fu()->isDirectoryExist(writablePath() + "a"));
    // The link went with the tree, but the directory it points to kept its file.
    EXPECT_EQ(fu()->getStringFromFile(outside + "/precious.txt"), "keep me");
    EXPECT_FALSE(fu()->removeDirectory(writablePath() + "a"));
    EXPECT_FALSE(fu()->removeDirectory(""));

    // This form takes a directory and two names inside it, and supplies the slash that outside
    // lacks.
    EXPECT_TRUE(fu()->renameFile(outside, "precious.txt", "moved.txt"));
    EXPECT_TRUE(fu()->isFileExist(outside + "/moved.txt"));
    EXPECT_TRUE(fu()->removeFile(outside + "/moved.txt"));
    EXPECT_FALSE(fu()->isFileExist(outside + "/moved.txt"));
}

TEST_F(FileUtilsTest, WritablePathEndsWithSlash)
{
    EXPECT_EQ(fu()->getWritablePath(), writablePath());
    fu()->setWritablePath("/tmp/somewhere");
    EXPECT_EQ(fu()->getWritablePath(), "/tmp/somewhere/");
}

// A name once found missing stays missing (no system call) until something that can make it
// appear forgets the look-ups.
TEST_F(FileUtilsTest, MissingNamesAreRememberedUntilAFileOrPathChanges)
{
    // Each change touches some other file, path or directory, never the missing name itself, so
    // any of them must forget all misses rather than one entry.
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases run in order on the same instance, so search paths changed by one remain for the
    // next. The expected root + name still holds, because the root is searched even after the list
    // is set to empty.
    const std::vector<Case> cases = {
        {"purge", [] { fu()->purgeCachedEntries(); }},
        {"file written", [this] { fu()->writeStringToFile("x", root + "other.txt"); }},
        {"file removed", [this] { write(root + "gone.txt", "g"); fu()->removeFile(root + "gone.txt"); }},
        {"file renamed", [this] { write(root + "from.txt", "f"); fu()->renameFile(root + "from.txt", root + "to.txt"); }},
        {"search path added", [] { fu()->addSearchPath("texture/"); }},
        {"search paths set", [] { fu()->setSearchPaths({}); }},
        {"resource root set", [this] { fu()->setDefaultResourceRootPath(root); }},
        {"directory made", [this] { fu()->createDirectory(root + "made"); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh name for each round, late0.cb to late7.cb, as a name found in an earlier round
        // would no longer begin as a miss.
        const std::string name = "late" + std::to_string(n++) + ".cb";
        EXPECT_EQ(fu()->fullPathForFilename(name), "");
        write(root + name, "late"); // behind the file utilities' back
        EXPECT_EQ(fu()->fullPathForFilename(name), "") << "the miss is remembered";
        EXPECT_EQ(fu()->getStringFromFile(name), "");
        c.change();
        EXPECT_EQ(fu()->fullPathForFilename(name), root + name);
        EXPECT_EQ(fu()->getStringFromFile(name), "late");
    }
}

// Reading a relative name opens it in each search path in turn: what is missing there, or is a
// directory, moves on; the first regular file is read whole, even when empty, and its path is
// remembered as a look-up would remember it.
TEST_F(FileUtilsTest, ReadsTakeTheFirstRegularFileInSearchOrder)
{
    // A directory here bears the name of a regular file in texture/, so the search must pass over
    // it to find the text.
    fu()->createDirectory(patch + "dir.txt");
    write(root + "texture/dir.txt", "texture-dir");
    // An empty file still ends the search: it counts as read and its path is remembered, which
    // sets it apart from missing.txt although both give an empty string.
    write(patch + "empty.txt", "");
    fu()->setSearchPaths({patch, "texture/"});
    struct Case {
        const char* name;
        const char* text;
        bool read;          // counted as a file read
        std::string found;  // full path remembered afterwards
    };
    const std::vector<Case> cases = {
        {"a.txt", "patch-a", true, patch + "a.txt"},
        {"only.txt", "texture-only", true, root + "texture/only.txt"},
        {"dir.txt", "texture-dir", true, root + "texture/dir.txt"},
        {"empty.txt", "", true, patch + "empty.txt"},
        {"missing.txt", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const unsigned reads = fu()->getReadCount();
        EXPECT_EQ(fu()->getStringFromFile(c.name), c.text);
        // A failed read does not raise the count.
        EXPECT_EQ(fu()->getReadCount(), reads + (c.read ? 1 : 0));
        // Asked after the read, so the path the read remembered must agree with what a look-up
        // reports.
        EXPECT_EQ(fu()->fullPathForFilename(c.name), c.found);
        EXPECT_EQ(fu()->getStringFromFile(c.name), c.text) << "read again from the remembered path";
    }
    // The miss found by reading is remembered like one found by a look-up.
    write(patch + "missing.txt", "late");
    EXPECT_EQ(fu()->getStringFromFile("missing.txt"), "");
    fu()->purgeCachedEntries();
    EXPECT_EQ(fu()->getStringFromFile("missing.txt"), "late");
}

// Sizes only guide the read: a large file is read whole, and one that tells no size (as the
// kernel's own files do) is read to its end.
TEST_F(FileUtilsTest, ReadsGoToTheEndWhateverTheSizeSaid)
{
    const std::string large(200000, 'x');
    write(root + "large.txt", large);
    EXPECT_EQ(fu()->getStringFromFile("large.txt"), large);
    // Guards the premise: the kernel reports size 0 for this file although it has content, so a
    // read that trusted the size would return nothing.
    ASSERT_EQ(fu()->getFileSize("/proc/self/status"), 0);
    const std::string status = fu()->getStringFromFile("/proc/self/status");
    EXPECT_EQ(status.compare(0, 5, "Name:"), 0) << status.substr(0, 20);
    // Pid stands on a later line than Name, so finding it shows that reading went on past the
    // start.
    EXPECT_NE(status.find("\nPid:"), std::string::npos);
    EXPECT_EQ(fu()->getStringFromFile(root + "texture"), "") << "a directory by its full path is not read";
}

// What a kill leaves of an atomic write goes at the next start, in subfolders too; the
// targets and files merely named alike stay.
TEST_F(FileUtilsTest, LeftoversOfInterruptedWritesAreRemovedAndNothingElse)
{
    const std::string dir = writablePath();
    fu()->createDirectory(dir + "MsgCache/12");
    write(dir + "userData.bin", "kept");
    write(dir + "userData.bin.tmpA1b2C3", "credential");
    write(dir + "MsgCache/12/0.cb.tmpzzzzzz", "private chat");
    write(dir + "MsgCache/12/0.cb", "kept");
    // A leftover ends in ".tmp" and exactly six letters or digits. These miss by one trait each:
    // no suffix, five characters, seven, six with "-" and "!", and no dot before "tmp".
    for (const char* name : {"notes.tmp", "x.tmp12345", "x.tmp1234567", "x.tmpab-cd!", "tmpABCDEF"})
        write(dir + name, "kept");
    // The link offers a second way to the leftover in MsgCache/12, which must still be counted
    // once.
    ASSERT_EQ(::symlink((dir + "MsgCache").c_str(), (dir + "link").c_str()), 0);

    EXPECT_EQ(fu()->removeInterruptedWrites(dir), 2);
    EXPECT_FALSE(fu()->isFileExist(dir + "userData.bin.tmpA1b2C3"));
    EXPECT_FALSE(fu()->isFileExist(dir + "MsgCache/12/0.cb.tmpzzzzzz"));
    for (const char* name : {"userData.bin", "MsgCache/12/0.cb", "notes.tmp", "x.tmp12345", "x.tmp1234567",
                             "x.tmpab-cd!", "tmpABCDEF"})
        EXPECT_TRUE(fu()->isFileExist(dir + name)) << name;
    // A directory that does not exist counts as nothing to remove, not as an error.
    EXPECT_EQ(fu()->removeInterruptedWrites(dir + "missing/"), 0);
}
