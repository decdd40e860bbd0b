/*
 * Tests the window that compares the two teams of a fight, and the view of one side's team that
 * opens from it. The open helper fills a window with an attacker, a defender and their partner
 * rows, and the tests then read labels and table cells by name. A click on a row sends a request
 * for that side's team and remembers the partner type. The reply, built here by teamView and
 * handed straight to the window, makes it add a formation layer in guest mode as its own child.
 */
#include "FormationFixture.h"
#include "FormationMessages.h"

#include "BodyWriter.h"
#include "battle/ZRN_FightRole.h"
#include "battle/ZRN_PartnerDetail.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "partners/ZRN_FormationLayerMain.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "partners/ZRN_TeamLayerCompare.h"
#include "partners/ZRN_TeamNodeCompare.h"
#include "partners/ZRN_TeamPartner.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

#include <gtest/gtest.h>

#include <array>

using zrntest::BodyWriter;

namespace
{
class TeamCompare : public FormationFixture
{
protected:
    // The RefPtr adopts the reference that new created, so the caller owns the row without a
    // further retain.
    static engine::RefPtr<ZRN_PartnerDetail> detail(uint16_t typeId, uint16_t level, uint16_t rank)
    {
        auto row = engine::RefPtr<ZRN_PartnerDetail>::adopt(new ZRN_PartnerDetail());
        row->setTypeID(typeId);
        row->setLevel(level);
        row->setRank(rank);
        return row;
    }

    static void role(ZRN_FightRole& side, uint64_t id, const char* name, uint16_t level, uint32_t power)
    {
        side.setRoleID(id);
        side.setName(name);
        side.setLevel(level);
        side.setFightPower(power);
    }

    ZRN_TeamLayerCompare* open()
    {
        ZRN_TeamLayerCompare* window = ZRN_TeamLayerCompare::create();
        if (!window)
            return nullptr;
        director()->getRunningScene()->addChild(window);
        ZRN_FightRole atk, def;
        // The attacker's id is deliberately wider than 32 bits. The click test relies on this to
        // show that the request carries just the low half, 700001.
        role(atk, 0x100000000ull + 700001, "攻方", 30, 12345);
        role(def, 700002, "守方", 28, 9999);
        window->setDetail(atk, def);
        engine::RefVector<ZRN_PartnerDetail> defenders, attackers;
        // The temporary RefPtr gives up its reference at the end of the statement, so from then on
        // the row lives by the vector's own reference.
        defenders.pushBack(detail(1005, 35, 2).get());
        // Type 4321 has no template; the row tests the empty display.
        defenders.pushBack(detail(4321, 9, 0).get());
        attackers.pushBack(detail(1001, 23, 3).get());
        window->setDefPartners(defenders);
        window->setAtkPartners(attackers);
        window->setRecordDetail(true);
        window->reload();
        return window;
    }

    // The node sits in its table cell under tag 0. A missing table, cell or node comes back as
    // null, so the caller can assert on it.
    static ZRN_TeamNodeCompare* row(engine::TableView* table, ssize_t index)
    {
        engine::TableViewCell* cell = table ? table->cellAtIndex(index) : nullptr;
        return cell ? dynamic_cast<ZRN_TeamNodeCompare*>(cell->getChildByTag(0)) : nullptr;
    }

    static std::string text(engine::Node* node, const char* name)
    {
        auto* label = dynamic_cast<engine::Label*>(findNode(node, name));
        return label ? label->getString() : "<none>";
    }

    // One slot record of another player's team: position, stand index, a partner of that type.
    static void foreignSlot(BodyWriter& body, uint8_t position, uint8_t standIndex, uint16_t typeId, uint64_t uid)
    {
        // The order and width of the fields are the wire format, so a changed width shifts
        // whatever follows it. One record takes 64 bytes: 14 for the slot, 40 for the partner and
        // 10 for the tail.
        body.u8(position).u8(standIndex).u64(0).u16(0).u16(0);
        body.u64(uid).u16(typeId).u16(1).u16(20).u16(0).u32(500).u32(9000).u64(4000).u64(0);
        body.u32(0).u32(0);
        body.u16(0);
    }

    // Each entry of slots holds position, stand index and type id, in that order. The first two
    // are narrowed to a byte on the wire, so they must stay below 256.
    static zrntest::GameFrame teamView(uint16_t roleLevel, const std::vector<std::array<uint16_t, 3>>& slots)
    {
        BodyWriter body;
        body.u32(700002).str("守方").u16(roleLevel).u64(0).u16(static_cast<uint16_t>(slots.size()));
        // Uids count up so that no two slots of a message hold the same partner.
        uint64_t uid = 660001;
        for (const auto& s : slots)
            foreignSlot(body, static_cast<uint8_t>(s[0]), static_cast<uint8_t>(s[1]), s[2], uid++);
        return body.frame(10443);
    }

