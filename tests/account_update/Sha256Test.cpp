/*
 * Compares the digest code with known SHA-256 values, then checks how a patch unit uses its listed
 * size and digest to accept or refuse an archive on disk. The digest tests need no engine; the
 * archive tests write a small file to the fixture's writable path.
 */
#include "account/ZRN_Sha256.h"
#include "account/ZRN_UpdatePatchUnit.h"

#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{

TEST(Sha256Test, KnownDigestsWholeAndInPieces)
{
    EXPECT_EQ(ZRN_Sha256::hexOf(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(ZRN_Sha256::hexOf("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 bytes, which with one padding byte and the 8-byte length make 65, one more than a block
    // holds. The padding therefore spills into a second block.
    const std::string twoBlocks = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    const std::string expected = "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1";
    EXPECT_EQ(ZRN_Sha256::hexOf(twoBlocks), expected);
    // Step 1 gives 56 pieces, 7 gives eight, and 55 leaves a last piece of one byte. From 56 on,
    // min() limits the only piece to the whole text.
    for (size_t step : {1u, 7u, 55u, 56u, 63u, 64u, 65u})
    {
        SCOPED_TRACE(step);
        ZRN_Sha256 digest;
        for (size_t at = 0; at < twoBlocks.size(); at += step)
            digest.update(twoBlocks.data() + at, std::min(step, twoBlocks.size() - at));
        EXPECT_EQ(digest.finishHex(), expected);
        EXPECT_EQ(digest.finishHex(), ZRN_Sha256::hexOf("")) << "the object starts afresh";
    }
    // Exactly 15625 blocks of 64 bytes, so the padding needs a block of its own.
    EXPECT_EQ(ZRN_Sha256::hexOf(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

class PatchFileTest : public EngineFixture
{
protected:
    std::string write(const std::string& bytes)
    {
        const std::string path = writablePath() + "patch.zip";
        // The temporary stream closes with this statement, so the bytes are on disk when the path
        // is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

TEST_F(PatchFileTest, AnArchiveIsUsedOnlyWithTheListedSizeAndDigest)
{
    const std::string path = write("abc");
    const std::string digest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    struct Case
    {
        const char* size;
        std::string digest;
        bool matches;
    };
    // The file holds three bytes. An empty digest leaves only the size to compare, and the letter
    // case of a digest does not matter. A size that is empty or has trailing characters, like
    // "3x", matches nothing.
    const Case cases[] = {
        {"3", "", true},
        {"3", digest, true},
        {"3", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD", true},
        {"4", "", false},
        {"2", digest, false},
        {"3", std::string(64, '0'), false},
        {"", "", false},
        {"3x", "", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.size << " " << c.digest);
        ZRN_UpdatePatchUnit patch;
        patch.setSize(c.size);
        patch.setSha256(c.digest);
        std::string why;
        EXPECT_EQ(patch.matchesFile(path, why), c.matches);
        // The reason is filled in exactly when the archive is refused.
        EXPECT_EQ(why.empty(), c.matches);
    }
    ZRN_UpdatePatchUnit missing;
    // Size 0 would fit an empty file, so this shows that a missing file is not taken for one.
    missing.setSize("0");
    std::string why;
    EXPECT_FALSE(missing.matchesFile(writablePath() + "none.zip", why));
}

} // namespace
