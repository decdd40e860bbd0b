/*
 * Checks how arena messages become client data and how that data is drawn. The helpers write
 * message bodies field by field; a test gives them to the controller, or reads a single record
 * from them and builds a row node on it, so the reading code is covered along with the display.
 * The rank list, the fight rule, the reports, the reward ranges and the title tables are each
 * followed from their bytes or XML to the values or labels that result. The order of the writes in
 * the helpers is the wire format and must match the readers.
 */
#include "ArenaFixture.h"

#include "SamplePlayer.h"
#include "arena/ZRN_BossRewardUnit.h"
#include "arena/ZRN_FunctionPvp.h"
#include "arena/ZRN_HistData.h"
#include "arena/ZRN_PvpRankNode.h"
#include "arena/ZRN_PvpReportNode.h"
#include "arena/ZRN_RankBoosReward.h"
#include "arena/ZRN_RankPvpData.h"
#include "arena/ZRN_TitleData.h"
#include "arena/ZRN_TitleManager.h"
#include "arena/ZRN_TitleReward.h"
#include "arena/ZRN_WorldBossLayerRewardView.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "ui/ScrollView.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_RichText.h"
#include "partners/ZRN_NodeRewardPartner.h"
#include "platform/FileUtils.h"
#include "player/ZRN_RoleData.h"
#include "social/ZRN_MailReward.h"
#include "sprites/NineSliceSprite.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>

using zrntest::BodyWriter;
using zrntest::GameFrame;