    // Searches direct children and returns the first match, so a test that opens a second guest
    // layer has to remove the first one before it looks again.
    static ZRN_FormationLayerMain* guestOn(engine::Node* parent)
    {
        for (engine::Node* child : parent->getChildren())
            if (auto* window = dynamic_cast<ZRN_FormationLayerMain*>(child))
                return window;
        return nullptr;
    }
};

TEST_F(TeamCompare, ShowsBothSidesAndWhoWon)
{
    login();
    ZRN_TeamLayerCompare* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(text(window, "left_name"), "攻方");
    EXPECT_EQ(text(window, "left_power"), "12345");
    EXPECT_EQ(text(window, "left_level"), "30");
    EXPECT_EQ(text(window, "right_name"), "守方");
    EXPECT_TRUE(findNode(window, "atk_win")->isVisible());
    EXPECT_FALSE(findNode(window, "atk_lose")->isVisible());
    // Takes effect without another reload: the win and lose marks change places at once.
    window->setRecordDetail(false);
    EXPECT_FALSE(findNode(window, "atk_win")->isVisible());
    EXPECT_TRUE(findNode(window, "atk_lose")->isVisible());

    ASSERT_EQ(window->getDefTable()->getDataSource()->numberOfCellsInTableView(window->getDefTable()), 2);
    // As every list: row 0 is drawn at the bottom.
    for (engine::TableView* table : {window->getAtkTable(), window->getDefTable()})
        EXPECT_EQ(table->getVerticalFillOrder(), engine::TableView::VerticalFillOrder::BottomUp);
    ZRN_TeamNodeCompare* first = row(window->getDefTable(), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text(first, "level"), "等级:35");
    EXPECT_EQ(text(first, "name"), ZRN_PartnerData::getName(ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(1005), 2));
    EXPECT_NE(findNode(first, "icon")->getChildren().size(), 0u);
    // A type without template: an empty row that still answers with its id.
    ZRN_TeamNodeCompare* unknown = row(window->getDefTable(), 1);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(text(unknown, "level"), "");
    EXPECT_EQ(unknown->getTypeId(), 4321);
}

TEST_F(TeamCompare, APartnerClickOpensThatSidesTeamAtItsSlot)
{
    login();
    ZRN_TeamLayerCompare* window = open();
    ASSERT_NE(window, nullptr);
    // The request is sent from the row's handler, and the type of that row, 1001, is kept in the
    // window until the reply arrives to choose the slot to show.
    row(window->getAtkTable(), 0)->onDetailClicked(nullptr);
    auto sent = server.waitForFrame(10442, kDeadline);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->body, BodyWriter().u32(700001).u16(0).bytes()) << "the low 32 bits of the attacker's id";
    EXPECT_EQ(window->getShowPartner(), 1001);

    // Position 9 is dropped; the slot with type 1001 stands second.
    deliver(window, teamView(20, {{1, 1, 1005}, {4, 2, 1001}, {9, 3, 1007}}));
    ZRN_FormationLayerMain* guest = guestOn(window);
    ASSERT_NE(guest, nullptr);
    EXPECT_TRUE(guest->getGuestMode());
    // The level comes from the reply, not from the attacker's 30 that the window was opened with.
    EXPECT_EQ(guest->getRoleLevel(), 20);
    // Three slots were sent, but position 9 is not taken over, which leaves two.
    EXPECT_EQ(guest->getPartnerCount(), 2);
    ASSERT_NE(guest->getShownSlot(), nullptr);
    EXPECT_EQ(guest->getShownSlot()->getPos(), 4);
    guest->removeFromParent();

    // A team without that type shows its first stand index.
    deliver(window, teamView(20, {{3, 1, 1005}, {5, 2, 1007}}));
    // No new click was made, so the window still looks for type 1001. Neither slot has it, and
    // stand index 1, at position 3, is shown instead.
    guest = guestOn(window);
    ASSERT_NE(guest, nullptr);
    ASSERT_NE(guest->getShownSlot(), nullptr);
    EXPECT_EQ(guest->getShownSlot()->getPos(), 3);
}

TEST_F(TeamCompare, CloseCallbackDecidesAboutTheWindow)
{
    login();
    ZRN_TeamLayerCompare* window = open();
    ASSERT_NE(window, nullptr);
    int calls = 0;
    window->setCloseCallBack([&calls](ZRN_TeamLayerCompare*) { ++calls; });
    window->onCloseClick(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(calls, 1);
    // With a callback set, the window leaves its own removal to that callback, which here just
    // counts, so it stays in the scene.
    EXPECT_NE(window->getParent(), nullptr);
    window->setCloseCallBack(nullptr);
    // The scene's reference goes away when the window removes itself. This one keeps the object
    // alive so that its parent can still be read afterwards.
    const engine::RefPtr<ZRN_TeamLayerCompare> kept = window;
    window->onCloseClick(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(kept->getParent(), nullptr);
}

TEST_F(TeamCompare, AShortTeamViewShowsNothing)
{
    login();
    ZRN_TeamLayerCompare* window = open();
    ASSERT_NE(window, nullptr);
    // The body ends after the role id, before name, level and slot count, so the read fails and no
    // guest layer may appear.
    deliver(window, 10443, BodyWriter().u32(1).bytes());
    EXPECT_EQ(guestOn(window), nullptr);
}
} // namespace
