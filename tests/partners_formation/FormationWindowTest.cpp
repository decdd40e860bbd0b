/*
 * Opens the formation's windows on the running scene and checks that what they show follows the
 * team, its equipment and the server's replies. Most tests log in, create a window through the
 * formation, act through a click handler, touches or a request, and then pump frames until the
 * labels or cards agree with the records. Windows are found again by searching the scene, so one
 * that has been dealt with is removed before the next of its type is looked for. The card paging
 * rule is tested alone, without login or window.
 */
#include "BodyReader.h"
#include "BodyWriter.h"
#include "FormationFixture.h"
#include "FormationMessages.h"
#include "PopUps.h"

#include "framework/windows/ZRN_RewardLayerShow.h"
#include "items/ZRN_ItemCollection.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemLayerExchangeEquip.h"
#include "items/ZRN_SuitEquipmentData.h"
#include "partners/ZRN_CardLayerDetail.h"
#include "partners/ZRN_CardLayerDetailNew.h"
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
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Formation = zrntest::FormationMessages;

namespace
{
TEST(FormationPage, ReleasedSwipeLandsOnTheNearestCard)
{
    // The offset divided by the card width is rounded to the nearest card: -480 / 300 is 1.6
    // cards, which gives page 3, and -420 / 300 is 1.4, which gives page 2. Offsets past either
    // end stay on the first or last page, so -1000 gives 3. A width of 0.5 or 0 is no usable
    // divisor and gives page 1.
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
    // The position is optional and passed by pointer; without it the window opens on the first
    // slot. The window joins the running scene so that pumped frames and node searches reach it. A
    // null result is handed on, so callers assert before using it.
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
        // Seats are indexed by stand index, not by position. The window was opened on position 4,
        // whose stand index is 3, so seat 3 carries the selection mark.
        ZRN_FormationNodeSelect* seat = window->getSeat(index);
        ASSERT_NE(seat, nullptr);
        EXPECT_EQ(seat->getEnable(), index <= 5) << int(index);
        EXPECT_EQ(seat->getNodeSelect()->isVisible(), index == 3) << int(index);
    }
    EXPECT_EQ(window->getSeat(1)->getPartnerTypeID(), 1001);
    // The scroll view holds one card for each partner in the team, not one for each seat.
    EXPECT_EQ(window->getCardView()->getContainer()->getChildrenCount(), 3u);
    const ZRN_PartnerData* shown = slot(4)->getPartnerData();
    // The number after the slash is the player's level, 23.
    EXPECT_EQ(text(window, "level"), std::to_string(shown->getLevel()) + "/23");
    EXPECT_EQ(text(window, "power"), std::to_string(shown->getFightPower()));

    // Seat 1 shows the first partner; a seat beyond the team with partners outside opens
    // nothing here.
    window->onPartnerIconClicked(window->getSeat(1));
    // The icon's handler is called directly, so the slot has already changed when it returns and
    // no frame needs to pass.
    EXPECT_EQ(window->getShownSlot(), slot(1));
    EXPECT_EQ(window->getLastVoiceType(), 1001);

    // Position 1 is empty after the move, so the slot has to be remembered before it.
    ZRN_TeamPartner* first = slot(1);
    sendAndWait([] { ZRN_FunctionFormation::send_partner_move_pos(1, 3); }, Formation::kMovePosReply);
    // The reply updates the formation first; the window gets two frames to follow.
    pumpFrames(2);
    EXPECT_EQ(window->getStandIndexByPos(3), 1);
    // The window stays with the slot object it showed, wherever that slot now stands.
    EXPECT_EQ(window->getShownSlot(), first);
    // Position 1 is empty now and still answers 1. An answer of 1 therefore does not prove that a
    // partner stands there.
    EXPECT_EQ(window->getStandIndexByPos(1), 1);
}