namespace
{
class ArenaRecords : public ArenaFixture
{
protected:
    // A 10816 of ranges, each with one item reward of the given template.
    struct Range
    {
        // Both ends belong to the range, so {1, 1} covers rank 1 alone.
        uint16_t first, last, item;
    };
    // After its two ranks each range carries a full reward: an item count of 1, the template, the
    // number 10, and a count of 0 for the partners. Leaving out that last zero would shift the
    // ranges that follow.
    static GameFrame rewards(std::initializer_list<Range> ranges)
    {
        BodyWriter body;
        body.u16(static_cast<uint16_t>(ranges.size()));
        for (const Range& r : ranges)
            body.u16(r.first).u16(r.last).u16(1).u16(r.item).u32(10).u16(0);
        return body.frame(ZRN_FunctionPvp::kRankRewardReply);
    }
    static GameFrame report(uint64_t uid, uint8_t type, const std::string& name = "对手", uint32_t time = 0,
                            uint16_t arg0 = 0, uint32_t arg1 = 0)
    {
        return BodyWriter().u64(uid).u8(type).str(name).u32(900001).u32(time).u16(arg0).u32(arg1).frame(0);
    }
    // Only the bodies of the reports are joined, which is why report can give its frames the
    // number 0. The two closing numbers are the unread count and, for list 4, the lost fights.
    static GameFrame reportList(uint8_t type, uint8_t clear, const std::vector<GameFrame>& reports, uint16_t a,
                                uint16_t b)
    {
        BodyWriter body;
        body.u8(type).u8(clear).u16(static_cast<uint16_t>(reports.size()));
        for (const GameFrame& r : reports)
            body.raw(r.body);
        return body.u16(a).u16(b).frame(ZRN_FunctionPvp::kHistListReply);
    }
    // Goes through a real encoded frame because the buffer takes nothing else here. The number 1
    // has no effect: the record reads the body directly and no handler is chosen by it.
    static engine::RefPtr<ZRN_HistData> histOf(const GameFrame& frame)
    {
        const zrntest::Bytes wire = GameFrame{1, 0, frame.body}.encode();
        ZRN_MsgBuffer buffer;
        buffer.setReceivedFrame(wire.data(), wire.size());
        buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
        engine::RefPtr<ZRN_HistData> record(ZRN_HistData::create());
        record->readMsgBuffer(buffer);
        return record;
    }
    // Items come first, then partners, each list behind its own count. Without partners the second
    // count is still written, as 0.
    static engine::RefPtr<ZRN_MailReward> mailOf(std::initializer_list<std::pair<uint16_t, uint32_t>> items,
                                                 std::initializer_list<std::pair<uint16_t, uint32_t>> partners = {})
    {
        BodyWriter body;
        body.u16(static_cast<uint16_t>(items.size()));
        for (const auto& [id, n] : items)
            body.u16(id).u32(n);
        body.u16(static_cast<uint16_t>(partners.size()));
        for (const auto& [id, n] : partners)
            body.u16(id).u32(n);
        const zrntest::Bytes wire = GameFrame{1, 0, body.bytes()}.encode();
        ZRN_MsgBuffer buffer;
        buffer.setReceivedFrame(wire.data(), wire.size());
        buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
        engine::RefPtr<ZRN_MailReward> reward(ZRN_MailReward::create());
        reward->readMsgBuffer(buffer);
        return reward;
    }
};

TEST(ArenaRules, CanFightFollowsTheOwnRanksBand)
{
    struct Case
    {
        uint16_t own, target;
        bool fight;
    };
    // The rows probe the edges of each band. From own rank 16 on, targets from 11 downwards are
    // open, even the own rank. Own ranks 7, 11, 12 and 15 reach the five places ahead: 11 may
    // fight 6 to 10, but not 5 or itself. Own rank 4 reaches 1 and 6, but neither itself nor 7.
    const Case cases[] = {
        {16, 11, true}, {16, 20, true},  {16, 10, false}, {16, 16, true}, {500, 11, true}, {11, 6, true},
        {11, 10, true}, {11, 5, false},  {11, 11, false}, {12, 7, true},  {12, 11, true}, {12, 6, false},
        {4, 1, true},   {4, 6, true},    {4, 4, false},   {4, 7, false},  {7, 2, true},   {7, 6, true},
        {7, 1, false},  {7, 7, false},   {7, 8, false},   {15, 10, true}, {15, 14, true}, {15, 9, false},
        {0, 1, true},   {0, 0, false},   {6, 6, false},   {6, 5, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canFight(c.own, c.target), c.fight) << "own " << c.own << " target " << c.target;
}

TEST_F(ArenaRecords, TheListAppendsThePlayersOwnRowAtElevenAndBelowFifteenOnly)
{
    const uint32_t self = ZRN_RoleData::getInstance()->getRoleID();
    struct Case
    {
        uint16_t own;
        bool ownRow;
    };
    // The cases go to one controller in turn, so the size check also shows that a new list
    // replaces the old one. Rank 11 gets an own row, 12 and 15 do not, and 16 and 300 do again.
    for (const Case c : {Case{16, true}, Case{11, true}, Case{12, false}, Case{15, false}, Case{4, false},
                         Case{300, true}})
    {
        std::vector<Row> rows;
        // Above rank 5 the rows are the five places ahead, so own rank 16 gives 15 down to 11. For
        // own rank 4 the ranks are simply 1 to 5, as counting back would go below 1.
        for (uint16_t rank = 1; rank <= 5; ++rank)
            rows.push_back(Row{900000u + rank, static_cast<uint16_t>(c.own > 5 ? c.own - rank : rank)});
        deliver(m_pArena, rankList(c.own, rows));
        EXPECT_EQ(m_pArena->getMyRank(), c.own);
        const engine::RefVector<ZRN_RankPvpData>& list = m_pArena->getRankList();
        ASSERT_EQ(list.size(), rows.size() + (c.ownRow ? 1 : 0)) << "own rank " << c.own;
        for (size_t i = 0; i < rows.size(); ++i)
        {
            EXPECT_EQ(list.at(i)->getRoleID(), rows[i].roleId) << "the server's order is kept";
            EXPECT_EQ(list.at(i)->getCanFight(), canFight(c.own, rows[i].rank));
        }
        if (c.ownRow)
        {
            const ZRN_RankPvpData* own = list.at(list.size() - 1);
            EXPECT_EQ(own->getRoleID(), self);
            EXPECT_EQ(own->getRoleRank(), c.own);
            EXPECT_EQ(own->getRoleName(), ZRN_RoleData::getInstance()->getRoleName());
            // The own row is set apart from the rule: canFight(16, 16) is true in the table above,
            // yet the player must not be offered a fight against himself.
            EXPECT_FALSE(own->getCanFight());
            EXPECT_EQ(own->getHead(), 0u);
        }
    }
}

TEST_F(ArenaRecords, StateRepliesAreStoredAndAFightReplyMovesRankAndChallenges)
{
    // The five values all differ, so two fields read in the wrong order would show up.
    deliver(m_pArena, times(3, -1, 40, 2, 1));
    EXPECT_EQ(m_pArena->getLeftTimes(), 3u);
    EXPECT_EQ(m_pArena->getLeftResetTimes(), -1) << "the resets byte is signed";
    EXPECT_EQ(m_pArena->getResetCostGold(), 40u);
    EXPECT_EQ(m_pArena->getPvpAllUnReadNum(), 2u);
    EXPECT_EQ(m_pArena->getArenaLoseNum(), 1u);
    EXPECT_TRUE(m_pArena->activated());

    deliver(m_pArena, rankList(30, {}));
    // Code 1 with no battle: rank and challenges follow the reply.
    deliver(m_pArena, BodyWriter().u8(1).u16(25).u32(30).u8(2).u16(0).frame(ZRN_FunctionPvp::kFightReply));
    EXPECT_EQ(m_pArena->getMyRank(), 25u);
    EXPECT_EQ(m_pArena->getLeftTimes(), 2u);
    // A refusal, and a success cut short, change nothing.
    deliver(m_pArena, BodyWriter().u8(2).frame(ZRN_FunctionPvp::kFightReply));
    // This reply ends after the rank, and yet rank 3 must not be stored. The whole reply has to be
    // read before any part of it is taken over.
    deliver(m_pArena, BodyWriter().u8(1).u16(3).frame(ZRN_FunctionPvp::kFightReply));
    EXPECT_EQ(m_pArena->getMyRank(), 25u);
    EXPECT_EQ(m_pArena->getLeftTimes(), 2u);

    deliver(m_pArena, BodyWriter().u16(17).frame(ZRN_FunctionPvp::kCurRankReply));
    EXPECT_EQ(m_pArena->getMyCurRank(), 17u);
    // The push clears the unread and the lost count. Two challenges are still left at this point,
    // so these alone do not keep the function marked as activated.
    deliver(m_pArena, BodyWriter().u8(4).u16(0).u16(0).frame(ZRN_FunctionPvp::kUnreadPush));
    EXPECT_EQ(m_pArena->getArenaLoseNum(), 0u);
    EXPECT_FALSE(m_pArena->activated());
}

TEST_F(ArenaRecords, ReportListsOfTypeFourAreReplacedAndOfTypeFiveFollowTheClearFlag)
{
    deliver(m_pArena, reportList(4, 0, {report(1, 0x80), report(2, 0x40)}, 5, 2));
    deliver(m_pArena, reportList(4, 0, {report(3, 0xC0)}, 1, 1));
    ASSERT_EQ(m_pArena->getHistList().size(), 1u) << "type 4 is replaced whatever the flag";
    EXPECT_EQ(m_pArena->getHistList().at(0)->getHistUID(), 3u);
    EXPECT_EQ(m_pArena->getPvpAllUnReadNum(), 1u);
    EXPECT_EQ(m_pArena->getArenaLoseNum(), 1u);

    deliver(m_pArena, reportList(5, 1, {report(10, 0)}, 7, 99));
    // The reports add up but the unread count is replaced: 7 and then 8 gives 8, not 15. The 99
    // would turn up in the arena's lost count if the list type were ignored.
    deliver(m_pArena, reportList(5, 0, {report(11, 0)}, 8, 99));
    ASSERT_EQ(m_pArena->getRuleHistList().size(), 2u) << "clear flag 0 appends";
    EXPECT_EQ(m_pArena->getRuleUnReadNum(), 8u);
    EXPECT_EQ(m_pArena->getArenaLoseNum(), 1u) << "list 5 leaves the arena counts";

    // Pushed reports join list 4; a report cut short ends the list.
    BodyWriter push;
    // The count promises two reports, but after the first there are only three bytes, too few for
    // the eight of a report's uid. The complete one is kept and the fragment adds no row.
    push.u16(2).raw(report(4, 0x40).body).raw(zrntest::Bytes{0, 0, 0});
    deliver(m_pArena, push.frame(ZRN_FunctionPvp::kHistPush));
    ASSERT_EQ(m_pArena->getHistList().size(), 2u);
    EXPECT_EQ(m_pArena->getHistList().at(1)->getHistUID(), 4u);
}

TEST_F(ArenaRecords, ASecondRewardTableReplacesTheFirstAndRanksFindTheirFirstRange)
{
    deliver(m_pArena, rewards({{1, 1, 101}, {2, 10, 102}}));
    // The ranges 2-10 and 5-20 overlap on purpose: rank 7 lies in both and must get 202 from the
    // earlier one, while 15 is found only in the later.
    deliver(m_pArena, rewards({{1, 1, 201}, {2, 10, 202}, {5, 20, 203}}));
    ASSERT_EQ(m_pArena->getRankRewards().size(), 3u) << "the table is replaced, not doubled";
    // Ranks outside of every range give a null reward, which is turned into -1 here so that it can
    // be compared like a template id.
    const auto itemOf = [&](uint16_t rank) -> int {
        ZRN_MailReward* reward = m_pArena->getDataByRank(rank);
        return reward ? reward->getItemList().at(0)->getValue() : -1;
    };
    EXPECT_EQ(itemOf(1), 201);
    EXPECT_EQ(itemOf(7), 202) << "the first matching range";
    EXPECT_EQ(itemOf(15), 203);
    EXPECT_EQ(itemOf(21), -1);
    EXPECT_EQ(itemOf(0), -1);
}

TEST_F(ArenaRecords, OpponentRowsShowMedalsDigitsAndTheFightButtonByRule)
{
    deliver(m_pArena, rankList(16, {{900003, 3}, {900004, 4}, {900011, 11}}));
    const engine::RefVector<ZRN_RankPvpData>& list = m_pArena->getRankList();
    ASSERT_EQ(list.size(), 4u);

    engine::RefPtr<ZRN_PvpRankNode> third(ZRN_PvpRankNode::create(list.at(0)));
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->getNodeRank123()->isVisible());
    EXPECT_TRUE(third->getRankMedal(3)->isVisible());
    EXPECT_FALSE(third->getRankMedal(1)->isVisible());
    EXPECT_FALSE(third->getRankLabel()->isVisible());
    EXPECT_FALSE(third->getNodeBattle()->isVisible()) << "rank 3 is out of reach from 16";

    engine::RefPtr<ZRN_PvpRankNode> fourth(ZRN_PvpRankNode::create(list.at(1)));
    EXPECT_FALSE(fourth->getNodeRank123()->isVisible());
    EXPECT_TRUE(fourth->getRankLabel()->isVisible());
    EXPECT_EQ(fourth->getRankLabel()->getString(), "4");

    engine::RefPtr<ZRN_PvpRankNode> eleventh(ZRN_PvpRankNode::create(list.at(2)));
    EXPECT_TRUE(eleventh->getNodeBattle()->isVisible());
    // The two buttons report differently: a fight hands over the row's own record, so the pointers
    // can be compared, while a comparison passes just the role id.
    ZRN_RankPvpData* fought = nullptr;
    eleventh->m_fightCallback = [&](ZRN_RankPvpData* row) { fought = row; };
    uint32_t compared = 0;
    eleventh->setCompareProcess([&](uint32_t id) { compared = id; });
    eleventh->onFightClicked(nullptr);
    eleventh->onCompareClick(nullptr);
    EXPECT_EQ(fought, list.at(2));
    EXPECT_EQ(compared, 900011u);

    engine::RefPtr<ZRN_PvpRankNode> own(ZRN_PvpRankNode::create(list.at(3)));
    EXPECT_FALSE(own->getNodeBattle()->isVisible()) << "the player's own row";
    EXPECT_EQ(own->getRankLabel()->getString(), "16");
}

TEST_F(ArenaRecords, ReportRowsShowResultTextAndAgeByType)
{
    // Ages count back from the client's server clock, whatever it shows.
    const uint32_t now = ZRN_ClientSocket::getInstance()->getServerTime();
    struct Case
    {
        // Bit 7 says that the other side was the challenger, bit 6 that the challenger won. The
        // player has won when exactly one of them is set: 0x80 is a challenge fought off, 0x40 a
        // challenge won, while 0xC0 and 0x00 are defeats.
        uint8_t type;
        bool win;
        std::string text;
    };
    // Texts of the shipped config/email_description.xml: arg0 is the rank, arg1 the reputation.
    const Case cases[] = {
        {0xC0, false, "{ffcc33|甲{乙}}在武林大会中击败了你,你的排名下降到第12名。"},
        {0x80, true, "{ffcc33|甲{乙}}挑战你失败了,你的排名保持第12名。"},
        {0x40, true, "你挑战{ffcc33|甲{乙}}成功,获得30点声望,排名上升到第12名。"},
        {0x00, false, "你挑战{ffcc33|甲{乙}}失败了,获得30点声望。"},
    };
    for (const Case& c : cases)
    {
        // One second more than three days, 259201 in all, so the age stays at three full days even
        // if the clock ticks before the row is built.
        engine::RefPtr<ZRN_HistData> record = histOf(report(1, c.type, "甲{乙}", now - 3 * 86400 - 1, 12, 30));
        engine::RefPtr<ZRN_PvpReportNode> row(ZRN_PvpReportNode::create(record.get()));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getSprWin()->isVisible(), c.win) << int(c.type);
        EXPECT_EQ(row->getSprLose()->isVisible(), !c.win) << int(c.type);
        const std::string escaped = ZRN_RichText::escapeMarkup("甲{乙}");
        std::string expected = c.text;
        // The texts above are written with the plain name, which is swapped here for its escaped
        // form. Each text has to contain the name, since replace throws when find has no match.
        expected.replace(expected.find("甲{乙}"), std::string("甲{乙}").size(), escaped);
        EXPECT_EQ(ZRN_PvpReportNode::reportText(*record), expected) << "the name cannot break the mark-up";
        EXPECT_EQ(row->getLabelTime()->getString(), "3天前");
    }
    // 23 hours are 82800 seconds, less than one day of 86400. The row goes by elapsed time, not by
    // whether midnight has passed.
    engine::RefPtr<ZRN_HistData> recent = histOf(report(2, 0, "乙", now - 23 * 3600));
    engine::RefPtr<ZRN_PvpReportNode> row(ZRN_PvpReportNode::create(recent.get()));
    EXPECT_EQ(row->getLabelTime()->getString(), "今天");
    // The kind comes from bits 7 and 6 alone.
    EXPECT_EQ(ZRN_PvpReportNode::reportText(*histOf(report(3, 0x20))), "你挑战{ffcc33|对手}失败了,获得0点声望。")
        << "bits other than 7 and 6 do not change the kind";
}

