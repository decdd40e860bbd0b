#include "ArenaFixture.h"

#include "NodeSearch.h"
#include "PopUps.h"
#include "RoleMessages.h"
#include "SamplePlayer.h"
#include "adventure/ZRN_SupplentmentLayerReset.h"
#include "arena/ZRN_FunctionPvp.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "arena/ZRN_HistData.h"
#include "arena/ZRN_PvpLayerMain.h"
#include "arena/ZRN_RankPvpData.h"
#include "arena/ZRN_WorldBossLayerRewardView.h"
#include "battle/ZRN_BattleInfo.h"
#include "partners/ZRN_FormationLayerMain.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_TeamLayerCompare.h"
#include "partners/ZRN_TeamPartner.h"
#include "battle/ZRN_FightRole.h"
#include "PartnerMessages.h"
#include "battle/ZRN_BattleScene.h"
#include "battle/ZRN_ResultArenaProxy.h"
#include "battle/ZRN_ResultRecordProxy.h"
#include "player/ZRN_RoleData.h"
#include "scene/Director.h"
#include "ui/Label.h"
#include "ui/TableView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using zrntest::BodyWriter;
using zrntest::GameFrame;

namespace
{
class ArenaWindows : public ArenaFixture
{
protected:
    template <class T> static T* findIn(engine::Node* root) { return NodeSearch::firstOfType<T>(root); }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    static bool hasFloating(const std::string& text) { return PopUps::hasFloatingMessage(text); }
    // Looks a rank up among the rows the client holds and gives null when none fits. The list also
    // holds the player's own row, which is skipped by role id so that a test never picks the
    // player as the opponent.
    ZRN_RankPvpData* rowOfRank(uint16_t rank)
    {
        for (ZRN_RankPvpData* row : m_pArena->getRankList())
            if (row->getRoleRank() == rank && row->getRoleID() != ZRN_RoleData::getInstance()->getRoleID())
                return row;
        return nullptr;
    }
    // Counts the frames with this message number that the server has received. Tests read it
    // before an action and compare afterwards, so requests sent earlier do not matter.
    size_t framesOf(uint16_t number) const { return m_server.framesOf(number).size(); }
};

TEST_F(ArenaWindows, AFightWonFromTheBottomTakesTheRankAndItsReportReplays)
{
    ZRN_PvpLayerMain* window = enterArena();
    ASSERT_NE(window, nullptr);
    runFrames(2);
    EXPECT_EQ(framesOf(ZRN_FunctionPvp::kPvpListRequest), m_nListRequestsBeforeEnter)
        << "a filled list is not asked for again";
    // The sample joins below the twenty generated players: the top three, the ten above and its own row.
    EXPECT_EQ(m_pArena->getMyRank(), 21u);
    // That makes 3 + 10 + 1 rows: ranks 1 to 3, ranks 11 to 20 and the player's 21. Ranks 4 to 10
    // have no row, so rowOfRank gives null for them.
    ASSERT_EQ(m_pArena->getRankList().size(), 14u);
    EXPECT_EQ(window->getShownTable(), ZRN_PvpLayerMain::kShowRanks);

    ZRN_RankPvpData* target = rowOfRank(20);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->getCanFight());
    // A copy of the name, so the later checks on the battle and on its replay need not read
    // through the row again.
    const std::string name = target->getRoleName();
    // Kept to recognise the return from both battles by comparing scene pointers.
    engine::Scene* mainScene = running();
    window->onRankFightClicked(target);
    EXPECT_TRUE(PopUps::hasLoading());
    // The scene changes only once the reply has been handled. The assertion also guards the next
    // line, whose cast would otherwise give a null battle.
    ASSERT_TRUE(waitUntil([&] { return dynamic_cast<ZRN_BattleScene*>(running()) != nullptr; }));
    auto* battle = dynamic_cast<ZRN_BattleScene*>(running());
    EXPECT_EQ(battle->getBattleInfo()->getBattleType(), BattleType_Arena);
    EXPECT_EQ(battle->getBattleInfo()->getTopText(), name);
    EXPECT_EQ(battle->getBattleInfo()->getButtomText(), ZRN_RoleData::getInstance()->getRoleName());
    // The type of the win proxy tells a live arena fight from a replay: here it must be the arena
    // one, further down the record one.
    auto filler = std::dynamic_pointer_cast<ZRN_ResultArenaProxy>(battle->getResultWinProxy());
    ASSERT_NE(filler, nullptr);
    EXPECT_EQ(filler->getName(), name);
    // The sample's team beats the weakest generated one and takes its rank.
    ASSERT_EQ(m_arena->rankOf(kAccount), 20u);
    EXPECT_EQ(m_pArena->getMyRank(), 20u);
    EXPECT_EQ(filler->getCurrentRank(), 20u);
    // One rank up is the old rank 21 less the new rank 20.
    EXPECT_EQ(filler->getUpRank(), 1);
    EXPECT_EQ(filler->getRepu(), static_cast<int>(zrntest::SampleArena::kWinReputation));
    // The fight used one of the ten challenges, and the label checked after leaving shows the same
    // 9.
    EXPECT_EQ(m_pArena->getLeftTimes(), 9u);

