/*
 * Checks how ZRN_FunctionMail keeps its mail list and unread count in step with the server. Frames
 * are delivered straight to the controller and the held uids are compared in order, while m_server
 * captures the requests it sends. Claim and delete replies carry a result but no uid, so the
 * controller has to remember what it asked for, and a request must be sent before its reply is
 * delivered.
 */
#include "MailFixture.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "social/ZRN_FunctionMail.h"
#include "social/ZRN_MailData.h"
#include "social/ZRN_MailReward.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;
using zrntest::BodyReader;
using zrntest::BodyWriter;
using zrntest::GameFrame;
using zrntest::SampleMail;

namespace
{
class MailController : public MailFixture
{
protected:
    // Keeps order and duplicates, which the merge cases depend on.
    static std::vector<SampleMail> mails(const std::vector<uint64_t>& uids)
    {
        std::vector<SampleMail> out;
        for (uint64_t uid : uids)
            out.push_back(mail(uid));
        return out;
    }
};

// The u64 uid of a request body.
uint64_t uidOf(const GameFrame& frame)
{
    // Reads just the leading eight bytes.
    BodyReader in(frame.body);
    return in.u64();
}

TEST_F(MailController, LoadingAsksForTheWholeListAppended)
{
    m_pMail->onLoading();
    const std::optional<GameFrame> request = m_server.waitForFrame(ZRN_FunctionMail::kMailInfo, 3000ms);
    ASSERT_TRUE(request.has_value());
    // The first byte is mode 1, append, and the remaining eight bytes are zero.
    EXPECT_EQ(request->body, (zrntest::Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(MailController, ListRepliesMergeByModeAndAddEachUidOnce)
{
    // Held X=1, Y=2 before each message.
    const struct
    {
        const char* what;
        uint8_t mode;
        uint8_t result;
        std::vector<uint64_t> message;
        std::vector<uint64_t> expected;
        uint16_t unread;
    } cases[] = {
        {"mode 1 appends", 1, 1, {10, 11, 12}, {1, 2, 10, 11, 12}, 7},
        {"mode 2 goes in front in message order", 2, 1, {10, 11, 12}, {10, 11, 12, 1, 2}, 7},
        {"another mode drops the mails but keeps the count", 3, 1, {10}, {1, 2}, 7},
        {"a held uid is not added again", 1, 1, {2, 10}, {1, 2, 10}, 7},
        {"a uid twice in one message is added once", 2, 1, {10, 10, 11}, {10, 11, 1, 2}, 7},
        {"a failed reply changes nothing", 1, 0, {10}, {1, 2}, 5},
    };
    for (const auto& c : cases)
    {
        // Each case starts from an empty list and a count of 5, because merges would otherwise
        // build on the case before.
        m_pMail->setMailList({});
        m_pMail->setReadCount(5);
        deliver(m_pMail, list(1, mails({1, 2}), 5));
        GameFrame frame = list(c.mode, mails(c.message), 7);
        // The body starts with the mode byte and then the result byte. list() writes 1, success,
        // so only the failing case patches it.
        if (c.result != 1)
            frame.body[1] = c.result;
        deliver(m_pMail, frame);
        // For example, mode 2 with 10, 10, 11 over the held 1, 2 gives 10, 11, 1, 2: the repeat is
        // dropped and the message order stays.
        EXPECT_EQ(held(), c.expected) << c.what;
        EXPECT_EQ(m_pMail->getReadCount(), c.unread) << c.what;
    }
}

TEST_F(MailController, ACutListChangesNothing)
{
    deliver(m_pMail, list(1, mails({1}), 1));
    GameFrame cut = list(1, mails({2, 3}), 4);
    // Five bytes cover the u16 unread count, the last mail's u16 icon and one byte before it. Mail
    // 2 is still complete but must not be added either, so a list is applied whole or not at all.
    cut.body.resize(cut.body.size() - 5);
    deliver(m_pMail, cut);
    EXPECT_EQ(held(), std::vector<uint64_t>{1});
    EXPECT_EQ(m_pMail->getReadCount(), 1);
}

TEST_F(MailController, RewardBlocksOfAMailConcatenate)
{
    // Two blocks: items I1 and partners P1, then items I2.
    BodyWriter body;
    // Mode 1, result 1 and two mails. Each mail then has uid, title, text, time, a block count,
    // its blocks and an icon.
    body.u8(1).u8(1).u16(2);
    body.u64(5).str("奖励").str("内容").u32(1767000000).u16(2);
    // Each block is a counted list of items followed by a counted list of partners: here item 1001
    // twice and partner 1004 once.
    body.u16(1).u16(1001).u32(2).u16(1).u16(1004).u32(1);
    body.u16(1).u16(1901).u32(5).u16(0);
    body.u16(3);
    body.u64(6).str("通知").str("内容").u32(1767000000).u16(0).u16(0);
    deliver(m_pMail, body.u16(2).frame(ZRN_FunctionMail::kMailInfoReply));

    ASSERT_EQ(held(), (std::vector<uint64_t>{5, 6}));
    ZRN_MailData* claim = m_pMail->getMailByUID(5);
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->getIcon(), 3);
    engine::RefVector<ZRN_RewardData> all;
    claim->getMailReward()->getAllReward(all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.at(0)->getValue(), 1001);
    // Items of all blocks come before the partners, so 1901 from the second block precedes 1004
    // from the first.
    EXPECT_EQ(all.at(1)->getValue(), 1901);
    EXPECT_EQ(all.at(2)->getValue(), 1004);
    EXPECT_EQ(all.at(2)->getType(), ZRN_RewardData::kKindPartner);
    EXPECT_TRUE(claim->hasReward());
    EXPECT_FALSE(m_pMail->getMailByUID(6)->hasReward());
}

TEST_F(MailController, ClaimsAndDeletesRemoveTheirMailOnSuccessOnly)
{
    deliver(m_pMail, list(1, mails({1, 2, 3}), 3));
    m_pMail->send_mail_draw_reward(2);
    const std::optional<GameFrame> draw = m_server.waitForFrame(ZRN_FunctionMail::kDrawReward, 3000ms);
    ASSERT_TRUE(draw.has_value());
    EXPECT_EQ(uidOf(*draw), 2u);
    // Result 2 is a failure: mail and count stay, but the pending entry is used up, so the claim
    // has to be sent again before the next reply.
    deliver(m_pMail, reply(ZRN_FunctionMail::kDrawRewardReply, 2));
    EXPECT_EQ(held(), (std::vector<uint64_t>{1, 2, 3}));
    EXPECT_EQ(m_pMail->getReadCount(), 3);
    EXPECT_TRUE(m_pMail->getPendingDraws().empty());

    m_pMail->send_mail_draw_reward(2);
    deliver(m_pMail, reply(ZRN_FunctionMail::kDrawRewardReply, 1));
    EXPECT_EQ(held(), (std::vector<uint64_t>{1, 3}));
    EXPECT_EQ(m_pMail->getReadCount(), 2);

    m_pMail->send_mail_delete(3);
    const std::optional<GameFrame> del = m_server.waitForFrame(ZRN_FunctionMail::kDelete, 3000ms);
    ASSERT_TRUE(del.has_value());
    EXPECT_EQ(uidOf(*del), 3u);
    deliver(m_pMail, reply(ZRN_FunctionMail::kDeleteReply, 3));
    EXPECT_EQ(held(), (std::vector<uint64_t>{1, 3}));
    // The failed reply consumed the first delete request, hence the second send.
    m_pMail->send_mail_delete(3);
    deliver(m_pMail, reply(ZRN_FunctionMail::kDeleteReply, 1));
    EXPECT_EQ(held(), std::vector<uint64_t>{1});
    EXPECT_EQ(m_pMail->getReadCount(), 1);
}

TEST_F(MailController, EachReplyAnswersTheOldestRequestOfItsKind)
{
    deliver(m_pMail, list(1, mails({1, 2, 3, 4}), 4));
    m_pMail->send_mail_draw_reward(1);
    m_pMail->send_mail_delete(3);
    m_pMail->send_mail_draw_reward(2);
    // Claims wait for 1 and then 2, the delete for 3. Each kind has its own order, so the delete
    // sent in between does not shift the claims.
    deliver(m_pMail, reply(ZRN_FunctionMail::kDrawRewardReply, 1));
    EXPECT_EQ(held(), (std::vector<uint64_t>{2, 3, 4})) << "the first claim's reply removes the first mail";
    deliver(m_pMail, reply(ZRN_FunctionMail::kDeleteReply, 1));
    EXPECT_EQ(held(), (std::vector<uint64_t>{2, 4}));
    deliver(m_pMail, reply(ZRN_FunctionMail::kDrawRewardReply, 1));
    EXPECT_EQ(held(), std::vector<uint64_t>{4});
    // A reply nothing waits for removes nothing.
    deliver(m_pMail, reply(ZRN_FunctionMail::kDrawRewardReply, 1));
    EXPECT_EQ(held(), std::vector<uint64_t>{4});
}

TEST_F(MailController, TheUnreadCountFollowsPushesAndNeverWrapsBelowZero)
{
    deliver(m_pMail, list(1, mails({1, 2}), 0));
    m_pMail->send_mail_delete(1);
    deliver(m_pMail, reply(ZRN_FunctionMail::kDeleteReply, 1));
    // Deleting a mail would lower the count by one, but it is already 0 and has to stay there.
    EXPECT_EQ(m_pMail->getReadCount(), 0);
    deliver(m_pMail, BodyWriter().u16(9).frame(ZRN_FunctionMail::kUnreadNumReply));
    EXPECT_EQ(m_pMail->getReadCount(), 9);
    // One byte is too short for the u16 count, so the 9 is kept.
    deliver(m_pMail, BodyWriter().u8(1).frame(ZRN_FunctionMail::kUnreadNumReply));
    EXPECT_EQ(m_pMail->getReadCount(), 9) << "a short push";
}
} // namespace
