/*
 * Checks how the gift list reply turns into groups of reward tiers, when a tier can be claimed,
 * and how rows and panes show it. giftFrame builds the reply, the controller sorts it into groups
 * found by type, and the activities, banners and rows read those groups. Type 1 counts online
 * seconds, type 2 compares the role's level and type 3 counts login days. The fixture sets level
 * and server time, and claimability follows them without a new list. The pane tests add the way
 * back: a click sends a claim, and the reply marks the tier and redraws the row.
 */
#include "GiftFixture.h"

#include "activities/ZRN_ActivityLayerLevelRewards.h"
#include "activities/ZRN_ActivityLevelRewards.h"
#include "activities/ZRN_ActivityNodeLevelRewards.h"
#include "activities/ZRN_ActivityNodeOnlineRewards.h"
#include "activities/ZRN_ActivityOnlineRewards.h"
#include "activities/ZRN_DailyRewrdInfo.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "sprites/Sprite.h"
#include "PopUps.h"
#include "ui/TableViewCell.h"

namespace
{
using namespace gifttest;

// One step of a group.
struct TierSpec
{
    // The unit depends on the group's type: seconds online, role level or login day.
    uint32_t need;
    bool claimed;
    uint32_t coins;
};
// A group as the server sends it, with its tiers in display order.
struct GroupSpec
{
    uint8_t type;
    // The server's count when the list is sent, such as 500 seconds online or login day 3. Level
    // groups send 0, because the role's own level decides there.
    uint32_t value;
    std::vector<TierSpec> tiers;
};

// 11008 with the groups, each tier paying its coins.
GameFrame giftFrame(const std::vector<GroupSpec>& groups)
{
    BodyWriter body;
    body.u16(static_cast<uint16_t>(groups.size()));
    for (const GroupSpec& group : groups)
    {
        // The tier count has to match the tiers written below, or the next group would be read
        // from the middle of this one.
        body.u8(group.type).u32(group.value).u16(static_cast<uint16_t>(group.tiers.size()));
        // A tier takes 4 + 1 + 2 + 2 + 4 + 2 = 15 bytes: the need, the claimed flag, a reward
        // count of 1, that reward with its coins, and a closing zero word.
        for (const TierSpec& tier : group.tiers)
            body.u32(tier.need).u8(tier.claimed ? 1 : 0).u16(1).u16(1).u32(tier.coins).u16(0);
    }
    return body.frame(ZRN_FunctionGift::kListReply);
}

// Lets a test compare a whole group at once, order included.
std::vector<uint32_t> needs(const ZRN_DailyRewrdInfo* group)
{
    std::vector<uint32_t> out;
    for (const ZRN_DailyRewrd* tier : group->getRewards())
        out.push_back(tier->getNeedValue());
    return out;
}

// Reads the controller's flag, which for login tiers can differ from the one that was sent.
std::vector<bool> claimed(const ZRN_DailyRewrdInfo* group)
{
    std::vector<bool> out;
    for (const ZRN_DailyRewrd* tier : group->getRewards())
        out.push_back(tier->getIsGet());
    return out;
}

// Adds nothing to GiftFixture; it groups the tests that need no open pane.
class GiftList : public GiftFixture
{
};

// Groups are matched by type, not by position: 2, 1 followed by a list of 1, 3 gives 2, 1, 3. A
// known group is updated where it stands and a new one goes to the end.
TEST_F(GiftList, ASecondListKeepsEachGroupsPlaceAndReplacesItsTiers)
{
    deliver(gift(), giftFrame({{2, 0, {{5, false, 100}, {10, false, 200}}}, {1, 0, {{600, false, 50}}}}));
    ASSERT_EQ(gift()->getGroups().size(), 2u);
    engine::RefPtr<ZRN_DailyRewrd> old(gift()->getInfoByType(2)->getRewards().at(0));

    deliver(gift(), giftFrame({{1, 30, {{600, true, 50}, {1800, false, 80}}}, {3, 3, {{1, false, 1}, {2, false, 1},
                                                                                         {3, false, 1}, {4, true, 1},
                                                                                         {5, false, 1}}}}));
    const engine::RefVector<ZRN_DailyRewrdInfo>& groups = gift()->getGroups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups.at(0)->getType(), 2) << "the level group keeps its place";
    EXPECT_EQ(needs(groups.at(0)), (std::vector<uint32_t>{5, 10})) << "a group not sent again keeps its tiers";
    EXPECT_EQ(groups.at(1)->getType(), 1);
    EXPECT_EQ(groups.at(1)->getNowValue(), 30u);
    EXPECT_EQ(needs(groups.at(1)), (std::vector<uint32_t>{600, 1800}));
    EXPECT_EQ(claimed(groups.at(1)), (std::vector<bool>{true, false}));
    EXPECT_EQ(groups.at(1)->getRewards().at(1)->getNowValue(), 30u) << "a tier copies its group's value";
    // Login days 3: the days before it read claimed, whatever was sent; the others as sent.
    EXPECT_EQ(claimed(groups.at(2)), (std::vector<bool>{true, true, false, true, false}));
    // Being claimable is separate from being claimed: with login day 3, the third tier is open,
    // while the fifth has to wait two more days.
    EXPECT_TRUE(groups.at(2)->getRewards().at(2)->getEnable()) << "today's login tier";
    EXPECT_FALSE(groups.at(2)->getRewards().at(4)->getEnable()) << "a day to come";
    EXPECT_EQ(old->getNeedValue(), 5u) << "a tier held elsewhere outlives a new list";
}

