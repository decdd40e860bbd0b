/*
 * Opens the explore window on the test game server and checks what it shows after clicks, server
 * replies and hand-built frames. Single and one-key replies lay their gains out differently, so
 * two builders write them and one reader turns their bytes into records. The server-backed tests
 * set the clock before opening the window, because the countdown is the difference between a
 * pushed time and the server's time. Stamina reaches the role data by its own push ahead of the
 * gains, which is why a test may check it as soon as the gains or the list appear.
 */
#include "DailyFixture.h"

#include "BodyWriter.h"
#include "PopUps.h"
#include "RoleMessages.h"
#include "adventure/ZRN_CheckCaseLayerMain.h"
#include "adventure/ZRN_CheckCaseNodeReward.h"
#include "adventure/ZRN_CheckCaseRewardData.h"
#include "adventure/ZRN_FunctionCheckCase.h"
#include "adventure/ZRN_OnekeyFishingData.h"
#include "adventure/ZRN_OnekeyNodeFishing.h"
#include "adventure/ZRN_OnekeyNodeFishingReward.h"
#include "adventure/ZRN_SupplentmentLayerMain.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/ZRN_RewardLayerShow.h"
#include "player/ZRN_RoleData.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

#include <gtest/gtest.h>

using zrntest::BodyWriter;
using zrntest::GameFrame;

namespace
{
// One item gain, written on the wire as a 16-bit id followed by a 32-bit amount.
struct Reward
{
    uint16_t id;
    uint32_t amount;
};

// The gains as 10502 carries them after its result: rewards first, then the numbers.
zrntest::Bytes single(uint8_t crit, const std::vector<Reward>& rewards, uint32_t coin = 700, uint32_t exp = 56)
{
    // The pair count goes first, so the numbers after the rewards start at an offset that depends
    // on it.
    BodyWriter body;
    body.u16(static_cast<uint16_t>(rewards.size()));
    for (const Reward& r : rewards)
        body.u16(r.id).u32(r.amount);
    // Exp precedes coin on the wire although the parameters come in the other order: the defaults
    // end the body with 56, 80, 700 and the crit byte.
    return body.u32(exp).u32(80).u32(coin).u8(crit).bytes();
}

// One round as 10533 carries it: the numbers first, then the rewards.
zrntest::Bytes round(uint8_t crit, const std::vector<Reward>& rewards, uint32_t coin = 700)
{
    BodyWriter body;
    // The reward count closes the fixed part, so a round without rewards ends at a zero count and
    // the next round can follow directly.
    body.u32(56).u32(80).u32(coin).u8(crit).u16(static_cast<uint16_t>(rewards.size()));
    for (const Reward& r : rewards)
        body.u16(r.id).u32(r.amount);
    return body.bytes();
}

// Reads the bytes into the record as a reply's body.
template <class Record> bool readInto(Record& record, const zrntest::Bytes& bytes)
{
    // The buffer takes a whole received frame, so the body is wrapped in one first and the read
    // position is then moved past the header to where a record starts.
    const zrntest::Bytes wire = GameFrame{1, 0, bytes}.encode();
    ZRN_MsgBuffer buffer;
    // False stands for a frame the buffer rejects as well as for a record that fails to read.
    if (!buffer.setReceivedFrame(wire.data(), wire.size()))
        return false;
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    return record.readMsgBuffer(buffer);
}

// Null when the manager's entry for this type is not the explore controller.
ZRN_FunctionCheckCase* explore()
{
    return dynamic_cast<ZRN_FunctionCheckCase*>(
        ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_FunctionCheckCase::kFunctionType));
}
} // namespace

class Explore : public DailyFixture
{
protected:
    // Null when entering fails or another window comes up, so tests assert the result before using
    // it.
    ZRN_CheckCaseLayerMain* open()
    {
        return dynamic_cast<ZRN_CheckCaseLayerMain*>(enter(ZRN_FunctionCheckCase::kFunctionType));
    }