    battle->onLeaveClicked(nullptr);
    ASSERT_TRUE(waitUntil([&] { return running() == mainScene; }));
    EXPECT_EQ(window->getLabelRestCount()->getString(), "9/10");

    // The reward view asks for the current rank and shows it.
    window->onRewardViewClick(nullptr, engine::ControlEvent::TouchUpInside);
    ZRN_WorldBossLayerRewardView* view = findIn<ZRN_WorldBossLayerRewardView>(running());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitUntil([&] { return view->getLabelRank()->getString() == "20"; }));
    view->onCloseClick(nullptr);

    // The reports tab asks for the list, whose one report replays.
    window->OnReportClick(nullptr);
    // No report list is held yet, so the tab switches only after the reply; hence the wait here,
    // which the cached case at the end of this test does without.
    ASSERT_TRUE(waitUntil([&] { return window->getShownTable() == ZRN_PvpLayerMain::kShowReports; }));
    ASSERT_EQ(m_pArena->getHistList().size(), 1u);
    ZRN_HistData* report = m_pArena->getHistList().at(0);
    EXPECT_TRUE(report->getIsWin());
    // For this won fight the argument holds the rank that was taken, 20.
    EXPECT_EQ(report->getArg0(), 20u);
    window->onReportClicked(report);
    ASSERT_TRUE(waitUntil([&] { return dynamic_cast<ZRN_BattleScene*>(running()) != nullptr; }));
    battle = dynamic_cast<ZRN_BattleScene*>(running());
    EXPECT_EQ(battle->getBattleInfo()->getBattleType(), BattleType_Normal);
    EXPECT_EQ(battle->getBattleInfo()->getTopText(), name);
    EXPECT_NE(std::dynamic_pointer_cast<ZRN_ResultRecordProxy>(battle->getResultWinProxy()), nullptr);
    battle->onLeaveClicked(nullptr);
    ASSERT_TRUE(waitUntil([&] { return running() == mainScene; }));

    // A head opens that player's line-up; the player's own does nothing.
    window->onCompareProcess(ZRN_RoleData::getInstance()->getRoleID());
    EXPECT_FALSE(PopUps::hasLoading());
    ZRN_RankPvpData* other = rowOfRank(19);
    ASSERT_NE(other, nullptr);
    window->onCompareProcess(other->getRoleID());
    ASSERT_TRUE(waitUntil([&] { return findIn<ZRN_FormationLayerMain>(window) != nullptr; }));
    findIn<ZRN_FormationLayerMain>(window)->removeFromParent();

    // A cached list with nothing unread switches at once.
    window->OnScrambleClick(nullptr);
    EXPECT_EQ(window->getShownTable(), ZRN_PvpLayerMain::kShowRanks);
    // Counted after the first visit to the reports, so an equal count below proves that the second
    // visit used the held list. The table is checked without waiting for the same reason.
    const size_t asked = framesOf(ZRN_FunctionPvp::kHistListRequest);
    window->OnReportClick(nullptr);
    EXPECT_EQ(window->getShownTable(), ZRN_PvpLayerMain::kShowReports);
    EXPECT_EQ(framesOf(ZRN_FunctionPvp::kHistListRequest), asked);
}

