/*
 * Writes small zip archives with minizip, extracts them and compares the files, the result list
 * and the error text. Each test has its own temporary root with the archive at the top and the
 * target one level down in a sandbox directory, so an entry that climbs out of the target still
 * lands where the test can see it. Damaged archives are made by writing a good one, changing its
 * bytes and extracting again.
 */
#include "network/ZipExtractor.h"

#include <minizip/zip.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using engine::ZipExtractor;

namespace {

// Unix file modes: the leading digits give the file type, regular or symbolic link, and the last
// three the permissions.
constexpr unsigned long kRegular = 0100644;
constexpr unsigned long kSymlink = 0120777;

struct ZipEntry {
    std::string name;
    std::string data;
    unsigned long mode = kRegular;
    // Z_DEFLATED compresses the data; 0 stores it as it is, which lets a test find the bytes again
    // in the archive.
    int method = Z_DEFLATED;
};

// Returns void because the ASSERT macros need that. A failed one leaves only this function, and
// the calling test runs on.
void writeZip(const std::string& path, const std::vector<ZipEntry>& entries)
{
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const ZipEntry& e : entries) {
        zip_fileinfo info {};
        // Zip keeps the Unix mode in the upper 16 bits of the external attributes.
        info.external_fa = e.mode << 16;
        // The high byte 3 marks the entry as made on Unix and the low byte 20 stands for version
        // 2.0 of the format. The mode above has its Unix meaning only with that mark.
        const unsigned long madeByUnix = (3ul << 8) | 20;
        // Negative window bits give raw deflate data without a zlib header, as zip requires. For a
        // stored entry the level is 0 as well.
        ASSERT_EQ(zipOpenNewFileInZip4_64(zip, e.name.c_str(), &info, nullptr, 0, nullptr, 0,
                      nullptr, e.method, e.method ? Z_DEFAULT_COMPRESSION : 0, 0, -MAX_WBITS,
                      DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, madeByUnix, 0, 0),
            ZIP_OK);
        ASSERT_EQ(
            zipWriteInFileInZip(zip, e.data.data(), static_cast<unsigned>(e.data.size())), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<char> readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& path, const std::vector<char>& bytes)
{
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
}

// Every path below `dir`, relative to it, sorted.
std::vector<std::string> listTree(const fs::path& dir)
{
    std::vector<std::string> out;
    // A missing directory counts as an empty one; the iterator would throw for it.
    if (!fs::exists(dir))
        return out;
    // Links to directories are listed but not entered, which is the iterator's default.
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        out.push_back(fs::relative(e.path(), dir).generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

class ZipExtractorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep tests that run at the same time out of each
        // other's directories.
        m_root = fs::temp_directory_path() /
            ("zip_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        fs::create_directories(m_root / "sandbox");
        m_archive = (m_root / "patch.zip").string();
        // The target is not created here, so extraction has to create it.
        m_target = m_root / "sandbox" / "external";
    }
    void TearDown() override { fs::remove_all(m_root); }

    fs::path m_root;
    std::string m_archive;
    fs::path m_target;
};

TEST_F(ZipExtractorTest, ExtractsFilesAndDirectoriesUnderTheTarget)
{
    // Every seventh byte is replaced, giving 'a' at 0, 'h' at 7 and 'o' at 14, so the long run of
    // x has marks that show misplaced data.
    std::string big(200000, 'x');
    for (std::size_t i = 0; i < big.size(); i += 7)
        big[i] = static_cast<char>('a' + i % 26);
    // Covers a directory entry, a leading "./", a stored entry, an empty file, and a nested path
    // whose parent directories have no entries of their own.
    writeZip(m_archive,
        {{"config/", "", 040755},
            {"config/game_control.xml", "<x><version game=\"1.0.0\" resource=\"3\"/></x>"},
            {"./texture/a.png", big, kRegular, 0}, {"empty.txt", ""},
            {"deep/er/still/file.bin", std::string("\0\1\2", 3)}});

    engine::ZipResult result = ZipExtractor::extract(m_archive, m_target.string());

    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.error.empty());
    // The list follows the archive's order, leaves out the directory entry and holds cleaned
    // names: "./texture/a.png" comes back as "texture/a.png".
    EXPECT_EQ(result.files,
        (std::vector<std::string> {
            "config/game_control.xml", "texture/a.png", "empty.txt", "deep/er/still/file.bin"}));
    EXPECT_EQ(readFile(m_target / "config/game_control.xml"),
        "<x><version game=\"1.0.0\" resource=\"3\"/></x>");
    EXPECT_EQ(readFile(m_target / "texture/a.png"), big);
    EXPECT_EQ(readFile(m_target / "deep/er/still/file.bin"), std::string("\0\1\2", 3));
    EXPECT_EQ(listTree(m_target),
        (std::vector<std::string> {"config", "config/game_control.xml", "deep", "deep/er",
            "deep/er/still", "deep/er/still/file.bin", "empty.txt", "texture", "texture/a.png"}));
}

TEST_F(ZipExtractorTest, ReplacesFilesFromAnEarlierPatch)
{
    fs::create_directories(m_target / "config");
    // Longer than the new content, so writing over it without truncation would leave a tail
    // behind.
    std::ofstream(m_target / "config/a.xml") << "old, longer content";
    writeZip(m_archive, {{"config/a.xml", "new"}});
    ASSERT_TRUE(ZipExtractor::extract(m_archive, m_target.string()).ok);
    EXPECT_EQ(readFile(m_target / "config/a.xml"), "new");
}

TEST_F(ZipExtractorTest, RefusesEntriesThatLeaveTheTargetAndWritesNothing)
{
    struct Case {
        const char* what;
        ZipEntry entry;
    };
    // "config/.." would not even leave the target, yet it is refused like the other parent paths,
    // and a backslash counts as a separator. The link and the pipe have harmless names and are
    // refused for the file type in their mode.
    const Case cases[] = {
        {"parent", {"../escaped.txt", "x"}},
        {"nested parent", {"config/../../escaped.txt", "x"}},
        {"parent at the end", {"config/..", "x"}},
        {"backslash parent", {"..\\escaped.txt", "x"}},
        {"absolute", {(fs::temp_directory_path() / "zip_abs_escape.txt").string(), "x"}},
        {"drive letter", {"C:/escaped.txt", "x"}},
        {"symbolic link", {"link", "../escaped.txt", kSymlink}},
        {"fifo", {"pipe", "", 010644}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case with an empty sandbox, so a file left by one case cannot be blamed on
        // the next.
        fs::remove_all(m_root / "sandbox");
        fs::create_directories(m_root / "sandbox");
        // A good entry first: the archive is refused whole, so not even it is written.
        writeZip(m_archive, {{"config/good.xml", "<x/>"}, c.entry});

        engine::ZipResult result = ZipExtractor::extract(m_archive, m_target.string());

        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find("refused entry"), std::string::npos) << result.error;
        EXPECT_TRUE(result.files.empty());
        // An empty sandbox means that not even the target directory was created: the entries are
        // checked before anything is written.
        EXPECT_EQ(listTree(m_root / "sandbox"), std::vector<std::string> {}) << "written: sandbox";
        EXPECT_FALSE(fs::exists(m_root / "escaped.txt"));
        EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "zip_abs_escape.txt"));
    }
}