    // Looks through the direct children of the land node and returns the first gains node. Null
    // means that no gains are playing: none arrived yet, or the node has already removed itself.
    static ZRN_CheckCaseNodeReward* gainsOn(ZRN_CheckCaseLayerMain* window)
    {
        for (engine::Node* child : window->getNodeLand()->getChildren())
            if (auto* node = dynamic_cast<ZRN_CheckCaseNodeReward*>(child))
                return node;
        return nullptr;
    }

    // The one-key list hangs on the window itself, not on the land node that carries the single
    // gains.
    static ZRN_RewardLayerShow* listOn(ZRN_CheckCaseLayerMain* window)
    {
        for (engine::Node* child : window->getChildren())
            if (auto* show = dynamic_cast<ZRN_RewardLayerShow*>(child))
                return show;
        return nullptr;
    }

    // Adds up the children of the row's slots, so a slot emptied of its icon counts as zero.
    static size_t icons(ZRN_OnekeyNodeFishing* row)
    {
        size_t n = 0;
        for (int slot = 0; slot < ZRN_OnekeyNodeFishing::kSlots; ++slot)
            n += row->getNodeReward(slot)->getChildrenCount();
        return n;
    }
};

// Follows one explore from the click to the end of the gains' timeline, comparing the window, the
// role data and the server's own record of the player.
TEST_F(Explore, ExploringOnceSpendsStaminaAndPlaysTheGainsOnce)
{
    ASSERT_TRUE(setServerTime(kStart));
    ZRN_CheckCaseLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getTextDiscoveryTimes()->getString(), "12/20");
    EXPECT_EQ(window->getNodeEnableVip()->getChildrenCount(), 1u) << "the one-key VIP level's digits";

    window->onCheckCaseClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(PopUps::hasLoading());
    // The gains node comes with the reply, after the stamina push, so once it exists 12 must
    // already have become 11.
    ASSERT_TRUE(waitUntil([&] { return gainsOn(window) != nullptr; }));
    EXPECT_FALSE(PopUps::hasLoading());
    EXPECT_EQ(ZRN_RoleData::getInstance()->getDiscoveryTimes(), 11u) << "the stamina push came before the reply";
    EXPECT_EQ(window->getTextDiscoveryTimes()->getString(), "11/20");
    {
        // The roster is shared with the server's handlers, so it is read under its mutex; the
        // block ends the lock before more frames run.
        std::lock_guard<std::mutex> lock(m_explore->roster->mutex);
        EXPECT_EQ(m_explore->roster->player.discoveryTimes, 11u);
        EXPECT_EQ(m_explore->attempts, 1u);
    }
    ZRN_CheckCaseNodeReward* gains = gainsOn(window);
    EXPECT_GT(gains->getData()->getCoin(), 0u);
    // The amounts come from the server's answer, so the labels are compared with the record and
    // not with fixed numbers.
    EXPECT_EQ(gains->getTTFCoin()->getString(), std::to_string(gains->getData()->getCoin()));
    EXPECT_EQ(gains->getTTFExp()->getString(), std::to_string(gains->getData()->getRoleExp()));
    // The recovery started by the stand-in counts down from its period.
    const std::string left = window->getTextRecover()->getString();
    // The period is 600 seconds, and one of them may pass before the label is read.
    EXPECT_TRUE(left == "10:00" || left == "09:59") << left;

    // The node leaves its parent when the timeline ends; this extra reference keeps it alive so
    // that its parent can still be asked for.
    engine::RefPtr<ZRN_CheckCaseNodeReward> keep(gains);
    ASSERT_TRUE(runUntil([&] { return gains->getParent() == nullptr; }, 60 * 5)) << "gone when its timeline ends";
}

