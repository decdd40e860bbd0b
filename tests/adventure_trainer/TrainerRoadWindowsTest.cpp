/*
 * Drives the trainer road's windows through their click handlers and checks what the map, the
 * stage info, the popups and the battle scene then show. The road's state reaches the client in
 * two ways: a road model on the test server answers real requests, or a test hands a finished
 * frame to the controller before it opens the window. The controller m_pRoad holds the road, and
 * the stage nodes, boxes and active node of the map are read back against it. Replies come in over
 * several frames, so what depends on one is waited for.
 */
#include "TrainerRoadFixture.h"

#include "NodeSearch.h"
#include "PopUps.h"
#include "adventure/ZRN_FunctionAbsolved.h"
#include "adventure/ZRN_FunctionTrainerRoad.h"
#include "adventure/ZRN_Road_HeadList.h"
#include "adventure/ZRN_SupplentmentLayerReset.h"
#include "adventure/ZRN_TrainerLayerInfo.h"
#include "adventure/ZRN_TrainerRoadConfigure.h"
#include "adventure/ZRN_TrainerRoadLayerMain.h"
#include "adventure/ZRN_TrainerRoadLayerMap.h"
#include "adventure/ZRN_TrainerRoadNodeBox.h"
#include "adventure/ZRN_TrainerRoadNodeEntry.h"
#include "adventure/ZRN_TrainerRoadNodePass.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleScene.h"
#include "battle/ZRN_ResultTrainerProxy.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "scene/Director.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItemImage.h"
#include "ui/ScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using zrntest::BodyWriter;
using zrntest::GameFrame;

namespace
{
class TrainerRoadWindows : public TrainerRoadFixture
{
protected:
    template <class T> static T* findIn(engine::Node* root) { return NodeSearch::firstOfType<T>(root); }

    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

    static bool hasFloating(const std::string& text) { return PopUps::hasFloatingMessage(text); }