TEST_F(ZipExtractorTest, DoesNotWriteThroughLinksAlreadyInTheTarget)
{
    fs::create_directories(m_target);
    fs::create_directories(m_root / "outside");
    std::ofstream(m_root / "outside" / "victim.txt") << "keep";
    fs::create_directory_symlink(m_root / "outside", m_target / "dir");
    fs::create_symlink(m_root / "outside" / "victim.txt", m_target / "file.txt");

    // The name itself stays inside the target; only the link already on disk leads out of it. The
    // extractor therefore has to look at the existing directories as well as at the name.
    writeZip(m_archive, {{"dir/new.txt", "x"}});
    engine::ZipResult throughDir = ZipExtractor::extract(m_archive, m_target.string());
    EXPECT_FALSE(throughDir.ok);
    EXPECT_FALSE(fs::exists(m_root / "outside" / "new.txt"));

    // A link in place of a file is replaced; what it pointed to stays as it was.
    writeZip(m_archive, {{"file.txt", "patched"}});
    ASSERT_TRUE(ZipExtractor::extract(m_archive, m_target.string()).ok);
    EXPECT_FALSE(fs::is_symlink(m_target / "file.txt"));
    EXPECT_EQ(readFile(m_target / "file.txt"), "patched");
    EXPECT_EQ(readFile(m_root / "outside" / "victim.txt"), "keep");
}