// A partner of the team comparison opens that player's line-up: the partner standing there
// with its values as the stand-in's reply gives them (another player's slot carries its own
// record, nothing of the player's store).
TEST_F(ArenaWindows, TheComparisonsLineUpShowsTheOtherPlayersPartnerValues)
{
    ZRN_PvpLayerMain* window = enterArena();
    ASSERT_NE(window, nullptr);
    ZRN_RankPvpData* other = rowOfRank(19);
    ASSERT_NE(other, nullptr);
    ZRN_TeamLayerCompare* compare = ZRN_TeamLayerCompare::create();
    ASSERT_NE(compare, nullptr);
    window->pushWindow(compare);
    // Only the ids and the defender's name are filled in. The player stands as attacker and the
    // other as defender, so clicking a defender's partner asks for the other player's line-up.
    ZRN_FightRole atk, def;
    atk.setRoleID(ZRN_RoleData::getInstance()->getRoleID());
    def.setRoleID(other->getRoleID());
    def.setName(other->getRoleName());
    compare->setDetail(atk, def);
    compare->onDefPartnerClicked(0);
    ASSERT_TRUE(waitUntil([&] { return findIn<ZRN_FormationLayerMain>(compare) != nullptr; }));
    ZRN_FormationLayerMain* lineUp = findIn<ZRN_FormationLayerMain>(compare);
    EXPECT_TRUE(lineUp->getGuestMode());
    ASSERT_NE(lineUp->getShownSlot(), nullptr);
    const ZRN_PartnerData* partner = lineUp->getShownSlot()->getPartnerData();
    ASSERT_NE(partner, nullptr) << "the partner of the reply's record";
    // The expected level is the other player's own level, taken from the rank row, which ties the
    // line-up to the player who was clicked.
    EXPECT_EQ(partner->getLevel(), other->getRoleLevel());
    EXPECT_GT(partner->getAttack(), 0u);
    // Depth-first search by node name that starts with the root itself and returns the first
    // match. It is a std::function because a lambda cannot name itself; it captures that variable
    // by reference and must not outlive it.
    const std::function<engine::Node*(engine::Node*, const std::string&)> byName = [&byName](engine::Node* node,
                                                                                             const std::string& name) {
        if (node->getName() == name)
            return node;
        for (engine::Node* child : node->getChildren())
            if (engine::Node* found = byName(child, name))
                return found;
        // The cast keeps the lambda's deduced return type the same in all its returns; a bare
        // nullptr would have a type of its own and not compile.
        return static_cast<engine::Node*>(nullptr);
    };
    const auto text = [&](const char* name) {
        auto* label = dynamic_cast<engine::Label*>(byName(lineUp, name));
        return label ? label->getString() : std::string("<none>");
    };
    EXPECT_EQ(text("atk"), std::to_string(partner->getAttack()));
    EXPECT_EQ(text("hp"), std::to_string(partner->getMaxHp()));
    EXPECT_EQ(text("power"), std::to_string(partner->getFightPower()));
    using zrntest::PartnerMessages::detailValue;
    // The two defences are worked out from the partner's level with the message helper, while the
    // three values above are read from the partner record itself.
    EXPECT_EQ(text("pdef"), std::to_string(detailValue(partner->getLevel(), zrntest::PartnerMessages::kPhysicalDefencePlace)));
    EXPECT_EQ(text("mdef"), std::to_string(detailValue(partner->getLevel(), zrntest::PartnerMessages::kMagicDefencePlace)));
}