    ZRN_TrainerRoadLayerMap* enterMap()
    {
        ZRN_TrainerRoadLayerMain* window = enterRoad();
        return window ? window->getMap() : nullptr;
    }
};

// Plays one whole turn of the road: stage, info layer, battle, return, box, next stage. Each block
// works on the state the one before it has left, so they cannot be reordered.
TEST_F(TrainerRoadWindows, AStageFightPlaysToItsResultAndOpensTheNextStage)
{
    ASSERT_TRUE(loadRoad());
    ZRN_TrainerRoadLayerMain* window = enterRoad();
    ASSERT_NE(window, nullptr);
    ZRN_TrainerRoadLayerMap* map = window->getMap();
    ASSERT_NE(map, nullptr);
    // The expected holder is worked out from the config tables, first stage and first opponent, so
    // the name, power and team checks follow the tables when these change.
    const zrntest::RoadOpponent holder =
        zrntest::SampleTrainerRoad::opponentOf(zrntest::SampleTrainerRoad::readStages(ZRN_RESOURCES_DIR "/config").at(0), 0);
    ASSERT_TRUE(holder.player);

    ZRN_TrainerRoadNodePass* first = map->getStageNode(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isCurrent());
    EXPECT_EQ(map->getActivtedNode(), first);
    EXPECT_EQ(first->getNameLabel()->getString(), holder.name);
    EXPECT_NE(first->getCardPartner(), 0u);
    EXPECT_TRUE(first->isCardVisible());
    EXPECT_FALSE(first->isCardGray());
    ZRN_TrainerRoadNodePass* second = map->getStageNode(1);
    EXPECT_FALSE(second->isCardVisible()) << "a stage ahead shows its placeholder figure";
    EXPECT_TRUE(second->getSprRole2()->isVisible());
    EXPECT_FALSE(second->getSprRole1()->isVisible());
    EXPECT_EQ(second->getNameLabel()->getString(), "玄岳门");
    EXPECT_EQ(map->getBoxNode(0)->getStatus(), ERoadBoxLocked);
    EXPECT_EQ(window->getResetTimes()->getString(), "2");
    EXPECT_TRUE(window->getMenuReset()->isEnabled());

    // The stage opens its opponent.
    first->onDungeonClicked(nullptr);
    ZRN_TrainerLayerInfo* info = findIn<ZRN_TrainerLayerInfo>(running());
    ASSERT_NE(info, nullptr);
    // The fight reply takes the layer off the scene and its parent is read after that, so a
    // reference of the test's own has to keep it alive.
    engine::RefPtr<ZRN_TrainerLayerInfo> keep(info);
    EXPECT_EQ(info->getLabelName()->getString(), holder.name);
    EXPECT_EQ(info->getLabelPower()->getString(), std::to_string(holder.fightPower));
    int icons = 0;
    for (int i = 0; i < ZRN_TrainerLayerInfo::kPositions; ++i)
        icons += static_cast<int>(info->getPositionNode(i)->getChildrenCount());
    EXPECT_EQ(icons, static_cast<int>(holder.team.size()));

    // Kept before the fight because the battle runs as a scene of its own; leaving it must bring
    // back this same scene with its map.
    engine::Scene* mainScene = running();
    info->onChallengeClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(PopUps::hasLoading());
    ASSERT_TRUE(waitUntil([&] { return dynamic_cast<ZRN_BattleScene*>(running()) != nullptr; }));
    auto* battle = dynamic_cast<ZRN_BattleScene*>(running());
    EXPECT_EQ(battle->getBattleInfo()->getTopText(), "解剑岩" + holder.name);
    EXPECT_EQ(battle->getBattleInfo()->getBattleType(), BattleType_TrainerRoad);
    EXPECT_FALSE(battle->getBattleInfo()->getCanSkipBattle());
    EXPECT_FALSE(battle->getBattleInfo()->getShowSkipBattle());
    EXPECT_NE(std::dynamic_pointer_cast<ZRN_ResultTrainerProxy>(battle->getResultWinProxy()), nullptr);
    EXPECT_EQ(info->getParent(), nullptr) << "the fight reply closes the stage info";
    // The stand-in's sample team beats the first holder.
    ASSERT_EQ(m_road->status(), 1u);
    EXPECT_EQ(m_pRoad->getStatus(), 1u);

    battle->onLeaveClicked(nullptr);
    ASSERT_TRUE(waitUntil([&] { return running() == mainScene; }));
    // The road still stands on its first stage, but status 1 means the box is what waits now. The
    // stage stops being current, and the active node moves from stage 0 to box 0.
    EXPECT_FALSE(first->isCurrent());
    EXPECT_TRUE(first->isCardGray()) << "a won stage is shown like a passed one";
    ZRN_TrainerRoadNodeBox* box = map->getBoxNode(0);
    EXPECT_EQ(box->getStatus(), ERoadBoxOpenable);
    EXPECT_TRUE(box->getNodeEffect()->isVisible());
    EXPECT_FALSE(box->isPictureGray());
    EXPECT_EQ(box->getShownItem(), 2402u);
    EXPECT_EQ(map->getActivtedNode(), box);
    EXPECT_TRUE(m_pRoad->activated());

    // The box moves the road on and the next stage's holder is pushed.
    box->onBoxClicked(nullptr);
    // Both must have come in: the current stage, moved on from 3001, and the second head entry.
    // Waiting for the stage alone could let getHeadByIndex(1) run before that entry exists.
    ASSERT_TRUE(waitUntil([&] { return m_pRoad->getCurID() == 3002 && m_pRoad->getHeadList().size() == 2; }));
    EXPECT_NE(findIn<ZRN_LayerIconRewardMore>(window), nullptr) << "the box's rewards are shown";
    EXPECT_EQ(box->getStatus(), ERoadBoxClaimed);
    EXPECT_TRUE(box->isPictureGray());
    EXPECT_TRUE(second->isCurrent());
    // The window hears of the new holder after the controller.
    ASSERT_TRUE(waitUntil([&] { return second->getCardPartner() == m_pRoad->getHeadByIndex(1)->getPartnerId(); }));
    EXPECT_EQ(second->getNameLabel()->getString(), m_pRoad->getHeadByIndex(1)->getName());
    EXPECT_TRUE(second->isCardVisible());
    EXPECT_EQ(map->getActivtedNode(), second);
    EXPECT_EQ(m_road->currentStage(), 3002u);
}

// Stage ids start at 3001 and node indexes at 0, so the current stage 3003 is node 2. With status
// 0 its fight is still open: nodes 0 and 1 lie behind it, node 3 and box 2 cannot be used yet, and
// box 0 has been claimed.
TEST_F(TrainerRoadWindows, NodesThatMayNotActSayWhyAndSendNothing)
{
    deliver(m_pRoad, roadInfo(1, 3003, 0, 0, {{"甲", 1002}, {"乙", 1003}, {"神秘玩家", 0}}));
    ZRN_TrainerRoadLayerMap* map = enterMap();
    ASSERT_NE(map, nullptr);
    map->getStageNode(0)->onDungeonClicked(nullptr);
    EXPECT_TRUE(hasFloating("已经通过该关卡"));
    map->getStageNode(3)->onDungeonClicked(nullptr);
    map->getBoxNode(2)->onBoxClicked(nullptr);
    // The stage ahead and the locked box give the same text, so the messages are counted.
    // hasFloating would be content with one and hide a node that stayed silent.
    const std::vector<std::string> messages = PopUps::floatingMessages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), std::string("通关上一关卡后激活该关卡")), 2);
    map->getBoxNode(0)->onBoxClicked(nullptr);
    EXPECT_TRUE(hasFloating("已经领取"));
    EXPECT_FALSE(PopUps::hasLoading());
    EXPECT_EQ(findIn<ZRN_TrainerLayerInfo>(running()), nullptr);

    // "神秘玩家" without a partner: the stage's own name and its first configured partner.
    ZRN_TrainerRoadNodePass* held = map->getStageNode(2);
    EXPECT_EQ(held->getNameLabel()->getString(), "遇真宫");
    EXPECT_EQ(held->getCardPartner(), 1004u);
    EXPECT_EQ(map->getStageNode(1)->getNameLabel()->getString(), "乙");
    EXPECT_EQ(map->getStageNode(1)->getCardPartner(), 1003u);
}