TEST_F(Explore, WithoutStaminaEveryExploreOpensTheStaminaSupplement)
{
    ASSERT_TRUE(setServerTime(kStart));
    zrntest::SamplePlayer tired = m_player;
    tired.discoveryTimes = 0;
    // VIP 7 passes the one-key gate, so that button gets as far as the stamina check instead of
    // stopping at the VIP message.
    tired.vipLevel = 7;
    usePlayer(tired);
    ZRN_CheckCaseLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    // Counts the supplement layers directly on the window. Earlier ones stay open, so each step
    // below must raise the count by exactly one.
    const auto supplements = [&] {
        size_t n = 0;
        for (engine::Node* child : window->getChildren())
            n += dynamic_cast<ZRN_SupplentmentLayerMain*>(child) != nullptr;
        return n;
    };
    window->onCheckCaseClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(supplements(), 1u);
    window->onAotuFishingClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(supplements(), 2u);
    window->onMenuAddClick(nullptr);
    EXPECT_EQ(supplements(), 3u);
    // Gives a request sent on a later frame time to show up before the server's log is checked for
    // emptiness.
    runFrames(2);
    EXPECT_TRUE(m_server.framesOf(zrntest::ExploreMessages::kExplore).empty()) << "nothing asked without stamina";
    EXPECT_TRUE(m_server.framesOf(zrntest::ExploreMessages::kOnekey).empty());

    // The server's refusal opens it too.
    deliver(window, BodyWriter().u8(3).frame(ZRN_FunctionCheckCase::kExploreReply));
    EXPECT_EQ(supplements(), 4u);
    EXPECT_EQ(gainsOn(window), nullptr);
}

// Builds the gains node straight from records, without window or server, so that the crit byte and
// the rewards can be chosen freely.
TEST_F(Explore, TheGainsShowOneMarkPerCriticalFactorAndTheirItems)
{
    // The expected mark is an index, with -1 for none. Factors 2, 4 and 8 map to 0, 1 and 2, and 3
    // shows nothing: the factor must match exactly, it is not a threshold.
    const struct
    {
        uint8_t crit;
        int mark;
    } cases[] = {{0, -1}, {1, -1}, {2, 0}, {4, 1}, {8, 2}, {3, -1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.crit));
        auto data = engine::RefPtr<ZRN_CheckCaseRewardData>::adopt(new ZRN_CheckCaseRewardData());
        ASSERT_TRUE(readInto(*data, single(c.crit, {})));
        engine::RefPtr<ZRN_CheckCaseNodeReward> node(ZRN_CheckCaseNodeReward::create(data.get()));
        ASSERT_NE(node, nullptr);
        // Checks the other marks as well, so a second mark shown beside the right one fails. With
        // -1 the comparison is false for every index and all must be hidden.
        for (int mark = 0; mark < ZRN_CheckCaseNodeReward::kMarks; ++mark)
            EXPECT_EQ(node->getNodeCrit(mark)->isVisible(), mark == c.mark) << "mark " << mark;
        EXPECT_EQ(node->getTTFCoin()->getString(), "700");
        EXPECT_EQ(node->getTTFExp()->getString(), "56");
        EXPECT_FALSE(node->getNodeGotItem()->isVisible());
        EXPECT_EQ(node->getNodeItem()->getChildrenCount(), 0u);
    }
    auto data = engine::RefPtr<ZRN_CheckCaseRewardData>::adopt(new ZRN_CheckCaseRewardData());
    ASSERT_TRUE(readInto(*data, single(2, {{1001, 2}, {1002, 1}})));
    ASSERT_EQ(data->getRewards().size(), 2u);
    EXPECT_EQ(data->getRewards().at(1)->getValue(), 1002u);
    EXPECT_EQ(data->getRewards().at(0)->getCount(), 2u);
    engine::RefPtr<ZRN_CheckCaseNodeReward> node(ZRN_CheckCaseNodeReward::create(data.get()));
    EXPECT_TRUE(node->getNodeGotItem()->isVisible());
    // Both rewards sit inside one row node, so the item node has one child and not two.
    EXPECT_EQ(node->getNodeItem()->getChildrenCount(), 1u) << "one row of icons";

    // A record cut inside its rewards does not read.
    auto cut = engine::RefPtr<ZRN_CheckCaseRewardData>::adopt(new ZRN_CheckCaseRewardData());
    // The count promises three pairs but one follows, so the reader runs out of bytes at the
    // second id and must report failure.
    EXPECT_FALSE(readInto(*cut, BodyWriter().u16(3).u16(1001).u32(1).bytes()));
}