TEST_F(FormationWindow, SwipeSettlesOnAPage)
{
    login();
    ZRN_FormationLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    engine::ScrollView* cards = window->getCardView();
    const float width = cards->getViewSize().width;
    // Offsets are given in card widths, so the test holds for any view size. 1.6 widths round to
    // two cards, the third page, which is stand index 3 at position 4. The view then has to snap
    // to exactly two widths.
    cards->setContentOffset(engine::Vec2(-1.6f * width, 0));
    EXPECT_EQ(window->getShownSlot(), slot(4));
    EXPECT_FLOAT_EQ(cards->getContentOffset().x, -2.0f * width);
    // 1.4 widths round down to one card, the second page, even though the swipe comes from the
    // third.
    cards->setContentOffset(engine::Vec2(-1.4f * width, 0));
    EXPECT_EQ(window->getShownSlot(), slot(2));
}

TEST_F(FormationWindow, BondOfAnEquipmentKindNeedsEveryItemAndOfPartnersEveryKind)
{
    login();
    ZRN_FormationLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    // Lists have six entries, and 0 marks an unused one. A list of zeros asks for nothing.
    const uint16_t none[6] = {};
    const uint16_t worn[6] = {102, 104, 0, 0, 0, 0};
    const uint16_t notWorn[6] = {102, 105, 0, 0, 0, 0};
    const uint16_t team[6] = {1005, 1012, 0, 0, 0, 0};
    const uint16_t outside[6] = {1005, 1011, 0, 0, 0, 0};
    EXPECT_TRUE(window->isBondActive(2, none, 1001));
    EXPECT_TRUE(window->isBondActive(2, worn, 1001));
    // 102 is worn but 105 is not worn by this partner, and one missing item is enough. Slot 4
    // wears a 105, which does not count for another partner.
    EXPECT_FALSE(window->isBondActive(2, notWorn, 1001));
    // The same empty list is active for 1001 and inactive for 1011, which is not in the team, so
    // the partner itself must be a member first.
    EXPECT_FALSE(window->isBondActive(2, none, 1011));
    EXPECT_TRUE(window->isBondActive(1, team, 1001));
    EXPECT_FALSE(window->isBondActive(1, outside, 1001));
    // Kind 3 is active with the very list that kind 1 refuses, so the list does not decide it.
    EXPECT_TRUE(window->isBondActive(3, outside, 1001));
}

TEST_F(FormationWindow, GuestModeHidesTheEditingButtonsAndIgnoresOwnChanges)
{
    login();
    // The window is built by hand so that it can have a role level other than the player's. Level
    // and interface are set before initialised() runs, and the window joins the scene only once
    // that has succeeded.
    auto* window = new ZRN_FormationLayerMain();
    window->setRoleLevel(41);
    window->setFunctionInterface(formation());
    ASSERT_NE(ZRN_ResWindow::initialised(window), nullptr);
    director()->getRunningScene()->addChild(window);
    window->setGuestMode(true);
    // The array is indexed by position, so it has seven entries and entry 0 stays unused.
    ZRN_TeamPartner* slots[7] = {nullptr, nullptr, slot(2), nullptr, nullptr, nullptr, nullptr};
    window->setPartners(slots);
    EXPECT_EQ(window->getShownSlot(), slot(2));
    EXPECT_FALSE(findNode(window, "adjust")->isVisible());
    EXPECT_TRUE(findNode(window, "guest_close")->isVisible());
    EXPECT_EQ(window->getPartnerCount(), 1);
    // This changes the player's own team while the guest window is open. In the own team the
    // newcomer gets stand index 4.
    sendAndWait([] { ZRN_FunctionFormation::send_partner_standup(3, 880008); }, Formation::kStandUpReply);
    pumpFrames(2);
    // The guest window knows no partner at position 3, so it gives the answer for an empty
    // position, 1, and not the own team's 4.
    EXPECT_EQ(window->getStandIndexByPos(3), 1);
    EXPECT_EQ(window->getShownSlot(), slot(2));
}