// Tier 5 is already claimed and never counts. Level 9 therefore gives 0, level 10 gives 1, level
// 29 gives 2 (tiers 10 and 20), and from level 30 on it stays at 3.
TEST_F(GiftList, LevelTiersAreClaimableFromTheRoleLevelAndDecideTheBanner)
{
    deliver(gift(), giftFrame({{2, 0, {{5, true, 1}, {10, false, 1}, {20, false, 1}, {30, false, 1}}}}));
    const struct
    {
        uint16_t level;
        int claimable;
    } cases[] = {{9, 0}, {10, 1}, {29, 2}, {30, 3}, {60, 3}};
    pushList({ZRN_ActivityLevelRewards::kActivityId, ZRN_ActivityOnlineRewards::kActivityId});
    const std::shared_ptr<ZRN_ActivityBasic> level = centre()->getActivity(ZRN_ActivityLevelRewards::kActivityId);
    const std::shared_ptr<ZRN_ActivityBasic> online = centre()->getActivity(ZRN_ActivityOnlineRewards::kActivityId);
    ASSERT_TRUE(level && online);
    for (const auto& c : cases)
    {
        // Only the role changes here. The gift list is not sent again, so the count and the red
        // dot have to be worked out when asked.
        setRole(c.level, 0);
        EXPECT_EQ(gift()->getInfoByType(2)->getEnableCount(), c.claimable) << "level " << c.level;
        EXPECT_EQ(level->actived(), c.claimable > 0) << "level " << c.level;
    }
    EXPECT_TRUE(level->isOpen());
    // The banner has no parent, so the RefPtr holds it for the length of the test.
    engine::RefPtr<engine::Node> banner(level->createEntrance());
    EXPECT_NE(banner, nullptr);
    // Without an online group: no banner and no red dot.
    EXPECT_FALSE(online->isOpen());
    EXPECT_EQ(online->createEntrance(), nullptr);
    EXPECT_FALSE(online->actived());

    // Every tier claimed: closed, and the next strip has no level banner.
    for (ZRN_DailyRewrd* tier : gift()->getInfoByType(2)->getRewards())
        tier->setIsGet(true);
    // The role is at level 60 by now and reaches every tier, so only the claimed flags can close
    // the activity.
    EXPECT_FALSE(level->isOpen());
    EXPECT_EQ(level->createEntrance(), nullptr);
    EXPECT_FALSE(gift()->hasRewardByType(2));
}