// The label is the pushed time minus the server clock, split into minutes and seconds: 125 seconds
// give 02:05, and 7200 give 120:00.
TEST_F(Explore, TheCountDownShowsMinutesAndSecondsToTheNextPoint)
{
    ASSERT_TRUE(setServerTime(kStart));
    ZRN_CheckCaseLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    // At the cap the label stays 00:00 although the pushed time is 300 seconds ahead, and a time
    // 10 seconds in the past must give zero, not a wrapped unsigned difference.
    const struct
    {
        const char* name;
        uint16_t stamina;
        uint32_t next;
        const char* shown;
    } cases[] = {
        {"at the cap", 20, kStart + 300, "00:00"},
        {"passed", 5, kStart - 10, "00:00"},
        {"two minutes", 5, kStart + 125, "02:05"},
        {"minutes are not folded into hours", 5, kStart + 7200, "120:00"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Sets the clock again for each case, since time passed in an earlier one would shorten
        // the difference.
        ASSERT_TRUE(setServerTime(kStart));
        // The push holds the stamina and then the absolute time of the next point, not the seconds
        // left.
        deliver(ZRN_RoleData::getInstance(), BodyWriter().u16(c.stamina).u32(c.next).frame(10115));
        // Called by hand so that the labels take the new values without waiting for a frame.
        window->updateTime(0.f);
        EXPECT_EQ(window->getTextRecover()->getString(), c.shown);
        EXPECT_EQ(window->getTextDiscoveryTimes()->getString(), std::to_string(c.stamina) + "/20");
    }
}

// Before any heartbeat the client has no server clock.
class ExploreWithoutClock : public HomeFixture
{
protected:
    // Hands the role frames straight to the role data, so the player is known while the server's
    // time is not. An assertion failing in here leaves this helper but not the calling test.
    static void deliverRole()
    {
        for (const GameFrame& frame : {zrntest::RoleMessages::roleInfo(zrntest::SamplePlayer::first()),
                                       zrntest::RoleMessages::caps(zrntest::SamplePlayer::first())})
        {
            const zrntest::Bytes wire = frame.encode();
            ZRN_MsgBuffer buffer;
            ASSERT_TRUE(buffer.setReceivedFrame(wire.data(), wire.size()));
            buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
            ZRN_RoleData::getInstance()->onMsgDeliver(frame.number, &buffer);
        }
    }
};

// The stamina is still shown without a clock, but the countdown stays blank: 00:00 would look like
// a finished recovery.
TEST_F(ExploreWithoutClock, TheCountDownShowsNoNumberBeforeTheServerClockIsKnown)
{
    deliverRole();
    // The window is created directly and gets no parent, so this reference is what keeps it alive
    // during the test.
    engine::RefPtr<ZRN_CheckCaseLayerMain> window(
        dynamic_cast<ZRN_CheckCaseLayerMain*>(explore()->createMainWindow(nullptr)));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getTextRecover()->getString(), "");
    EXPECT_EQ(window->getTextDiscoveryTimes()->getString(), "12/20");
}