TEST_F(FormationWindow, HomeScreenPowerFollowsTheFormation)
{
    login();
    ZRN_LayerHome* home = ZRN_LayerHome::create(nullptr);
    ASSERT_NE(home, nullptr);
    director()->getRunningScene()->addChild(home);
    // The label is compared without pumping a frame, so this call has to have filled it.
    home->onResetWnd();
    auto power = [&] { return text(home, "power"); };
    EXPECT_EQ(power(), std::to_string(formation()->getFightPower()));
    sendAndWait([] { ZRN_FunctionFormation::send_partner_standup(3, 880008); }, Formation::kStandUpReply);
    // Both sides are read again on each pass, because the formation's power can still change while
    // replies come in.
    ASSERT_TRUE(pumpUntil([&] { return power() == std::to_string(formation()->getFightPower()); }));
    // Without this, a label and a formation that both stood at 0 would pass the comparison.
    EXPECT_NE(power(), "0");
}

TEST_F(FormationWindow, ShownValuesFollowEquipmentPutOnExchangedTakenOffAndStrengthened)
{
    login();
    // These two replies are awaited by number further down: 10610 after taking an item off and
    // 10621 after strengthening one.
    replies.msgRegister(10610);
    replies.msgRegister(10621);
    uint8_t position = 2;
    ZRN_FormationLayerMain* window = open(&position);
    ASSERT_NE(window, nullptr);
    const uint64_t uid = 880002;
    // The records are the shared ones and change in place as replies arrive, so these pointers
    // keep giving current values.
    const ZRN_PartnerData* shown = slot(2)->getPartnerData();
    const ZRN_PartnerData* first = slot(1)->getPartnerData();
    ASSERT_EQ(shown->getUid(), uid);
    // The three labels are joined into one string, so a failure prints all of them together.
    auto values = [&] { return text(window, "atk") + " " + text(window, "hp") + " " + text(window, "power"); };
    // The expected text is built again on each pass. Comparing with a string made once would fail
    // if the record changed while the frames were pumped.
    auto drawn = [&] {
        return pumpUntil([&] {
            return values() == std::to_string(shown->getAttack()) + " " + std::to_string(shown->getMaxHp()) + " " +
                                   std::to_string(shown->getFightPower());
        });
    };
    ASSERT_TRUE(drawn()) << values();
    // Each step below is measured against a power read before it, so that a window which merely
    // repeats an unchanged record cannot pass.
    uint64_t power = shown->getFightPower();

    // "一键装备" puts four spares on: the partner grows and the window shows it.
    EXPECT_EQ(sendAndWait([&] { ZRN_FunctionFormation::send_partner_onekey_equip(uid); }, Formation::kOnekeyEquipReply), 0);
    EXPECT_GT(shown->getFightPower(), power);
    EXPECT_TRUE(drawn()) << values();

    // The first partner's piece changes hands: its former wearer weakens.
    auto* piece = static_cast<ZRN_ItemData*>(slot(1)->getWornItems()->objectAtIndex(0));
    // The equipment position is read now because the same position is used later to take the piece
    // off again.
    const uint8_t at = piece->getEquipPos();
    const uint64_t firstPower = first->getFightPower();
    // The arguments are the new wearer, the position, the piece and its present wearer. The last
    // one lets the piece move straight from one partner to the other.
    ZRN_ItemDataCenter::getInstance()->send_item_up_equip(uid, at, piece->getUid(), first->getUid());
    // The wait is on the item's wearer and not on a reply number, so the checks below start once
    // the record has really changed hands.
    ASSERT_TRUE(pumpUntil([&] { return piece->getTargetPartnerID() == uid; }));
    EXPECT_LT(first->getFightPower(), firstPower);
    EXPECT_TRUE(drawn()) << values();

    // Taking it off again lowers the partner.
    power = shown->getFightPower();
    // The server's answer is awaited before the power is compared, since sending the request alone
    // changes nothing yet.
    sendAndWait([&] { ZRN_ItemDataCenter::getInstance()->send_item_down_equip(uid, at); }, 10610);
    EXPECT_LT(shown->getFightPower(), power);
    EXPECT_TRUE(drawn()) << values();

    // Strengthening a worn piece raises it; the window redraws without a slot change.
    auto* worn = static_cast<ZRN_ItemData*>(slot(2)->getWornItems()->objectAtIndex(0));
    power = shown->getFightPower();
    sendAndWait([&] { ZRN_ItemDataCenter::getInstance()->send_item_reinforce(worn->getUid(), uid); }, 10621);
    // The slot keeps the same partner and the same pieces here; only the level of one piece has
    // risen.
    EXPECT_GT(shown->getFightPower(), power);
    EXPECT_TRUE(drawn()) << values();
}

