/*
 * Turns patch list texts into patch units, and download addresses into local file names, and
 * compares the outcome with what the update run relies on. The two list tests hand a whole text to
 * the parser, then look at the fields of the units and at the warnings logged for dropped lines.
 * The name test sends a table of addresses through one function that either fills in a name or
 * refuses.
 */
#include "account/ZRN_DownloadFileName.h"
#include "account/ZRN_UpdatePatchList.h"

#include "base/LogCapture.h"

#include <gtest/gtest.h>

namespace
{

// Upper case here and compared unchanged below, so the parser has to keep the letter case of a
// digest.
const std::string kDigest = "9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08";

TEST(PatchListTest, LinesGiveVersionTypeSizeAddressAndAnOptionalDigest)
{
    // The second line has blanks around its type and a carriage return before the line feed; both
    // must go, or the type would not read 0 and the digest would not compare equal.
    const std::string text = "2,1,1024,http://h/p/a.zip\n"
                             "3, 0 ,20,http://h/p/b.zip," + kDigest + "\r\n"
                             "4,1,30,http://h/p/c.zip?x=1,2\n" // a comma inside the address
                             "5,1,40,http://h/p/d.zip";        // no line feed at the end
    const ZRN_UpdatePatchList::Patches patches = ZRN_UpdatePatchList::parse(text);
    ASSERT_EQ(patches.size(), 4u);
    EXPECT_EQ(patches[0]->getVersion(), "2");
    EXPECT_EQ(patches[0]->getType(), 1);
    EXPECT_EQ(patches[0]->getSize(), "1024");
    EXPECT_EQ(patches[0]->getUpdateUrl(), "http://h/p/a.zip");
    EXPECT_EQ(patches[0]->getSha256(), "");
    EXPECT_EQ(patches[1]->getType(), 0);
    EXPECT_EQ(patches[1]->getUpdateUrl(), "http://h/p/b.zip");
    EXPECT_EQ(patches[1]->getSha256(), kDigest);
    // What follows the last comma, "2", does not have the form of a digest, so it stays in the
    // address.
    EXPECT_EQ(patches[2]->getUpdateUrl(), "http://h/p/c.zip?x=1,2");
    EXPECT_EQ(patches[2]->getSha256(), "");
    EXPECT_EQ(patches[3]->getUpdateUrl(), "http://h/p/d.zip");
}

TEST(PatchListTest, MalformedLinesAreSkippedAndTheOthersKept)
{
    engine::LogCapture log;
    const std::string text = "\n"
                             "2,1,10\n"               // three fields
                             "3,1,10,\n"              // no address
                             "4,1,ten,http://h/a.zip\n" // no byte count
                             "5,1,-1,http://h/b.zip\n"
                             "garbage\n"
                             "6,1,10,http://h/ok.zip\n"
                             "   \n";
    const ZRN_UpdatePatchList::Patches patches = ZRN_UpdatePatchList::parse(text);
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(patches[0]->getVersion(), "6");
    // The five are the lines with versions 2 to 5 and "garbage"; the empty line and the one of
    // blanks are skipped without a warning.
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "malformed"), 5u);
    EXPECT_TRUE(ZRN_UpdatePatchList::parse("").empty());
}

TEST(PatchListTest, DownloadNamesKeepOnlySafeCharactersOfTheLastPart)
{
    struct Case
    {
        const char* url;
        const char* name; // null: refused
    };
    // Query and fragment go before the last slash is looked for, or "patch.zip?token=a/b#frag"
    // would give "b". Escapes are not decoded, only their percent sign is dropped: "%2e%2e"
    // becomes "2e2e", not "..".
    const Case cases[] = {
        {"http://h/dir/patch_2.zip", "patch_2.zip"},
        {"http://h/dir/patch.zip?token=a/b#frag", "patch.zip"},
        {"http://h/dir/my%20file (1).zip", "my20file1.zip"},
        {"http://h/dir/补丁-3.zip", "-3.zip"},
        {"http://h/dir/", nullptr},
        {"http://h/dir/..", nullptr},
        {"http://h/dir/.", nullptr},
        {"http://h/dir/..?x", nullptr},
        {"http://h/dir/%2e%2e", "2e2e"},
        {"http://h/a/..%2f..%2fsettings.xml", "..2f..2fsettings.xml"},
        {"", nullptr},
        {"noslash.apk", "noslash.apk"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        // A refused address must leave the caller's string as it was, which this marker makes
        // visible.
        std::string name = "unchanged";
        EXPECT_EQ(ZRN_DownloadFileName::fromUrl(c.url, name), c.name != nullptr);
        EXPECT_EQ(name, c.name ? c.name : "unchanged");
    }
}

} // namespace