TEST_F(TrainerRoadWindows, TheMapMarksTheActiveNodeByStatusAndKeepsItWhenTheRoadIsComplete)
{
    // Stage 3002 is index 3002 - 3001 = 1. Status 1 says its fight is won, so box 1 can be opened,
    // box 0 counts as claimed and box 2 stays locked.
    deliver(m_pRoad, roadInfo(0, 3002, 1, 0));
    ZRN_TrainerRoadLayerMain* window = enterRoad();
    ASSERT_NE(window, nullptr);
    ZRN_TrainerRoadLayerMap* map = window->getMap();
    EXPECT_EQ(map->getBoxNode(0)->getStatus(), ERoadBoxClaimed);
    EXPECT_EQ(map->getBoxNode(1)->getStatus(), ERoadBoxOpenable);
    EXPECT_EQ(map->getBoxNode(2)->getStatus(), ERoadBoxLocked);
    EXPECT_EQ(map->getActivtedNode(), map->getBoxNode(1));
    // No resets left: the button is off.
    EXPECT_FALSE(window->getMenuReset()->isEnabled());
    EXPECT_TRUE(window->getNodeUnReset()->isVisible());
    EXPECT_FALSE(window->getNodeFreeReset()->isVisible());

    // The scroll puts the active node at the screen's middle, within the map.
    const engine::ScrollView* scroll = window->getScrollView();
    ASSERT_NE(scroll, nullptr);
    const float offset = scroll->getContentOffset().y;
    // The offset may run from view height minus map height up to 0. A view of 900 on a map of 3000
    // would allow -2100 to 0; beyond that the view would show space past the map's edge. Near
    // either end this limit wins over centring the node.
    EXPECT_LE(offset, 0.f);
    EXPECT_GE(offset, scroll->getViewSize().height - map->getContentSize().height);

    deliverAll(roadInfo(0, 3015, 2, 0));
    EXPECT_EQ(map->getStageNode(14)->getStatus(), ERoadDungeonComplete);
    EXPECT_TRUE(map->getStageNode(14)->isCardGray());
    EXPECT_EQ(map->getBoxNode(14)->getStatus(), ERoadBoxClaimed);
    EXPECT_EQ(map->getActivtedNode(), map->getBoxNode(1)) << "the last active node stays for scrolling";
    // A complete road's last stage still opens its info.
    map->getStageNode(14)->onDungeonClicked(nullptr);
    EXPECT_NE(findIn<ZRN_TrainerLayerInfo>(running()), nullptr);
}