TEST_F(FormationWindow, EntranceMarksAFreeSeatForAKindNotInTheTeam)
{
    login();
    EXPECT_TRUE(ZRN_FormationNodeEntrance::needsAttention(formation()));
    // Without a formation there is nothing to mark, so null answers false.
    EXPECT_FALSE(ZRN_FormationNodeEntrance::needsAttention(nullptr));

    // With nothing in the bag no piece is better: only the free seat can call.
    ZRN_ItemDataCenter::getInstance()->cleanAllItems();
    // The loop covers the empty positions too, where the slot is null and the answer must also be
    // false. This rules out equipment as the reason for the mark checked next.
    for (uint8_t position = 1; position <= ZRN_FunctionFormation::kPositions; ++position)
        ASSERT_FALSE(ZRN_FormationNodeEntrance::canWearBetter(slot(position))) << int(position);
    EXPECT_TRUE(ZRN_FormationNodeEntrance::needsAttention(formation())) << "two seats free, partners outside";

    // Every partner left is in the team: the free seats have nobody to take them.
    std::vector<uint16_t> team;
    // Kinds are collected, not uids, because a second partner of a kind already in the team cannot
    // take a free seat.
    for (uint8_t position = 1; position <= ZRN_FunctionFormation::kPositions; ++position)
        if (slot(position) && slot(position)->getPartnerData())
            team.push_back(slot(position)->getPartnerData()->getTypeId());
    ZRN_PartnerDataCenter* partners = ZRN_PartnerDataCenter::getInstance();
    // The uids are gathered first and removed afterwards. Removing a partner while walking the
    // partner array would change the array under the loop.
    std::vector<uint64_t> outside;
    for (ZRN_PartnerData* partner : partners->getPartnerArray())
        if (std::find(team.begin(), team.end(), partner->getTypeId()) == team.end())
            outside.push_back(partner->getUid());
    // If nobody were outside, the removal would do nothing and the final check would prove
    // nothing.
    ASSERT_FALSE(outside.empty());
    for (uint64_t uid : outside)
        partners->removePartnerByUID(uid);
    EXPECT_FALSE(ZRN_FormationNodeEntrance::needsAttention(formation()));
}
} // namespace

namespace
{
// Seats are found through their anchor nodes and cards are dragged with simulated touches, so the
// tests take the same path as a finger on the screen.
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

    // An anchor's position is relative to its parent, while touches use world coordinates, so it
    // is converted through the parent.
    static engine::Vec2 seatPoint(ZRN_FormationLayerAdjust* editor, uint8_t position)
    {
        engine::Node* anchor = editor->getAnchor(position);
        return anchor->getParent()->convertToWorldSpace(anchor->getPosition());
    }

    // The move goes through the midpoint, so the card sees a drag and not a jump, and the touch
    // ends where the last move was. With equal seats all the points coincide, which makes a drop
    // onto the card's own seat.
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
    // The card object is kept because the swap moves this card to another seat; afterwards it is
    // no longer found at seat 2.
    ZRN_FormationNodeAdjustPartner* second = editor->getCardAt(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getPartnerUid(), 880002u);
    EXPECT_EQ(editor->getCardAt(3), nullptr);

