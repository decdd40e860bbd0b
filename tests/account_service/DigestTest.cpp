/*
 * Checks the MD5 routines and the account digests built on them, using published test vectors and
 * the test side's own digest functions as the reference. The routines are called in one piece, in
 * uneven pieces and on a file. The account digests are then rebuilt by hand from their joined
 * parts, so a change in the order of the parts or in the salt shows up here.
 */
#include "EngineFixture.h"
#include "StandInDigest.h"

#include "account/ZRN_AccountDigest.h"
#include "account/ZRN_MD5.h"
#include "framework/app/BuildSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace
{
// The buffer takes 32 hex digits and the terminating zero. The length is passed along, so zero
// bytes inside the data are digested too.
std::string md5(const std::string& data)
{
    char out[33];
    GetMD5Code(data.data(), data.size(), out);
    return out;
}

TEST(Md5Test, Rfc1321Suite)
{
    const std::pair<std::string, std::string> suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& entry : suite)
        EXPECT_EQ(md5(entry.first), entry.second) << '"' << entry.first << '"';
}

// MD5 works on blocks of 64 bytes and pads differently from 56 bytes on, so lengths 0 to 200 pass
// each of these edges several times.
TEST(Md5Test, AgreesWithOpenSslAcrossBlockBoundariesAndPieces)
{
    std::string data;
    for (int length = 0; length <= 200; ++length)
    {
        const std::string expected = zrntest::md5Hex(data);
        ASSERT_EQ(md5(data), expected) << "length " << length;
        // The same bytes fed in uneven pieces.
        ZRN_MD5Context context;
        MD5_Init2(&context);
        // The pieces run 1, 2, up to 7 and then 1 again, and min() trims the last one. For 12
        // bytes they are 1, 2, 3, 4 and 2.
        for (size_t at = 0, piece = 1; at < data.size(); at += piece, piece = piece % 7 + 1)
            MD5_Update2(&context, data.data() + at, std::min(piece, data.size() - at));
        unsigned char digest[16];
        MD5_Final2(digest, &context);
        char hex[3];
        std::string joined;
        for (unsigned char b : digest)
        {
            std::snprintf(hex, sizeof(hex), "%02x", b);
            joined += hex;
        }
        ASSERT_EQ(joined, expected) << "length " << length;
        // Appended after the comparison, so the first round digests the empty message.
        data += static_cast<char>(length * 37 + 11);
    }
}

class FileMd5Test : public EngineFixture
{
};

TEST_F(FileMd5Test, DigestsAWholeFileAndCountsItsBytes)
{
    const std::string path = writablePath() + "blob.bin";
    std::string data;
    for (int i = 0; i < 3000; ++i)
        data += static_cast<char>(i * 13);
    std::ofstream(path, std::ios::binary) << data;
    // The count is added to, not set: 5 before the call and 3000 bytes give 3005. A file that
    // cannot be read leaves it unchanged.
    uint64_t count = 5;
    char out[33];
    ASSERT_EQ(GetFileMD5Code(path.c_str(), count, out), 0);
    EXPECT_EQ(std::string(out), zrntest::md5Hex(data));
    EXPECT_EQ(count, 3005u);
    EXPECT_EQ(GetFileMD5Code((writablePath() + "missing").c_str(), count, out), -1);
    EXPECT_EQ(count, 3005u);
}

TEST(AccountDigestTest, CredentialAndLoginKeyMatchTheService)
{
    EXPECT_EQ(ZRN_AccountDigest::passwordCredential("secret1"), zrntest::passwordDigest("secret1"));
    EXPECT_EQ(ZRN_AccountDigest::passwordCredential("secret1"),
              zrntest::md5Hex(std::string("secret1") + BuildSettings::kPasswordSalt));
    EXPECT_EQ(ZRN_AccountDigest::loginKey("hero", "cred", "1700000000"),
              zrntest::md5Hex(std::string("herocred1700000000") + BuildSettings::kLoginKeySalt));
    const std::string credential = ZRN_AccountDigest::passwordCredential("x");
    EXPECT_TRUE(ZRN_AccountDigest::isCredential(credential));
    EXPECT_FALSE(ZRN_AccountDigest::isCredential("secret1"));
    // Dropping one digit leaves 31, and the next case has 32 digits in upper case; neither counts
    // as a credential.
    EXPECT_FALSE(ZRN_AccountDigest::isCredential(credential.substr(1)));
    EXPECT_FALSE(ZRN_AccountDigest::isCredential("D495655882F9D46F63A4F23FEACB0C09"));
}
} // namespace