TEST_F(TrainerRoadWindows, ARefusedFightPlaysNothingAndAConfiguredStageFightsUnderItsOwnName)
{
    deliver(m_pRoad, roadInfo(1, 3003, 0, 0));
    // This opponent has an empty name and no team, only a power of 3000. The info layer takes the
    // name and the icons from the stage's configuration instead, and just the power from the
    // frame.
    deliver(m_pRoad, opponent({0, 0, 0, "", 3000, {}}));
    ZRN_TrainerRoadLayerMain* window = enterRoad();
    ASSERT_NE(window, nullptr);
    window->getMap()->getStageNode(2)->onDungeonClicked(nullptr);
    engine::RefPtr<ZRN_TrainerLayerInfo> info(findIn<ZRN_TrainerLayerInfo>(running()));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getLabelName()->getString(), "遇真宫");
    EXPECT_EQ(info->getLabelPower()->getString(), "3000");
    EXPECT_EQ(info->getPositionNode(0)->getChildrenCount(), 1u) << "monster1";
    EXPECT_EQ(info->getPositionNode(2)->getChildrenCount(), 0u) << "no monster3";
    // This server refuses: the road is cleared.
    m_server.reply(ZRN_FunctionTrainerRoad::kFightRequest, [](const GameFrame&) {
        return std::vector<GameFrame>{BodyWriter().u8(2).frame(ZRN_FunctionTrainerRoad::kFightReply)};
    });
    info->onChallengeClicked(nullptr, engine::ControlEvent::TouchUpInside);
    // Read before the reply is waited for, so the title is set by the click. With no player to
    // name it is the stage's name alone, while the first test had both joined.
    EXPECT_EQ(window->getBattleTitle(), "遇真宫");
    engine::Scene* mainScene = running();
    ASSERT_TRUE(waitUntil([&] { return hasFloating("已经通关"); }));
    EXPECT_FALSE(PopUps::hasLoading());
    EXPECT_TRUE(waitUntil([&] { return info->getParent() == nullptr; })) << "a refusal closes the stage info too";
    // That no battle starts can only be seen by giving one time to appear, hence a few frames
    // before the scenes are compared.
    runFrames(3);
    EXPECT_EQ(running(), mainScene);

    // A won fight without a record shows nothing more; a revealed mysterious stage is told.
    deliverAll(GameFrame{ZRN_FunctionTrainerRoad::kFightReply, 0, BodyWriter().u8(0).u8(1).u8(2).u16(0).bytes()});
    runFrames(3);
    EXPECT_EQ(running(), mainScene);
    const std::vector<PopUps::Box> boxes = PopUps::messageBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "发现神秘关卡");
    EXPECT_EQ(boxes.back().text, "大侠，发现神秘关卡，快去挑战吧");
}
TEST_F(TrainerRoadWindows, AResetFromItsPopupPutsTheRoadBackOnTheFirstStageWithItsNewHolders)
{
    // The stand-in's player has won the first stage and opened its box.
    m_road->fight();
    ASSERT_EQ(m_road->status(), 1u);
    m_road->box();
    ASSERT_TRUE(loadRoad());
    ASSERT_EQ(m_pRoad->getCurID(), 3002u);
    // The first stage's holder in the road, the second's pushed after it.
    ASSERT_TRUE(waitUntil([&] { return m_pRoad->getHeadList().size() == 2; }));
    ZRN_TrainerRoadLayerMain* window = enterRoad();
    ASSERT_NE(window, nullptr);
    ZRN_TrainerRoadLayerMap* map = window->getMap();
    EXPECT_EQ(map->getStageNode(0)->getStatus(), ERoadDungeonPassed);

    window->onResetClicked(nullptr);
    engine::RefPtr<ZRN_SupplentmentLayerReset> popup(findIn<ZRN_SupplentmentLayerReset>(running()));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLeftTimes(), 2);
    popup->onSureClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(PopUps::hasLoading());
    // The stage and the remaining times are checked right after the message, without a wait of
    // their own: by then both must be updated, the times from 2 to 1.
    ASSERT_TRUE(waitUntil([&] { return hasFloating("成功"); }));
    EXPECT_EQ(m_pRoad->getCurID(), ZRN_TrainerRoadConfigure::kFirstStage);
    EXPECT_EQ(window->getResetTimes()->getString(), "1");
    // The road comes again with the holders of the road after the reset.
    ASSERT_TRUE(waitUntil([&] {
        // The size is tested first, so entry 0 exists when its name is read. The label is part of
        // the condition because the window hears of the new holders after the controller has them.
        return m_pRoad->getHeadList().size() == 1 && map->getStageNode(0)->getNameLabel()->getString() ==
                                                          m_pRoad->getHeadByIndex(0)->getName();
    }));
    EXPECT_TRUE(map->getStageNode(0)->isCurrent());
    EXPECT_EQ(map->getActivtedNode(), map->getStageNode(0));
    EXPECT_EQ(map->getStageNode(1)->getStatus(), ERoadDungeonNotPassed);
    EXPECT_FALSE(map->getStageNode(1)->isCurrent());
    EXPECT_EQ(map->getBoxNode(0)->getStatus(), ERoadBoxLocked);
    EXPECT_EQ(m_road->currentStage(), 3001u);
}