    EXPECT_TRUE(second->isTouched(seatPoint(editor, 2)));
    // Back onto its own seat: nothing is asked, the card glides back.
    drag(editor, 2, 2);
    // Frames pass before the requests are counted, so that one sent by mistake has time to show
    // up.
    pumpFrames(3);
    EXPECT_EQ(requestsOf(Formation::kMovePos), 0u);

    drag(editor, 2, 5);
    // The card takes its new position only when the server has confirmed, so this wait covers the
    // request and its reply.
    ASSERT_TRUE(pumpUntil([&] { return second->getPos() == 5; }));
    const auto sent = server.framesOf(Formation::kMovePos);
    // Exactly one request in total also confirms that the earlier drop on the own seat sent none.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, (zrntest::Bytes{2, 5}));
    EXPECT_EQ(editor->getCardAt(2), nullptr);
    EXPECT_EQ(slot(5)->getPartnerUid(), 880002u);
    const engine::Vec2 seat = seatPoint(editor, 5);
    // The position number changes before the card arrives, as it glides to the seat. The wait ends
    // when it is less than one unit away.
    ASSERT_TRUE(pumpUntil([&] { return second->getParent()->convertToWorldSpace(second->getPosition()).distance(seat) < 1.0f; }));
}
} // namespace

namespace
{
// The formation window's buttons that open other windows or ask the server for a whole-partner
// operation, against the stand-in server.
class FormationButtons : public FormationFixture
{
protected:
    // The windows are removed while the fixture is still set up, and only then does the fixture
    // tear itself down.
    void TearDown() override
    {
        director()->getRunningScene()->removeAllChildren();
        FormationFixture::TearDown();
    }

    ZRN_FormationLayerMain* open()
    {
        auto* window = static_cast<ZRN_FormationLayerMain*>(formation()->createMainWindow(nullptr));
        if (window)
            director()->getRunningScene()->addChild(window);
        return window;
    }

    // Searches the whole scene by type and gives null when no such window is open. The tests use
    // that null to prove that a click opened nothing.
    template <class T>
    T* onScene()
    {
        return findOfType<T>(director()->getRunningScene());
    }

