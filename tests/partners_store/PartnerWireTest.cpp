#include "BodyReader.h"
#include "GameServer.h"
#include "PartnerMessages.h"
#include "PartnerStoreFixture.h"

#include "MsgRecorder.h"

#include "partners/ZRN_OnekeyPolishData.h"
#include "partners/ZRN_PartnerDataCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using zrntest::BodyReader;
namespace Msg = zrntest::PartnerMessages;

namespace
{
// The store against the stand-in game server, which answers from the first sample player's
// roster and changes it.
class PartnerWire : public PartnerStoreFixture
{
protected:
    void SetUp() override
    {
        PartnerStoreFixture::SetUp();
        connectTo(server);
        roster = Msg::answerPartners(server, zrntest::SamplePlayer::first());
    }

    // Loads the roster as the loading burst does; the recorder, registered after the store
    // as a window would be, sees each reply once the store has read it.
    void login()
    {
        store()->onLoading();
        ASSERT_TRUE(pumpUntil([] { return uids().size() == 8; }));
        for (int number : {Msg::kPartnerListReply, Msg::kLevelUpReply, Msg::kRankUpReply, Msg::kFateReply,
                           Msg::kOnekeyFateReply})
            replies.msgRegister(number);
    }

    // Sends, then steps frames until the reply reached the store; the reply's result byte.
    uint8_t sendAndWait(const std::function<void()>& send, uint16_t reply)
    {
        const size_t before = replies.countOf(reply);
        send();
        EXPECT_TRUE(pumpUntil([&] { return replies.countOf(reply) > before; })) << reply;
        for (auto got = replies.got.rbegin(); got != replies.got.rend(); ++got)
            if (got->number == reply)
                return got->body.empty() ? 0 : got->body.front();
        return 0;
    }

    zrntest::GameServer server;
    std::shared_ptr<Msg::Roster> roster;
    MsgRecorder replies;
};

TEST_F(PartnerWire, RequestsCarryTheirBodies)
{
    struct Case
    {
        uint16_t number;
        std::function<void()> send;
        std::vector<uint64_t> body; // u64 fields, then an optional u8
        int mode;
    };
    const Case cases[] = {
        {10401, [] { ZRN_PartnerDataCenter::send_pet_info(); }, {}, -1},
        {10416, [] { ZRN_PartnerDataCenter::send_partner_detail(880001); }, {880001}, -1},
        {10422, [] { ZRN_PartnerDataCenter::send_partner_levelup(880002, 2); }, {880002}, 2},
        {10424, [] { ZRN_PartnerDataCenter::send_pet_up_rank(880003, 55); }, {880003}, -1},
        {10475, [] { ZRN_PartnerDataCenter::send_pet_down_rank(880004); }, {880004}, -1},
        {10480, [] { ZRN_PartnerDataCenter::send_partner_fate(880005); }, {880005}, -1},
        {10482, [] { ZRN_OnekeyPolishData::send_onekey_polish(880006); }, {880006}, -1},
    };
    for (const Case& c : cases)
    {
        c.send();
        const auto frame = server.waitForFrame(c.number, kDeadline);
        ASSERT_TRUE(frame) << c.number;
        BodyReader reader(frame->body);
        for (uint64_t field : c.body)
            EXPECT_EQ(reader.u64(), field) << c.number;
        if (c.mode >= 0)
        {
            EXPECT_EQ(reader.u8(), c.mode);
        }
        EXPECT_TRUE(reader.atEnd()) << c.number;
    }
}

TEST_F(PartnerWire, RosterArrivesOnRequestAndJoiningTheTeamAsksForDetails)
{
    login();
    const auto list = server.framesOf(Msg::kPartnerList);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list.at(0).body.empty());
    EXPECT_EQ(partner(880008)->getTypeId(), 1011);