// Checks the VIP gate first, then raises the level with the window still open, so the second click
// has to use the player's current record.
TEST_F(Explore, TheOneKeyExploreMakesTenAttemptsListedNewestFirst)
{
    ASSERT_TRUE(setServerTime(kStart));
    ZRN_CheckCaseLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    // Below the gate's VIP level nothing is asked.
    window->onAotuFishingClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(hasFloating("VIP7开启一键培养"));
    runFrames(2);
    EXPECT_TRUE(m_server.framesOf(zrntest::ExploreMessages::kOnekey).empty());

    zrntest::SamplePlayer vip = m_player;
    vip.vipLevel = 7;
    usePlayer(vip);
    window->onAotuFishingClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(waitUntil([&] { return listOn(window) != nullptr; }));
    ZRN_RewardLayerShow* show = listOn(window);
    // Ten attempts cost ten stamina, which takes 12 down to 2.
    ASSERT_EQ(window->getUpdates().size(), 10u);
    EXPECT_EQ(ZRN_RoleData::getInstance()->getDiscoveryTimes(), 2u) << "the stamina push came before the reply";
    window->updateTime(0.f);
    EXPECT_EQ(window->getTextDiscoveryTimes()->getString(), "2/20");
    engine::TableView* table = show->getTableView();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(window->numberOfCellsInTableView(table), 10);
    // Updates are kept oldest first and listed in reverse: cell 0 shows update 9 as attempt 10,
    // and cell 9 shows update 0 as attempt 1.
    for (ssize_t i : {0, 9})
    {
        SCOPED_TRACE(i);
        engine::TableViewCell* cell = window->tableCellAtIndex(table, i);
        auto* row = dynamic_cast<ZRN_OnekeyNodeFishing*>(cell->getChildByTag(ZRN_CheckCaseLayerMain::kRowTag));
        ASSERT_NE(row, nullptr);
        const ZRN_FishingUpdate* update = window->getUpdates().at(static_cast<size_t>(9 - i));
        EXPECT_EQ(row->getLabelTitle()->getString(), "培养第" + std::to_string(10 - i) + "次");
        EXPECT_EQ(row->getLabelMoney()->getString(), std::to_string(update->getCoin()));
        // The row class and the cell height both depend on whether the update has rewards. They
        // must agree, or a row would not fit the space the table gives it.
        EXPECT_EQ(dynamic_cast<ZRN_OnekeyNodeFishingReward*>(row) != nullptr, update->hasRewards());
        EXPECT_EQ(window->tableCellSizeForIndex(table, i).height,
                  update->hasRewards() ? ZRN_OnekeyNodeFishingReward::getNodeSize().height
                                       : ZRN_OnekeyNodeFishing::getNodeSize().height);
    }
    // Ends the show by hand, after which the button carries its final title.
    show->finish();
    EXPECT_EQ(show->getBtnComplate()->getTitleForState(engine::ControlState::Normal), "培养完成");
}

// Reads a hand-built reply, puts its rounds through one row, and then sends the window a reply
// without rounds.
TEST_F(Explore, OneKeyRowsShowAtMostThreeRewardsAndAnEmptyReplyOpensNoList)
{
    auto data = engine::RefPtr<ZRN_OnekeyFishingData>::adopt(new ZRN_OnekeyFishingData());
    BodyWriter body;
    // The body is the result, the number of rounds and the rounds back to back. A result of 3 is a
    // success here, whereas 3 in the single explore's reply opens the supplement.
    body.u8(3).u16(2).raw(round(4, {{1001, 1}, {1002, 2}, {1003, 3}, {1001, 4}})).raw(round(0, {}));
    ASSERT_TRUE(readInto(*data, body.bytes()));
    EXPECT_EQ(data->getResult(), 3u);
    ASSERT_TRUE(data->isSuccess());
    engine::RefVector<ZRN_FishingUpdate> rounds;
    data->getUpdateList(rounds);
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_EQ(rounds.at(0)->getRewards().size(), 4u);
    EXPECT_EQ(rounds.at(0)->getCrit(), 4u);

    engine::RefPtr<ZRN_OnekeyNodeFishingReward> row(ZRN_OnekeyNodeFishingReward::create());
    ASSERT_NE(row, nullptr);
    row->setData(rounds.at(0), 1);
    // The round has four rewards, and the last one, 1001 with amount 4, gets no icon.
    EXPECT_EQ(icons(row.get()), 3u);
    // The factor 4 selects index 1, the same mapping as on the single gains node.
    for (int slot = 0; slot < ZRN_OnekeyNodeFishing::kSlots; ++slot)
        EXPECT_EQ(row->getSprReward(slot)->isVisible(), slot == 1) << "only the x4 mark";
    // The same row takes a second round, as a reused table row would, so nothing of the first may
    // remain.
    row->setData(rounds.at(1), 2);
    EXPECT_EQ(icons(row.get()), 0u) << "the slots are emptied first";
    EXPECT_EQ(row->getLabelTitle()->getString(), "培养第2次");

    ZRN_CheckCaseLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    deliver(window, BodyWriter().u8(3).u16(0).frame(ZRN_OnekeyFishingData::kReply));
    // The reply is a success but has zero rounds, so there is nothing to list and the stored
    // updates stay empty.
    EXPECT_EQ(listOn(window), nullptr);
    EXPECT_TRUE(window->getUpdates().empty());
}