TEST_F(ArenaRecords, RewardRowsLabelTheirRangeInTheSizeOfItsLength)
{
    struct Case
    {
        int first, last;
        std::string text;
        float size;
        int medal;
    };
    // A medal of -1 means the range is shown as text. The size falls as the text grows: "4-10" has
    // four characters and gets 48, "11-100" six and 36, "1000-2000" nine and 30, "10000-20000"
    // eleven and 24. Single ranks 1 and 3 show a medal instead, and their size of 0 is not
    // compared.
    const Case cases[] = {
        {1, 1, "", 0, 1},          {3, 3, "", 0, 3},          {4, 10, "4-10", 48, -1}, {11, 100, "11-100", 36, -1},
        {1000, 2000, "1000-2000", 30, -1}, {4, 4, "4", 48, -1}, {10000, 20000, "10000-20000", 24, -1},
    };
    for (const Case& c : cases)
    {
        BodyWriter body;
        body.u16(static_cast<uint16_t>(c.first)).u16(static_cast<uint16_t>(c.last)).u16(3);
        body.u16(101).u32(1).u16(102).u32(2).u16(103).u32(3).u16(0);
        const zrntest::Bytes wire = GameFrame{1, 0, body.bytes()}.encode();
        ZRN_MsgBuffer buffer;
        buffer.setReceivedFrame(wire.data(), wire.size());
        buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
        engine::RefPtr<ZRN_RankBoosReward> range(ZRN_RankBoosReward::create());
        ASSERT_TRUE(range->readMsgBuffer(buffer));
        engine::RefPtr<ZRN_BossRewardUnit> row(ZRN_BossRewardUnit::create());
        ASSERT_NE(row, nullptr);
        row->setRankReward(range.get());
        EXPECT_EQ(row->getLabelRankNum()->getString(), c.text) << c.first << "-" << c.last;
        if (c.medal < 0)
        {
            EXPECT_FLOAT_EQ(row->getLabelRankNum()->getSystemFontSize(), c.size) << c.text;
            EXPECT_FALSE(row->getNodeRank123()->isVisible());
        }
        else
        {
            EXPECT_TRUE(row->getNodeRank123()->isVisible());
            EXPECT_TRUE(row->getRankNum(c.medal)->isVisible());
        }
        EXPECT_EQ(row->getNodeReward(0)->getChildrenCount(), 1u) << "three rewards show only the first two";
        EXPECT_EQ(row->getNodeReward(1)->getChildrenCount(), 1u);
    }
    engine::RefPtr<ZRN_MailReward> others = mailOf({{101, 5}});
    engine::RefPtr<ZRN_BossRewardUnit> open(ZRN_BossRewardUnit::create());
    open->setMailReward(101, others.get());
    // The four trailing spaces are part of the label. With them it has eight characters and gets
    // 36, the same size as the six of "11-100".
    EXPECT_EQ(open->getLabelRankNum()->getString(), "101~    ");
    EXPECT_FLOAT_EQ(open->getLabelRankNum()->getSystemFontSize(), 36.f);
    open->setMailReward(0, others.get());
    EXPECT_TRUE(open->getRankNum(0)->isVisible()) << "the top reward's medal";
}