TEST_F(TrainerRoadWindows, WithNoResetsLeftThePopupOnlyOffersTheRecharge)
{
    deliver(m_pRoad, roadInfo(0, 3004, 2, 0));
    ZRN_TrainerRoadLayerMain* window = enterRoad();
    ASSERT_NE(window, nullptr);
    // A disabled button passes no touch on, so the handler is called directly to see that the
    // popup itself also sends nothing when the count is 0.
    EXPECT_FALSE(window->getMenuReset()->isEnabled());
    window->onResetClicked(nullptr);
    engine::RefPtr<ZRN_SupplentmentLayerReset> popup(findIn<ZRN_SupplentmentLayerReset>(running()));
    ASSERT_NE(popup, nullptr);
    popup->onSureClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_FALSE(PopUps::hasLoading()) << "nothing is sent";
    EXPECT_EQ(popup->getParent(), nullptr);

    // A second popup is needed since the sure button has closed the first. Here the cancel button
    // is the one that leads to the recharge, and it ends in a message.
    window->onResetClicked(nullptr);
    popup = findIn<ZRN_SupplentmentLayerReset>(running());
    ASSERT_NE(popup, nullptr);
    popup->onCancelClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(waitUntil([&] { return hasFloating("充值功能暂不开放"); }));
    EXPECT_EQ(currentRoadWindow(), window);
    // The requests are counted after two more frames, so that one sent late by either popup would
    // still be seen.
    runFrames(2);
    EXPECT_EQ(m_server.framesOf(ZRN_FunctionTrainerRoad::kResetRequest).size(), 0u);
}
} // namespace

// The road's own entrance binds the road controller alone, and a click enters the road.
TEST_F(TrainerRoadWindows, TheRoadEntranceBindsOnlyTheRoadAndEntersIt)
{
    // A controller of another kind: the entry node is still created for it, but it binds no target
    // and gets no function item.
    ZRN_Function* campaign = ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionAbsolved::kFunctionType);
    ASSERT_NE(campaign, nullptr);
    engine::RefPtr<ZRN_TrainerRoadNodeEntry> other(ZRN_TrainerRoadNodeEntry::create(campaign));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getTargetFunction(), nullptr);
    EXPECT_EQ(other->getFunctionItem(), nullptr);

    deliver(m_pRoad, roadInfo(0, 3002, 0, 0));
    engine::RefPtr<ZRN_TrainerRoadNodeEntry> entry(ZRN_TrainerRoadNodeEntry::create(m_pRoad));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getTargetFunction(), m_pRoad);
    ASSERT_NE(entry->getFunctionItem(), nullptr);
    EXPECT_EQ(currentRoadWindow(), nullptr);
    entry->onEntranceClicked(nullptr);
    EXPECT_NE(currentRoadWindow(), nullptr);
}