// Online time is the list's value plus the seconds since the list arrived. With 500 sent, 99 s
// later gives 599 and 100 s gives 600, which opens the first tier; 1300 s gives 1800 and opens the
// second.
TEST_F(GiftList, OnlineTiersCountTheSecondsSinceTheirListOnce)
{
    const uint32_t t0 = clock->now();
    setServerTime(t0);
    deliver(gift(), giftFrame({{1, 500, {{600, false, 1}, {1800, false, 1}}}}));
    // The arrival time is taken from the server clock, so setServerTime has to run before the list
    // is delivered.
    EXPECT_EQ(ZRN_FunctionGift::m_LoginTime, t0);
    // These two pointers are used only until the next list, which replaces the tiers; after it the
    // tests fetch them again.
    const ZRN_DailyRewrd* tier = gift()->getInfoByType(1)->getRewards().at(0);
    const ZRN_DailyRewrd* later = gift()->getInfoByType(1)->getRewards().at(1);
    const struct
    {
        uint32_t after;
        bool first;
        bool second;
    } cases[] = {{0, false, false}, {99, false, false}, {100, true, false}, {1299, true, false}, {1300, true, true}};
    for (const auto& c : cases)
    {
        setServerTime(t0 + c.after);
        EXPECT_EQ(tier->getEnable(), c.first) << c.after << " s after the list";
        EXPECT_EQ(later->getEnable(), c.second) << c.after << " s after the list";
    }
    // A clock behind the list's arrival counts no time rather than wrapping.
    setServerTime(t0 - 10);
    EXPECT_FALSE(later->getEnable());

    // A later list carries the server's new count: the time since the first list is not added
    // to it again.
    setServerTime(t0 + 1000);
    deliver(gift(), giftFrame({{1, 1500, {{600, true, 1}, {1800, false, 1}}}}));
    EXPECT_EQ(ZRN_FunctionGift::m_LoginTime, t0 + 1000);
    EXPECT_FALSE(gift()->getInfoByType(1)->getRewards().at(1)->getEnable()) << "1500 s online, not 2500";
    // 1500 sent plus 300 s since the second list makes 1800, exactly the need.
    setServerTime(t0 + 1300);
    EXPECT_TRUE(gift()->getInfoByType(1)->getRewards().at(1)->getEnable());
}

// With every tier claimed the index stays on the last one, so three tiers give 2. An empty or
// missing group gives 0, which is no valid index into its tiers.
TEST_F(GiftList, TheVisibleIndexIsTheFirstUnclaimedTier)
{
    const struct
    {
        std::vector<TierSpec> tiers;
        int index;
    } cases[] = {
        {{{1, true, 1}, {2, true, 1}, {3, false, 1}, {4, false, 1}}, 2},
        {{{1, true, 1}, {2, true, 1}, {3, true, 1}}, 2},
        {{{1, true, 1}}, 0},
        {{}, 0},
    };
    for (const auto& c : cases)
    {
        // The same group is sent for each case, so this also covers a list that shrinks to one
        // tier and then to none.
        deliver(gift(), giftFrame({{2, 0, c.tiers}}));
        EXPECT_EQ(gift()->getVisibleIndex(2), c.index);
    }
    EXPECT_EQ(gift()->getVisibleIndex(1), 0) << "no such group";
    EXPECT_FALSE(gift()->hasRewardByType(1));
}

// From 3600 seconds on, whole hours are shown and the rest is dropped: 5400 gives 1. Below that it
// is whole minutes, and 30 seconds, being 0 minutes, shows neither number nor unit.
TEST_F(GiftList, AnOnlineRowShowsWholeHoursOrElseMinutes)
{
    const struct
    {
        const char* seconds;
        const char* shown;
        bool hour;
        bool minute;
    } cases[] = {{"1800", "30", false, true}, {"7200", "2", true, false}, {"5400", "1", true, false},
                 {"30", "", false, false}, {"60", "1", false, true}};
    // One row serves all cases, so each setDesc also has to hide the unit the case before it left
    // visible.
    engine::RefPtr<ZRN_ActivityNodeOnlineRewards> row(ZRN_ActivityNodeOnlineRewards::create());
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getSprHour(), nullptr);
    for (const auto& c : cases)
    {
        row->setDesc(c.seconds);
        EXPECT_EQ(row->getDescLabel()->getString(), c.shown) << c.seconds;
        EXPECT_EQ(row->getSprHour()->isVisible(), c.hour) << c.seconds;
        EXPECT_EQ(row->getSprMinute()->isVisible(), c.minute) << c.seconds;
    }
}

// Tests that open the level gift through the activity centre and work on its table.
class GiftPanes : public GiftFixture
{
protected:
    // The level gift's pane as the centre opens it.
    ZRN_ActivityLayerLevelRewards* openLevelPane()
    {
        return openPane<ZRN_ActivityLayerLevelRewards>(ZRN_ActivityLevelRewards::kActivityId);
    }
    // A row is looked up again after each redraw, because the table may put another node in that
    // cell.
    static ZRN_ActivityNodeLevelRewards* rowOf(engine::TableView* table, int cell)
    {
        return findOfType<ZRN_ActivityNodeLevelRewards>(table->cellAtIndex(cell));
    }
};