TEST_F(ArenaRecords, TheRewardViewListsTheArenaRangesAndTheRewardOfTheCurrentRank)
{
    deliver(m_pArena, rewards({{1, 1, 101}, {2, 10, 102}, {11, 20, 103}}));
    engine::RefPtr<ZRN_WorldBossLayerRewardView> view(ZRN_WorldBossLayerRewardView::create());
    ASSERT_NE(view, nullptr);
    view->setShowType(ZRN_WorldBossLayerRewardView::kShowArena);
    // The arena passes null on both sides of its ranges, so the list must hold exactly the three
    // rows of the table, tagged 0 to 2 from the top.
    view->setData(nullptr, m_pArena->getRankRewards(), nullptr);
    engine::Node* list = view->getNodeList()->getChildByTag(ZRN_WorldBossLayerRewardView::kListTag);
    ASSERT_NE(list, nullptr);
    auto* scroll = dynamic_cast<engine::ScrollView*>(list);
    ASSERT_NE(scroll, nullptr);
    engine::Node* layer = scroll->getContainer();
    ASSERT_EQ(layer->getChildrenCount(), 3u) << "no top or others row for the arena";
    auto* first = dynamic_cast<ZRN_BossRewardUnit*>(layer->getChildByTag(0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->getSprBG()->isVisible());
    EXPECT_FALSE(dynamic_cast<ZRN_BossRewardUnit*>(layer->getChildByTag(1))->getSprBG()->isVisible());
    EXPECT_GT(first->getPositionY(), layer->getChildByTag(2)->getPositionY()) << "tag 0 is the top row";

    deliver(m_pArena, BodyWriter().u16(5).frame(ZRN_FunctionPvp::kCurRankReply));
    // The controller has had the same reply just before, so its stored rank is already 5 when the
    // view reacts. Rank 5 lies in 2-10, whose reward is one item: one icon in the first place.
    deliver(view.get(), BodyWriter().u16(5).frame(ZRN_FunctionPvp::kCurRankReply));
    EXPECT_EQ(view->getLabelRank()->getString(), "5");
    ASSERT_EQ(view->getNodeReward(0)->getChildrenCount(), 1u);
    auto* icon = dynamic_cast<ZRN_ItemNodeIcon*>(view->getNodeReward(0)->getChildren().at(0));
    EXPECT_NE(icon, nullptr);
    // Unranked: no reward, and none of the previous rank's icons left beside "未上榜".
    deliver(m_pArena, BodyWriter().u16(0).frame(ZRN_FunctionPvp::kCurRankReply));
    deliver(view.get(), BodyWriter().u16(0).frame(ZRN_FunctionPvp::kCurRankReply));
    EXPECT_EQ(view->getLabelRank()->getString(), "未上榜");
    EXPECT_EQ(view->getNodeReward(0)->getChildrenCount(), 0u);
    EXPECT_EQ(view->getNodeReward(1)->getChildrenCount(), 0u);
}

TEST_F(ArenaRecords, PartnerRewardsShowAsPartnerCells)
{
    engine::RefPtr<ZRN_MailReward> reward = mailOf({{101, 5}}, {{1002, 1}});
    engine::RefPtr<ZRN_BossRewardUnit> row(ZRN_BossRewardUnit::create());
    // The two places are shared by both kinds of reward: the item takes the first and the partner
    // the next one free.
    row->setMailReward(0, reward.get());
    ASSERT_EQ(row->getNodeReward(1)->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<ZRN_ItemNodeIcon*>(row->getNodeReward(0)->getChildren().at(0)), nullptr);
    EXPECT_NE(dynamic_cast<ZRN_NodeRewardPartner*>(row->getNodeReward(1)->getChildren().at(0)), nullptr)
        << "a partner is not drawn as the item of its id";
}

class TitleTable : public ArenaFixture
{
protected:
    // The directory is made first because a file stream does not create one. The stream is a
    // temporary, so the file is written out and closed when the statement ends, before any load
    // can read it.
    void writeConfig(const std::string& name, const std::string& text)
    {
        const std::string dir = engine::FileUtils::getInstance()->getWritablePath() + "titles/config/";
        engine::FileUtils::getInstance()->createDirectory(dir);
        std::ofstream(dir + name) << text;
    }
    void useWritableConfig()
    {
        // The list of paths is replaced, not extended, so the shipped tables cannot be found in
        // place of the written ones. The cache is emptied too, as a name looked up earlier would
        // still lead to its old file.
        engine::FileUtils::getInstance()->setSearchPaths({engine::FileUtils::getInstance()->getWritablePath() + "titles/"});
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }
};

TEST_F(TitleTable, TheShippedTablesLoadTitlesAndTheirRewards)
{
    ZRN_TitleManager* titles = ZRN_TitleManager::getInstance();
    ASSERT_TRUE(titles->load());
    ASSERT_EQ(titles->getTitles().size(), 3u);
    const ZRN_TitleData* second = titles->getTitleDataByID(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getNeedLevel(), 25u);
    EXPECT_EQ(second->getNeedRank(), 100u);
    EXPECT_EQ(second->getMaleFace(), "title_face_m2.png");
    EXPECT_EQ(second->getFamaleCard(), "title_card_f2.png");
    EXPECT_TRUE(second->getName().empty());
    ASSERT_EQ(titles->getRewards().size(), 3u);
    EXPECT_EQ(titles->getRewards().at(1)->getRewards().size(), 2u);
    EXPECT_EQ(titles->getTitleDataByID(9), nullptr);
    // Dropped by the test itself, so that the next one to ask for the manager loads its tables
    // anew instead of meeting these rows.
    ZRN_TitleManager::destroyInstance();
}

TEST_F(TitleTable, DuplicateIdsAndMissingAttributes)
{
    // The second row must neither replace the first nor fill its gaps: the level 9 stands only
    // there, so the title found for id 1 keeps a needed level of 0.
    writeConfig("arena_level.xml", "<titles><title titleId=\"1\" rank_need=\"5\" mface=\"a\"/>"
                                   "<title titleId=\"1\" level_need=\"9\" mface=\"b\"/></titles>");
    writeConfig("arena_level_reward.xml", "<titles><reward Id=\"1\"/><reward Id=\"1\"><values type=\"1\" value=\"1\" "
                                          "number=\"5\"/></reward></titles>");
    useWritableConfig();
    ZRN_TitleManager* titles = ZRN_TitleManager::getInstance();
    ASSERT_TRUE(titles->load());
    const ZRN_TitleData* first = titles->getTitleDataByID(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getMaleFace(), "a") << "the first of two rows with one id";
    EXPECT_EQ(first->getNeedLevel(), 0u) << "no level_need";
    std::string text;
    // The lookup stops at the first reward with the id, which is empty, and does not go on to the
    // second row with its value.
    titles->getTitleRewardString(text, 1);
    EXPECT_EQ(text, "") << "the first reward row has no values";
    EXPECT_TRUE(titles->getRewards().at(0)->getRewards().empty());

    ZRN_TitleManager::destroyInstance();
}
} // namespace