    static std::string text(engine::Node* root, const char* name)
    {
        auto* label = dynamic_cast<engine::Label*>(findNode(root, name));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(FormationButtons, TheCardOpensTheTeamInStandOrderAndTheTwoPanelButtonsTheShownPartner)
{
    login();
    ZRN_FormationLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    // The argument is a stand index counted from 1. The detail window counts from 0, so partner 2
    // is expected as index 1 below.
    window->setShowPartner(2);
    window->onCardClicked(nullptr);
    ZRN_CardLayerDetailNew* team = onScene<ZRN_CardLayerDetailNew>();
    ASSERT_NE(team, nullptr);
    ASSERT_EQ(team->getGroup().size(), 3u);
    // The group follows stand order: entry 0 is stand index 1. Position 3 is empty, so going by
    // position would not give the same group.
    for (uint8_t standIndex = 1; standIndex <= 3; ++standIndex)
        EXPECT_EQ(team->getGroup().at(standIndex - 1u), formation()->getTeamMemberByStandIndex(standIndex)->getPartnerData());
    EXPECT_EQ(team->getCurrentIndex(), 1);
    team->removeFromParent();

    // Each panel button scrolls its own panel into view.
    std::vector<float> offsets;
    // The two handlers run in this order, and an empty offsets list marks the first round, which
    // expects the basic panel. The second round expects the other one.
    for (auto press : {&ZRN_FormationLayerMain::onCardBasicClicked, &ZRN_FormationLayerMain::onCardTeamSkillClicked})
    {
        (window->*press)(nullptr);
        ZRN_CardLayerDetailNew* detail = onScene<ZRN_CardLayerDetailNew>();
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->getPartnerData(), window->getShownSlot()->getPartnerData());
        // A second detail window is scrolled to the expected panel and serves as the reference, so
        // no offset is written into the test. It is never added to the scene, so the search above
        // cannot find it, and the RefPtr holds it.
        engine::RefPtr<ZRN_CardLayerDetailNew> expected(ZRN_CardLayerDetail::createByPartnerData(detail->getPartnerData()));
        expected->showType(offsets.empty() ? ZRN_CardLayerDetailNew::kDetailBasic : ZRN_CardLayerDetailNew::kDetailJiban);
        EXPECT_EQ(detail->getScrollView()->getContentOffset().y, expected->getScrollView()->getContentOffset().y);
        offsets.push_back(detail->getScrollView()->getContentOffset().y);
        detail->removeFromParent();
    }
    // If both panels had the same offset, the comparisons above would pass even for the wrong
    // panel.
    EXPECT_NE(offsets[0], offsets[1]);

    // A guest view opens none of them.
    window->setGuestMode(true);
    window->onCardClicked(nullptr);
    window->onCardBasicClicked(nullptr);
    EXPECT_EQ(onScene<ZRN_CardLayerDetailNew>(), nullptr);
}

TEST_F(FormationButtons, AnEmptyPositionOffersItsFirstFreePieceInTheExchangeWindow)
{
    login();
    ZRN_FormationLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->getShownSlot(), slot(1));
    ZRN_ItemDataCenter* items = ZRN_ItemDataCenter::getInstance();
    // Slot 1 wears positions 1 and 3; the first empty position with a free piece of its type.
    uint8_t position = 0;
    ZRN_ItemData* free = nullptr;
    // The outer loop stops at the first position with a find. The inner loop runs on, but the
    // check of free keeps the first piece and ignores later ones. A wearer of 0 means nobody wears
    // the piece.
    for (uint8_t p = 1; p <= 6 && !free; ++p)
        if (!slot(1)->getEquipDataByPos(p))
            if (const engine::RefArray* pieces = items->getEquipArrayByType(ZRN_ItemDataCenter::getTypeByEquipPos(p)))
                for (engine::Ref* object : *pieces)
                    if (auto* item = static_cast<ZRN_ItemData*>(object); !free && item->getTargetPartnerID() == 0)
                    {
                        free = item;
                        position = p;
                    }
    ASSERT_NE(free, nullptr);

    // A worn position must not open the exchange window, so the search has to come back empty
    // before the free position is tried.
    window->goSelectEquip(1);
    EXPECT_EQ(onScene<ZRN_ItemLayerExchangeEquip>(), nullptr) << "position 1 is worn";
    window->goSelectEquip(position);
    ZRN_ItemLayerExchangeEquip* exchange = onScene<ZRN_ItemLayerExchangeEquip>();
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->m_nEquipPos, position);
    EXPECT_EQ(exchange->m_nTargetPartnerUid, 880001u);
    exchange->removeFromParent();

    // With all items of that type gone, the same position has nothing to offer. A text appears
    // instead of the window.
    items->cleanItemsByType(ZRN_ItemDataCenter::getTypeByEquipPos(position));
    window->goSelectEquip(position);
    EXPECT_EQ(onScene<ZRN_ItemLayerExchangeEquip>(), nullptr);
    EXPECT_EQ(PopUps::floatingMessages().back(), "无可穿戴装备");
}

