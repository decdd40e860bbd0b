/*
 * Checks the saved login on its way to disk and back: save writes five lines through a byte
 * mapping, read turns the stored bytes into text again, and parse splits the text into a login.
 * Read and parse can both refuse, so a login counts as loaded only when both succeed. Malformed
 * content is mostly stored directly through the mapping, because save would not produce it. The
 * tests share one path, and save must leave the existing file alone when it refuses a value.
 */
#include "EngineFixture.h"

#include "account/ZRN_UserDataFile.h"
#include "platform/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
class UserDataFileTest : public EngineFixture
{
protected:
    // Stores the text through the byte mapping, as an earlier save would have.
    void writeStored(const std::string& text)
    {
        std::vector<unsigned char> bytes;
        for (char c : text)
            bytes.push_back(ZRN_UserDataFile::encodeByte(static_cast<unsigned char>(c)));
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeDataToFile(bytes, ZRN_UserDataFile::getPath()));
    }

    static ZRN_SavedLogin sample()
    {
        ZRN_SavedLogin login;
        login.account = "大侠_01";
        login.credential = "0123456789abcdef0123456789abcdef";
        login.guest = false;
        // The two zones differ so that a mix-up of the fields would show.
        login.lastZone = 12;
        login.previousZone = 7;
        return login;
    }
};

TEST_F(UserDataFileTest, SavedLoginReadsBackToTheSameFiveValues)
{
    ASSERT_TRUE(ZRN_UserDataFile::save(sample()));
    std::string text;
    ASSERT_TRUE(ZRN_UserDataFile::read(text));
    // The order is account, credential, guest flag, last zone, previous zone. The fifth value ends
    // with a line break too, which is how parse tells a complete file from a cut one.
    EXPECT_EQ(text, "大侠_01\n0123456789abcdef0123456789abcdef\n0\n12\n7\n");
    ZRN_SavedLogin read;
    ASSERT_TRUE(ZRN_UserDataFile::parse(text, read));
    EXPECT_EQ(read.account, "大侠_01");
    EXPECT_EQ(read.credential, sample().credential);
    EXPECT_FALSE(read.guest);
    EXPECT_EQ(read.lastZone, 12u);
    EXPECT_EQ(read.previousZone, 7u);

    // Stored transformed, never as plain text, and readable by the owner only.
    const std::vector<unsigned char> stored =
        engine::FileUtils::getInstance()->getDataFromFile(ZRN_UserDataFile::getPath());
    EXPECT_EQ(std::string(stored.begin(), stored.end()).find("0123456789abcdef"), std::string::npos);
    namespace fs = std::filesystem;
    // The mask keeps just the read, write and execute bits of owner, group and others before the
    // comparison.
    EXPECT_EQ(fs::status(ZRN_UserDataFile::getPath()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(UserDataFileTest, ByteMappingIsReversibleForEveryByte)
{
    int unchanged = 0;
    for (int b = 0; b < 256; ++b)
    {
        const auto plain = static_cast<unsigned char>(b);
        // Getting all 256 values back also proves that no two bytes share an encoding.
        EXPECT_EQ(ZRN_UserDataFile::decodeByte(ZRN_UserDataFile::encodeByte(plain)), plain);
        unchanged += ZRN_UserDataFile::encodeByte(plain) == plain;
    }
    // Single bytes may map to themselves, but a mapping that changes nothing would store plain
    // text.
    EXPECT_LT(unchanged, 256);
}

TEST_F(UserDataFileTest, GuestFlagIsAnyNonZeroNumber)
{
    ZRN_SavedLogin read;
    ASSERT_TRUE(ZRN_UserDataFile::parse("guest1001\nissued\n2\n0\n0\n", read));
    EXPECT_TRUE(read.guest);
    EXPECT_EQ(read.credential, "issued");
}

TEST_F(UserDataFileTest, MalformedFileCountsAsNoSavedData)
{
    // The entries are variations on the valid text "hero", "cred", 0, 12, 7. The number 4294967296
    // is 2 to the power 32, one more than the largest u32.
    const char* malformed[] = {
        "hero\ncred\n0\n12\n",           // four lines
        "hero\ncred\n0\n12\n7",          // the fifth line unfinished
        "hero\ncred\n0\n12\n7\nmore\n",  // text after the fifth line
        "hero\ncred\nyes\n12\n7\n",      // guest flag not a number
        "hero\ncred\n0\n-12\n7\n",       // negative zone
        "hero\ncred\n0\n\n7\n",          // missing zone
        "hero\ncred\n0\n12\n4294967296\n", // beyond u32
        "hero\r\ncred\n0\n12\n7\n",      // carriage return inside a value
    };
    for (const char* text : malformed)
    {
        writeStored(text);
        std::string read;
        ZRN_SavedLogin login;
        // Either step may be the one that refuses; the test leaves open which.
        EXPECT_FALSE(ZRN_UserDataFile::read(read) && ZRN_UserDataFile::parse(read, login)) << text;
    }
    std::string read;
    // From here read alone must refuse: a text of 1024 bytes, a missing file and an empty file
    // never get as far as parse.
    writeStored(std::string(1024, 'a'));
    EXPECT_FALSE(ZRN_UserDataFile::read(read));
    engine::FileUtils::getInstance()->removeFile(ZRN_UserDataFile::getPath());
    EXPECT_FALSE(ZRN_UserDataFile::read(read));
    writeStored("");
    EXPECT_FALSE(ZRN_UserDataFile::read(read));
}

TEST_F(UserDataFileTest, ValueWithALineBreakOrOverTheLimitIsRefusedAndTheOldFileKept)
{
    ASSERT_TRUE(ZRN_UserDataFile::save(sample()));
    ZRN_SavedLogin broken = sample();
    // Written as it stands, this would shift the lines: the account would read back as "hero" and
    // the credential as "0".
    broken.account = "hero\n0";
    EXPECT_FALSE(ZRN_UserDataFile::save(broken));
    broken = sample();
    broken.credential = "issued\rpassword";
    EXPECT_FALSE(ZRN_UserDataFile::save(broken));
    broken = sample();
    // The whole text would come to 1041 bytes: 1001 for the account line, 33 for the credential
    // line and 7 for the numbers. Read already refuses 1024.
    broken.account = std::string(1000, 'a');
    EXPECT_FALSE(ZRN_UserDataFile::save(broken));

    std::string text;
    ZRN_SavedLogin read;
    // Three refused saves later the first login must still be there, so a refusal may not truncate
    // or remove the file.
    ASSERT_TRUE(ZRN_UserDataFile::read(text));
    ASSERT_TRUE(ZRN_UserDataFile::parse(text, read));
    EXPECT_EQ(read.account, sample().account);
}
} // namespace