TEST_F(ArenaWindows, WithNoChallengeLeftFightOpensTheResetWhichRestoresTheChallenges)
{
    ZRN_PvpLayerMain* window = enterArena();
    ASSERT_NE(window, nullptr);
    // This changes the server's side alone. The client learns of it through the times request that
    // follows, and the test waits for that reply before it reads the count.
    m_arena->useUpChallenges(kAccount);
    ZRN_FunctionPvp::send_pvp_times_info();
    ASSERT_TRUE(waitUntil([&] { return hasFloating("挑战次数已恢复"); })) << "10814 always says so";
    ASSERT_EQ(m_pArena->getLeftTimes(), 0u);
    EXPECT_EQ(window->getLabelRestCount()->getString(), "0/10");

    const size_t fights = framesOf(ZRN_FunctionPvp::kFightRequest);
    window->onRankFightClicked(rowOfRank(20));
    EXPECT_EQ(framesOf(ZRN_FunctionPvp::kFightRequest), fights) << "nothing is sent";
    ZRN_SupplentmentLayerReset* popup = findIn<ZRN_SupplentmentLayerReset>(running());
    ASSERT_NE(popup, nullptr);
    // Gold and bonus gold are added up, so the price check below holds whichever of the two the
    // reset is taken from.
    const uint32_t gold = m_purse->values().gold + m_purse->values().goldBonus;
    popup->onSureClicked(nullptr, engine::ControlEvent::TouchUpInside);
    // Waits on the client's count; the server's purse and its own count are compared after that.
    ASSERT_TRUE(waitUntil([&] { return m_pArena->getLeftTimes() == 10; }));
    EXPECT_EQ(m_purse->values().gold + m_purse->values().goldBonus, gold - zrntest::SampleArena::kResetGold);
    EXPECT_EQ(m_arena->leftTimes(kAccount), 10u);
    // The window hears of it after the controller.
    EXPECT_TRUE(waitUntil([&] { return window->getLabelRestCount()->getString() == "10/10"; }));

    // A reset with challenges left is refused with its text.
    window->go4Reset();
    // Sent directly, without a popup to confirm, while all ten challenges are still there, so that
    // the server itself gives the refusal.
    ZRN_FunctionPvp::send_pvp_reset();
    ASSERT_TRUE(waitUntil([&] { return hasFloating("还有剩余挑战次数,不需要重置"); }));
}

TEST_F(ArenaWindows, ARefusedFightShowsItsTextAndCodesWithoutOneShowNothing)
{
    ZRN_PvpLayerMain* window = enterArena();
    ASSERT_NE(window, nullptr);
    // The number of messages is compared because an empty message would have no text to search
    // for.
    const size_t before = PopUps::floatingMessages().size();
    for (uint8_t code : {0, 7, 9, 10, 200})
        deliver(window, BodyWriter().u8(code).frame(ZRN_FunctionPvp::kFightReply));
    EXPECT_EQ(PopUps::floatingMessages().size(), before) << "no empty floating messages";
    deliver(window, BodyWriter().u8(2).frame(ZRN_FunctionPvp::kFightReply));
    EXPECT_TRUE(hasFloating("发起挑战失败，对方排位已经变化，请重新选择"));

    // A row that cannot be fought says so and sends nothing.
    ZRN_RankPvpData* top = rowOfRank(1);
    ASSERT_NE(top, nullptr);
    // A precondition for the click below: if this row could be fought, the check that nothing is
    // sent would test something else.
    ASSERT_FALSE(top->getCanFight());
    const size_t fights = framesOf(ZRN_FunctionPvp::kFightRequest);
    window->onRankFightClicked(top);
    EXPECT_TRUE(hasFloating("不能挑战"));
    EXPECT_EQ(framesOf(ZRN_FunctionPvp::kFightRequest), fights);
    // An expired report says so.
    deliver(window, BodyWriter().u8(2).frame(ZRN_FunctionPvp::kReplayReply));
    EXPECT_TRUE(hasFloating("该战报已过期，需要刷新页面"));
}

TEST_F(ArenaWindows, WithoutResetsTheCheckOffersRechargeOrSaysNoneAreLeft)
{
    ZRN_PvpLayerMain* window = enterArena();
    ASSERT_NE(window, nullptr);
    // The sample's VIP 3 allows fewer resets than the top VIP row: the recharge offer.
    deliver(m_pArena, times(0, 0, 50, 0, 0));
    // The result is true in all three cases of this test, so it does not tell them apart; the
    // popup or the message box found afterwards does.
    EXPECT_TRUE(window->go4Reset());
    ZRN_SupplentmentLayerReset* popup = findIn<ZRN_SupplentmentLayerReset>(running());
    ASSERT_NE(popup, nullptr);
    popup->popWindow();
    // At the top VIP level: the box that none are left.
    zrntest::SamplePlayer top = zrntest::SamplePlayer::first();
    top.vipLevel = 12;
    // Replaces the player's data on the client by a role message, so the next check runs against
    // the new VIP level.
    deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(top));
    EXPECT_TRUE(window->go4Reset());
    const std::vector<PopUps::Box> boxes = PopUps::messageBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "次数不足");
    EXPECT_EQ(boxes.back().text, "您的重置次数已不足明天再来看看吧");
    // A VIP level the table lacks allows none and breaks nothing.
    top.vipLevel = 40;
    deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(top));
    // No popup or box is checked for this level; the case passes if the call returns true.
    EXPECT_TRUE(window->go4Reset());
}
} // namespace