// Follows one claim from the click to the server and back to the redrawn row.
TEST_F(GiftPanes, ThePaneOpensAtTheFirstUnclaimedTierAndAClaimPaysIt)
{
    // The stand-in's level tiers, the first three claimed already.
    for (uint32_t need : {5u, 10u, 15u})
        gifts->claimedLevel.insert(need);
    gift()->SendDailyRewardList();
    ASSERT_TRUE(waitUntil([] { return gift()->getInfoByType(2) != nullptr; }));
    ZRN_ActivityLayerLevelRewards* pane = openLevelPane();
    ASSERT_NE(pane, nullptr);
    engine::TableView* table = pane->getTableView();
    const float row = ZRN_ActivityNode::getNodeSize().height;
    // Offsets grow towards 0 at the end of the table. A view of 300 over 8 rows of 100 would need
    // 300 - 800 + 3 x 100 = -200 to put row 3 on top.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, offsetOfRow(table, 3, row)) << "the fourth tier on top";

    // Cell 0 is the bottom row: the last tier (level 40) is out of reach at 23; the fourth
    // (level 20) can be claimed.
    const size_t tiers = Gifts::levelTiers().size();
    // Cells count from the bottom, so with n tiers the first is cell n - 1 and the fourth is cell
    // n - 4.
    ZRN_ActivityNodeLevelRewards* fourth = rowOf(table, static_cast<int>(tiers) - 4);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->getDailyReward()->getNeedValue(), 20u);
    EXPECT_TRUE(fourth->getNodeClicked()->isVisible());
    EXPECT_EQ(fourth->getDescLabel()->getString(), "20");
    ZRN_ActivityNodeLevelRewards* last = rowOf(table, 0);
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(last->getNodeClicked()->isVisible());
    EXPECT_TRUE(last->getNodeImcomplate()->isVisible()) << "not reached: the not-yet-claimed mark";

    fourth->onClick(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(waitUntil([] { return gift()->getInfoByType(2)->getRewardByNeedValue(20)->getIsGet(); }));
    EXPECT_EQ(m_coins.load(), 10000u) << "the tier's coins were paid";
    EXPECT_TRUE(gifts->claimedLevel.count(20));
    ASSERT_TRUE(waitUntil([this] { return findOfType<ZRN_LayerIconRewardMore>(m_pScene) != nullptr; }));
    ASSERT_TRUE(waitUntil([] { return !PopUps::hasLoading(); })) << "the pane took the reply";
    ZRN_ActivityNodeLevelRewards* again = rowOf(table, static_cast<int>(tiers) - 4);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->getNodeComplate()->isVisible()) << "redrawn as claimed";
    EXPECT_FALSE(again->getNodeClicked()->isVisible());
}

// The pane must hold its own references to the tiers. Rows that borrowed them from the controller
// would point to released objects after the second list.
TEST_F(GiftPanes, ANewListWhileThePaneIsOpenLeavesItsRowsValid)
{
    deliver(gift(), giftFrame({{2, 0, {{5, false, 10}, {10, false, 20}, {15, false, 30}}}}));
    ZRN_ActivityLayerLevelRewards* pane = openLevelPane();
    ASSERT_NE(pane, nullptr);
    engine::TableView* table = pane->getTableView();
    ASSERT_NE(rowOf(table, 0), nullptr);

    // The list again: the group's tiers are released and replaced while the rows show them.
    deliver(gift(), giftFrame({{2, 0, {{5, true, 10}}}}));
    ASSERT_EQ(gift()->getInfoByType(2)->getRewards().size(), 1u);
    // Makes the table fill its cells again after the controller has let go of the old tiers. Cell
    // 0 is the bottom row and so still shows the third tier, 15.
    table->reloadData();
    ZRN_ActivityNodeLevelRewards* row = rowOf(table, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getDailyReward()->getNeedValue(), 15u) << "the pane keeps the tiers it opened with";
    // A claim of a replaced tier still names it; the server decides.
    row->onClick(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(waitUntil([] { return !PopUps::hasLoading(); }));
}
} // namespace