TEST_F(ZipExtractorTest, ReportsMissingTruncatedAndCorruptArchives)
{
    EXPECT_FALSE(ZipExtractor::extract((m_root / "none.zip").string(), m_target.string()).ok);

    writeBytes(m_archive, std::vector<char> {'n', 'o', 't', ' ', 'z', 'i', 'p'});
    EXPECT_FALSE(ZipExtractor::extract(m_archive, m_target.string()).ok);

    const std::string stored(4000, 's');
    // The second entry is stored, so its 4000 bytes stand unchanged in the archive and can be
    // searched for below.
    writeZip(m_archive, {{"a.txt", "first"}, {"b.txt", stored, kRegular, 0}});
    std::vector<char> whole = readBytes(m_archive);

    // The central directory stands at the end of a zip file, so cutting off the second half
    // removes the list of entries.
    std::vector<char> truncated(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));
    writeBytes(m_archive, truncated);
    engine::ZipResult cut = ZipExtractor::extract(m_archive, m_target.string());
    EXPECT_FALSE(cut.ok);
    EXPECT_FALSE(cut.error.empty());

    // Damage the stored entry's data: its CRC no longer matches.
    std::vector<char> damaged = whole;
    // A run of 100 equal bytes matches at the start of the stored data, so offset 50 is well
    // inside it. Changing one byte keeps all sizes right and leaves only the checksum to reveal
    // the damage.
    auto at = std::search(damaged.begin(), damaged.end(), stored.begin(), stored.begin() + 100);
    ASSERT_NE(at, damaged.end());
    at[50] = 'X';
    writeBytes(m_archive, damaged);
    engine::ZipResult corrupt = ZipExtractor::extract(m_archive, m_target.string());
    EXPECT_FALSE(corrupt.ok);
    EXPECT_NE(corrupt.error.find("corrupt"), std::string::npos) << corrupt.error;
    // Neither the final file nor the temporary one beside it may remain after a failed check.
    EXPECT_FALSE(fs::exists(m_target / "b.txt"));
    EXPECT_FALSE(fs::exists(m_target / "b.txt.unzip"));
}

TEST_F(ZipExtractorTest, ReportsDeflatedDataThatDoesNotInflate)
{
    // The numbers run 0, 919, 838 and so on, varied enough that the compressed data is longer than
    // the part damaged below.
    std::string text;
    for (int i = 0; i < 3000; ++i)
        text += std::to_string(i * 7919 % 1000) + ",";
    writeZip(m_archive, {{"data.csv", text}});
    std::vector<char> bytes = readBytes(m_archive);
    // Local header (30 bytes + name) is followed by the deflated data: scramble its middle.
    const std::size_t dataStart = 30 + std::string("data.csv").size();
    // Inverts 40 bytes, 58 to 97, and leaves the header and the first 20 data bytes alone, so the
    // entry still opens and the failure comes from its data.
    for (std::size_t i = dataStart + 20; i < dataStart + 60; ++i)
        bytes[i] = static_cast<char>(~bytes[i]);
    writeBytes(m_archive, bytes);

    engine::ZipResult result = ZipExtractor::extract(m_archive, m_target.string());
    // No error text is checked, since the damage may show up while inflating or only in the
    // checksum.
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(fs::exists(m_target / "data.csv"));
}

} // namespace
