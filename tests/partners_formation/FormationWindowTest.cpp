#include "FormationFixture.h"
#include "FormationMessages.h"

#include "items/ZRN_ItemDataCenter.h"
#include "partners/ZRN_FormationLayerAdjust.h"
#include "partners/ZRN_FormationLayerMain.h"
#include "partners/ZRN_FormationNodeAdjustPartner.h"
#include "partners/ZRN_FormationNodeEntrance.h"
#include "partners/ZRN_FormationNodeSelect.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_TeamPartner.h"
#include "player/ZRN_LayerHome.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Formation = zrntest::FormationMessages;

namespace
{
TEST(FormationPage, ReleasedSwipeLandsOnTheNearestCard)
{
    const struct
    {
        float offset, width;
        uint8_t page;
    } cases[] = {
        {10.0f, 300.0f, 1},   {0.0f, 300.0f, 1},     {-480.0f, 300.0f, 3}, {-420.0f, 300.0f, 2},
        {-1000.0f, 300.0f, 3}, {-300.0f, 300.0f, 2}, {-200.0f, 0.5f, 1},   {-200.0f, 0.0f, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZRN_FormationLayerMain::pageOfOffset(c.offset, c.width, 900.0f, 3), c.page)
            << c.offset << " / " << c.width;
}

class FormationWindow : public FormationFixture
{
protected:
    ZRN_FormationLayerMain* open(uint8_t* position = nullptr)
    {
        auto* window = static_cast<ZRN_FormationLayerMain*>(formation()->createMainWindow(position));
        if (window)
            director()->getRunningScene()->addChild(window);
        return window;
    }

    static std::string text(engine::Node* root, const char* name)
    {
        auto* label = dynamic_cast<engine::Label*>(findNode(root, name));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(FormationWindow, ShowsTheSlotItWasOpenedOnAndFollowsASwap)
{
    login();
    uint8_t position = 4;
    ZRN_FormationLayerMain* window = open(&position);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getShownSlot(), slot(4));
    EXPECT_EQ(window->getRoleLevel(), 23);
    // Seats: three partners; five seats open at level 23, the sixth locked.
    for (uint8_t index = 1; index <= 6; ++index)
    {
        ZRN_FormationNodeSelect* seat = window->getSeat(index);
        ASSERT_NE(seat, nullptr);
        EXPECT_EQ(seat->getEnable(), index <= 5) << int(index);
        EXPECT_EQ(seat->getNodeSelect()->isVisible(), index == 3) << int(index);
    }
    EXPECT_EQ(window->getSeat(1)->getPartnerTypeID(), 1001);
    EXPECT_EQ(window->getCardView()->getContainer()->getChildrenCount(), 3u);
    const ZRN_PartnerData* shown = slot(4)->getPartnerData();
    EXPECT_EQ(text(window, "level"), std::to_string(shown->getLevel()) + "/23");
    EXPECT_EQ(text(window, "power"), std::to_string(shown->getFightPower()));

    // Seat 1 shows the first partner; a seat beyond the team with partners outside opens
    // nothing here.
    window->onPartnerIconClicked(window->getSeat(1));
    EXPECT_EQ(window->getShownSlot(), slot(1));
    EXPECT_EQ(window->getLastVoiceType(), 1001);

    ZRN_TeamPartner* first = slot(1);
    sendAndWait([] { ZRN_FunctionFormation::send_partner_move_pos(1, 3); }, Formation::kMovePosReply);
    pumpFrames(2);
    EXPECT_EQ(window->getStandIndexByPos(3), 1);
    EXPECT_EQ(window->getShownSlot(), first);
    EXPECT_EQ(window->getStandIndexByPos(1), 1);
}

TEST_F(FormationWindow, SwipeSettlesOnAPage)
{
    login();
    ZRN_FormationLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    engine::ScrollView* cards = window->getCardView();
    const float width = cards->getViewSize().width;
    cards->setContentOffset(engine::Vec2(-1.6f * width, 0));
    EXPECT_EQ(window->getShownSlot(), slot(4));
    EXPECT_FLOAT_EQ(cards->getContentOffset().x, -2.0f * width);
    cards->setContentOffset(engine::Vec2(-1.4f * width, 0));
    EXPECT_EQ(window->getShownSlot(), slot(2));
}

TEST_F(FormationWindow, BondOfAnEquipmentKindNeedsEveryItemAndOfPartnersEveryKind)
{
    login();
    ZRN_FormationLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    const uint16_t none[6] = {};
    const uint16_t worn[6] = {102, 104, 0, 0, 0, 0};
    const uint16_t notWorn[6] = {102, 105, 0, 0, 0, 0};
    const uint16_t team[6] = {1005, 1012, 0, 0, 0, 0};
    const uint16_t outside[6] = {1005, 1011, 0, 0, 0, 0};
    EXPECT_TRUE(window->isBondActive(2, none, 1001));
    EXPECT_TRUE(window->isBondActive(2, worn, 1001));
    EXPECT_FALSE(window->isBondActive(2, notWorn, 1001));
    EXPECT_FALSE(window->isBondActive(2, none, 1011));
    EXPECT_TRUE(window->isBondActive(1, team, 1001));
    EXPECT_FALSE(window->isBondActive(1, outside, 1001));
    EXPECT_TRUE(window->isBondActive(3, outside, 1001));
}

TEST_F(FormationWindow, GuestModeHidesTheEditingButtonsAndIgnoresOwnChanges)
{
    login();
    auto* window = new ZRN_FormationLayerMain();
    window->setRoleLevel(41);
    window->setFunctionInterface(formation());
    ASSERT_NE(ZRN_ResWindow::initialised(window), nullptr);
    director()->getRunningScene()->addChild(window);
    window->setGuestMode(true);
    ZRN_TeamPartner* slots[7] = {nullptr, nullptr, slot(2), nullptr, nullptr, nullptr, nullptr};
    window->setPartners(slots);
    EXPECT_EQ(window->getShownSlot(), slot(2));
    EXPECT_FALSE(findNode(window, "adjust")->isVisible());
    EXPECT_TRUE(findNode(window, "guest_close")->isVisible());
    EXPECT_EQ(window->getPartnerCount(), 1);
    sendAndWait([] { ZRN_FunctionFormation::send_partner_standup(3, 880008); }, Formation::kStandUpReply);
    pumpFrames(2);
    EXPECT_EQ(window->getStandIndexByPos(3), 1);
    EXPECT_EQ(window->getShownSlot(), slot(2));
}

TEST_F(FormationWindow, HomeScreenPowerFollowsTheFormation)
{
    login();
    ZRN_LayerHome* home = ZRN_LayerHome::create(nullptr);
    ASSERT_NE(home, nullptr);
    director()->getRunningScene()->addChild(home);
    home->onResetWnd();
    auto power = [&] { return text(home, "power"); };
    EXPECT_EQ(power(), std::to_string(formation()->getFightPower()));
    sendAndWait([] { ZRN_FunctionFormation::send_partner_standup(3, 880008); }, Formation::kStandUpReply);
    ASSERT_TRUE(pumpUntil([&] { return power() == std::to_string(formation()->getFightPower()); }));
    EXPECT_NE(power(), "0");
}

TEST_F(FormationWindow, EntranceMarksAFreeSeatForAKindNotInTheTeam)
{
    login();
    EXPECT_TRUE(ZRN_FormationNodeEntrance::needsAttention(formation()));
    EXPECT_FALSE(ZRN_FormationNodeEntrance::needsAttention(nullptr));

    // With nothing in the bag no piece is better: only the free seat can call.
    ZRN_ItemDataCenter::getInstance()->cleanAllItems();
    for (uint8_t position = 1; position <= ZRN_FunctionFormation::kPositions; ++position)
        ASSERT_FALSE(ZRN_FormationNodeEntrance::canWearBetter(slot(position))) << int(position);
    EXPECT_TRUE(ZRN_FormationNodeEntrance::needsAttention(formation())) << "two seats free, partners outside";

    // Every partner left is in the team: the free seats have nobody to take them.
    std::vector<uint16_t> team;
    for (uint8_t position = 1; position <= ZRN_FunctionFormation::kPositions; ++position)
        if (slot(position) && slot(position)->getPartnerData())
            team.push_back(slot(position)->getPartnerData()->getTypeId());
    ZRN_PartnerDataCenter* partners = ZRN_PartnerDataCenter::getInstance();
    std::vector<uint64_t> outside;
    for (ZRN_PartnerData* partner : partners->getPartnerArray())
        if (std::find(team.begin(), team.end(), partner->getTypeId()) == team.end())
            outside.push_back(partner->getUid());
    ASSERT_FALSE(outside.empty());
    for (uint64_t uid : outside)
        partners->removePartnerByUID(uid);
    EXPECT_FALSE(ZRN_FormationNodeEntrance::needsAttention(formation()));
}
} // namespace

namespace
{
class PositionEditor : public FormationFixture
{
protected:
    ZRN_FormationLayerAdjust* open()
    {
        auto* editor = static_cast<ZRN_FormationLayerAdjust*>(formation()->createTeamSetting(nullptr));
        if (editor)
            director()->getRunningScene()->addChild(editor);
        return editor;
    }

    static engine::Vec2 seatPoint(ZRN_FormationLayerAdjust* editor, uint8_t position)
    {
        engine::Node* anchor = editor->getAnchor(position);
        return anchor->getParent()->convertToWorldSpace(anchor->getPosition());
    }

    void drag(ZRN_FormationLayerAdjust* editor, uint8_t from, uint8_t to)
    {
        const engine::Vec2 start = seatPoint(editor, from);
        const engine::Vec2 end = seatPoint(editor, to);
        touchBegan(start);
        touchMoved((start + end) * 0.5f);
        touchMoved(end);
        touchEnded(end);
    }
};

TEST_F(PositionEditor, DropOnAnotherSeatSwapsWhenTheServerConfirms)
{
    login();
    ZRN_FormationLayerAdjust* editor = open();
    ASSERT_NE(editor, nullptr);
    ZRN_FormationNodeAdjustPartner* second = editor->getCardAt(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getPartnerUid(), 880002u);
    EXPECT_EQ(editor->getCardAt(3), nullptr);

    EXPECT_TRUE(second->isTouched(seatPoint(editor, 2)));
    // Back onto its own seat: nothing is asked, the card glides back.
    drag(editor, 2, 2);
    pumpFrames(3);
    EXPECT_EQ(requestsOf(Formation::kMovePos), 0u);

    drag(editor, 2, 5);
    ASSERT_TRUE(pumpUntil([&] { return second->getPos() == 5; }));
    const auto sent = server.framesOf(Formation::kMovePos);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, (zrntest::Bytes{2, 5}));
    EXPECT_EQ(editor->getCardAt(2), nullptr);
    EXPECT_EQ(slot(5)->getPartnerUid(), 880002u);
    const engine::Vec2 seat = seatPoint(editor, 5);
    ASSERT_TRUE(pumpUntil([&] { return second->getParent()->convertToWorldSpace(second->getPosition()).distance(seat) < 1.0f; }));
}
} // namespace