    ZRN_PartnerData* made = ZRN_PartnerData::create(1001, 1, 0);
    made->setIsInTeam(true);
    partner(880001)->setIsInTeam(true);
    const auto detail = server.waitForFrame(Msg::kDetail, kDeadline);
    ASSERT_TRUE(detail);
    EXPECT_EQ(BodyReader(detail->body).u64(), 880001u);
    ASSERT_TRUE(pumpUntil([] { return partner(880001)->getOnlineAttributes().size() == 18; }));
    // Only the partner with a uid asked.
    EXPECT_EQ(server.framesOf(Msg::kDetail).size(), 1u);
}

TEST_F(PartnerWire, LevelUpRankUpAndFateChangeTheRosterTheServerAnswersNext)
{
    login();
    // One level, then as far as the experience items (10 x 500 and 8000) allow: level 21.
    EXPECT_EQ(sendAndWait([] { ZRN_PartnerDataCenter::send_partner_levelup(880004, 2); }, Msg::kLevelUpReply), 0);
    EXPECT_EQ(partner(880004)->getLevel(), 13);
    EXPECT_EQ(sendAndWait([] { ZRN_PartnerDataCenter::send_partner_levelup(880004, 1); }, Msg::kLevelUpReply), 0);
    EXPECT_EQ(partner(880004)->getLevel(), 21);
    // The items left do not make another level: refused as materials short.
    EXPECT_EQ(sendAndWait([] { ZRN_PartnerDataCenter::send_partner_levelup(880004, 2); }, Msg::kLevelUpReply), 5);
    // A partner at the player's level: refused.
    EXPECT_EQ(sendAndWait([] { ZRN_PartnerDataCenter::send_partner_levelup(880001, 2); }, Msg::kLevelUpReply), 4);

    // Rank 3 of a 1002 consumes the spare 1002.
    EXPECT_EQ(sendAndWait([] { ZRN_PartnerDataCenter::send_pet_up_rank(880005, 0); }, Msg::kRankUpReply), 1);
    EXPECT_EQ(partner(880005)->getRank(), 3);
    EXPECT_EQ(store()->getPartnerDataByUid(880006), nullptr);
    EXPECT_EQ(uids().size(), 7u);
    // Star 1 ranks no higher than 3: refused, nothing changes.
    EXPECT_EQ(sendAndWait([] { ZRN_PartnerDataCenter::send_pet_up_rank(880005, 0); }, Msg::kRankUpReply), 2);
    EXPECT_EQ(partner(880005)->getRank(), 3);
    EXPECT_EQ(uids().size(), 7u);

    // Polishes: 40 points each; 100 completes fate level 0 of partner 880004.
    EXPECT_EQ(sendAndWait([] { ZRN_PartnerDataCenter::send_partner_fate(880004); }, Msg::kFateReply), 1);
    ASSERT_NE(store()->getPartnerFateInfoByUid(880004), nullptr);
    EXPECT_EQ(store()->getPartnerFateInfoByUid(880004)->getFateValue(), 40u);
    EXPECT_EQ(sendAndWait([] { ZRN_OnekeyPolishData::send_onekey_polish(880004); }, Msg::kOnekeyFateReply), 1);
    EXPECT_EQ(partner(880004)->getFateLevel(), 1);
    EXPECT_EQ(store()->getPartnerFateInfoByUid(880004)->getFateValue(), 20u);

    // The list asked again holds every change.
    sendAndWait([] { ZRN_PartnerDataCenter::send_pet_info(); }, Msg::kPartnerListReply);
    EXPECT_EQ(uids().size(), 7u);
    EXPECT_EQ(partner(880004)->getLevel(), 21);
    EXPECT_EQ(partner(880004)->getFateLevel(), 1);
    EXPECT_EQ(partner(880005)->getRank(), 3);
    std::lock_guard<std::mutex> lock(roster->mutex);
    EXPECT_LT(roster->player.coin, zrntest::SamplePlayer::first().coin);
}
}
