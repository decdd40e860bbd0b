#include "BodyReader.h"
#include "BodyWriter.h"
#include "MailMessages.h"
#include "SamplePlayer.h"

#include <gtest/gtest.h>

using zrntest::BodyReader;
using zrntest::BodyWriter;
using zrntest::GameFrame;
using zrntest::SampleMail;
using zrntest::SampleMails;

namespace
{
GameFrame request(uint16_t number, uint64_t uid)
{
    return BodyWriter().u64(uid).frame(number);
}

// Takes the last frame, because pushes for paid rewards come before the reply. No frame or an
// empty body gives 0xff, which matches none of the expected codes 1 to 3.
uint8_t resultOf(const std::vector<GameFrame>& frames)
{
    return frames.empty() || frames.back().body.empty() ? 0xff : frames.back().body[0];
}

SampleMail mail(uint64_t uid, std::vector<SampleMail::Reward> items = {}, std::vector<SampleMail::Reward> partners = {})
{
    SampleMail m;
    m.uid = uid;
    m.title = "t";
    m.items = std::move(items);
    m.partners = std::move(partners);
    return m;
}

// Claims pay coins into the purse, items into the bag and partners into the roster, once.
TEST(MailServer, ClaimsPayTheRewardsOnceAndDeletesKeepUnclaimedRewards)
{
    // The partner callback takes no amount, so {1004, 2} must come out as two calls, while {1001,
    // 2} is one call with the amount 2.
    SampleMails box({mail(1, {{SampleMails::kCoinItem, 300}, {1001, 2}}, {{1004, 2}}), mail(2)});
    std::vector<std::string> paid;
    SampleMails::Gains gains;
    gains.sinks.coin = [&](uint32_t n) {
        paid.push_back("coin " + std::to_string(n));
        return std::vector<GameFrame>{BodyWriter().u32(n).frame(10109)};
    };
    gains.sinks.item = [&](uint16_t id, uint32_t n) {
        paid.push_back("item " + std::to_string(id) + " x" + std::to_string(n));
        return std::vector<GameFrame>{};
    };
    gains.partner = [&](uint16_t id) {
        paid.push_back("partner " + std::to_string(id));
        return std::vector<GameFrame>{};
    };

    EXPECT_EQ(resultOf(box.remove(request(SampleMails::kDelete, 1))), 3) << "its rewards wait";
    EXPECT_EQ(resultOf(box.draw(request(SampleMails::kDraw, 2), gains)), 2) << "nothing to claim";
    const std::vector<GameFrame> claimed = box.draw(request(SampleMails::kDraw, 1), gains);
    EXPECT_EQ(resultOf(claimed), 1);
    EXPECT_EQ(claimed.front().number, 10109) << "the purse's push comes before the reply";
    EXPECT_EQ(paid, (std::vector<std::string>{"coin 300", "item 1001 x2", "partner 1004", "partner 1004"}));
    EXPECT_EQ(resultOf(box.draw(request(SampleMails::kDraw, 1), gains)), 2) << "claimed already";
    EXPECT_EQ(paid.size(), 4u);
    EXPECT_EQ(box.unread(), 1);

    // The refused claim left mail 2 in place, so this delete succeeds. The empty box at the end
    // shows that mail 1 already went with its claim.
    EXPECT_EQ(resultOf(box.remove(request(SampleMails::kDelete, 2))), 1);
    EXPECT_EQ(resultOf(box.remove(request(SampleMails::kDelete, 2))), 2);
    EXPECT_TRUE(box.mails().empty());
}

TEST(MailServer, AnArrivingMailIsPushedInFrontWithTheUnreadCount)
{
    SampleMails box({mail(1), mail(2)});
    box.read(request(SampleMails::kRead, 2));
    EXPECT_EQ(box.unread(), 1);
    const std::vector<GameFrame> pushes = box.deliver(mail(3));
    ASSERT_EQ(pushes.size(), 2u);
    EXPECT_EQ(pushes[0].number, SampleMails::kInfoReply);
    // The body runs mode, result, a 16-bit number of mails, then the first mail, which starts with
    // its uid.
    BodyReader list(pushes[0].body);
    EXPECT_EQ(list.u8(), 2) << "mode 2";
    EXPECT_EQ(list.u8(), 1);
    EXPECT_EQ(list.u16(), 1);
    EXPECT_EQ(list.u64(), 3u);
    EXPECT_EQ(pushes[1].number, SampleMails::kUnreadReply);
    // The high byte comes first: 0, 2 is two unread mails, 1 and 3, since mail 2 was read above.
    EXPECT_EQ(pushes[1].body, (zrntest::Bytes{0, 2}));
    EXPECT_EQ(box.mails().front().uid, 3u);

    // The list asked at loading: mode 1, every mail, the count last.
    const std::vector<GameFrame> reply = box.info(BodyWriter().u8(1).u64(0).frame(SampleMails::kInfo));
    ASSERT_EQ(reply.size(), 1u);
    BodyReader all(reply[0].body);
    EXPECT_EQ(all.u8(), 1);
    EXPECT_EQ(all.u8(), 1);
    EXPECT_EQ(all.u16(), 3);
    EXPECT_EQ(reply[0].body[reply[0].body.size() - 1], 2);
}

TEST(MailServer, TheSampleAccountHoldsARewardATextAndASystemMail)
{
    const std::vector<SampleMail> mails = zrntest::SamplePlayer::first().mails;
    ASSERT_EQ(mails.size(), 3u);
    // The order counts: the mail at index 0 carries items and partners, the two after it neither.
    EXPECT_FALSE(mails[0].items.empty());
    EXPECT_FALSE(mails[0].partners.empty());
    EXPECT_TRUE(mails[1].items.empty() && mails[1].partners.empty());
    EXPECT_TRUE(mails[2].items.empty() && mails[2].partners.empty());
}
} // namespace