TEST_F(FormationButtons, OneKeyStrengthenShowsEachRaisedPieceTheLastFirst)
{
    login();
    // A leftover function id is set before the window opens, so that the check below shows the
    // opening clears it.
    ZRN_ItemCollection::getInstance()->setfunctionID(104);
    ZRN_FormationLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ZRN_ItemCollection::getInstance()->getfunctionID(), 0) << "the where-to-obtain trip is over";
    ASSERT_EQ(window->getShownSlot(), slot(1));
    window->onOnekeyStrengthed(nullptr);
    // The loading sign is up from the click until the reply has been handled, and it must be gone
    // once the result layer appears.
    EXPECT_TRUE(PopUps::hasLoading());
    const auto request = server.waitForFrame(10650, kDeadline);
    ASSERT_TRUE(request);
    // The body starts with the uid of the partner shown, here the one in slot 1.
    EXPECT_EQ(zrntest::BodyReader(request->body).u64(), 880001u);
    ASSERT_TRUE(pumpUntil([&] { return findOfType<ZRN_RewardLayerShow>(window) != nullptr; }));
    EXPECT_FALSE(PopUps::hasLoading());
    ZRN_RewardLayerShow* show = findOfType<ZRN_RewardLayerShow>(window);
    // The window supplies the rows of the result layer's table itself, so it can be asked
    // directly, without a table.
    ASSERT_EQ(window->numberOfCellsInTableView(nullptr), 2) << "both worn pieces were raised";
    EXPECT_EQ(text(show, "title"), "一键强化");
    // 990001 (level 12) came first on the wire, 990002 (level 8) last: it fills the first row.
    engine::TableViewCell* first = window->tableCellAtIndex(show->getTableView(), 0);
    EXPECT_EQ(text(first, "last"), "8");
    // The row shows the level before strengthening, while the item record already has the higher
    // one.
    EXPECT_GT(ZRN_ItemDataCenter::getInstance()->queryItemByUid(990002)->getLevel(), 8);

    // Refusals are texts.
    deliver(window, 10651, zrntest::BodyWriter().u8(3).bytes());
    // A refusal is delivered directly to the window as a finished reply, so the sample data need
    // not be brought into that state. Code 3 stands alone; code 1 below is followed by a count of
    // 0.
    EXPECT_EQ(PopUps::floatingMessages().back(), "暂无可强化装备");
    deliver(window, 10651, zrntest::BodyWriter().u8(1).u16(0).bytes());
    EXPECT_EQ(PopUps::floatingMessages().back(), "金币不足");
}

TEST_F(FormationButtons, SuitBonusesNeedTheirPartCountOnTheSlot)
{
    login();
    // Suits are looked up in this table, so it has to be loaded before the first check.
    ASSERT_TRUE(ZRN_SuitEquipmentData::getInstance()->load());
    ZRN_ItemDataCenter* items = ZRN_ItemDataCenter::getInstance();
    // Suit 1 (parts 102, 104, 107) gives its first bonus at two parts. Slot 1 wears 102 and
    // 104; slot 4 wears 105, of no suit; 990014 is a free 107.
    ZRN_ItemData* free107 = items->queryItemByUid(990014);
    // A null item also answers false, so without this check the negative cases using it could pass
    // for the wrong reason.
    ASSERT_NE(free107, nullptr);
    // The item only names the suit; the parts are counted on the slot. The free 107 is active with
    // slot 1, which wears two parts, though nobody wears the 107 itself. With slot 4 the count is
    // 0 and the answer is false.
    const struct
    {
        const char* what;
        const ZRN_ItemData* item;
        const ZRN_TeamPartner* team;
        bool active;
    } cases[] = {
        {"two parts worn", slot(1)->getEquipDataByPos(1), slot(1), true},
        {"any part of the suit asks the slot", free107, slot(1), true},
        {"no part on the slot", free107, slot(4), false},
        {"a piece of no suit", slot(4)->getEquipDataByPos(4), slot(4), false},
        {"no item", nullptr, slot(1), false},
        {"no slot", free107, nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZRN_FunctionFormation::checkSuitActivate(c.item, c.team), c.active) << c.what;
    // The argument is an equipment position. Position 3 holds the 104, so only the 102 at position
    // 1 is left, one part short of the two needed.
    slot(1)->equipDownItem(3);
    EXPECT_FALSE(ZRN_FunctionFormation::checkSuitActivate(slot(1)->getEquipDataByPos(1), slot(1))) << "one part left";
}
} // namespace
