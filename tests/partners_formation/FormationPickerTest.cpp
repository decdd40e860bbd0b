/*
 * Tests the windows that choose a partner or a piece of equipment for the formation. The formation
 * controller creates each picker, the test makes a choice through a row's button or the picker's
 * own handler, and the request the server received is compared byte by byte. A picker closes once
 * the reply is in, so tests hold a reference to it while they pump frames. Refusals show up as
 * message windows in the running scene.
 */
#include "FormationFixture.h"
#include "FormationMessages.h"

#include "framework/windows/ZRN_ShowMessageWindow.h"
#include "partners/ZRN_FormationLayerAdjust.h"
#include "partners/ZRN_FormationLayerMain.h"
#include "partners/ZRN_FormationLayerSelectItem.h"
#include "partners/ZRN_FormationLayerSelectPartner.h"
#include "partners/ZRN_ItemDataSource.h"
#include "items/ZRN_EquipDataSource.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_NodeItemUnit.h"
#include "base/RefArray.h"
#include "items/ZRN_ItemData.h"
#include "BodyWriter.h"
#include "partners/ZRN_FormationPartnerDataSource.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerLayerMain.h"
#include "partners/ZRN_PartnerNodeMain.h"
#include "partners/ZRN_TeamPartner.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/MenuItemImage.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Formation = zrntest::FormationMessages;

namespace
{
// Opens partner pickers and works their rows as a user would, for the tests of the picker itself
// and of the windows that open it.
class FormationPicker : public FormationFixture
{
protected:
    // Opens a picker for a position and puts it into the running scene, which then holds it. Gives
    // null if the controller returns no window of this type.
    ZRN_FormationLayerSelectPartner* picker(uint8_t position)
    {
        auto* window = dynamic_cast<ZRN_FormationLayerSelectPartner*>(formation()->createSelectPartnerWindow(&position));
        if (window)
            director()->getRunningScene()->addChild(window);
        return window;
    }

    static engine::Scene* scene() { return engine::Director::getInstance()->getRunningScene(); }

    // Looks at direct children only and returns the first of the type, so a window nested deeper
    // is not found.
    template <class W> static W* childOf(engine::Node* parent)
    {
        for (engine::Node* child : parent->getChildren())
            if (auto* found = dynamic_cast<W*>(child))
                return found;
        return nullptr;
    }

    // Collects the texts of all message windows in the scene, in child order. Comparing the whole
    // list also catches a message shown twice.
    static std::vector<std::string> messages()
    {
        std::vector<std::string> out;
        for (engine::Node* child : scene()->getChildren())
            if (auto* message = dynamic_cast<ZRN_ShowMessageWindow*>(child))
                out.push_back(message->getTextLabel() ? message->getTextLabel()->getString() : "");
        return out;
    }

    // The stand-up button of the list's row at that index.
    static void pressStandUp(ZRN_FormationLayerSelectPartner* window, ssize_t index)
    {
        // The assertions here leave only this helper, not the calling test. The row must also be
        // one the table currently shows, or there is no cell to press.
        engine::TableView* table = window->getLayerMain()->getTableView();
        ASSERT_NE(table, nullptr);
        engine::TableViewCell* cell = table->cellAtIndex(index);
        ASSERT_NE(cell, nullptr) << index;
        auto* button = dynamic_cast<engine::ControlButton*>(findNode(cell, "btn_stand_up"));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        button->sendActionsForControlEvents(engine::ControlEvent::TouchUpInside);
    }

    static void putEveryoneInTeam()
    {
        // Changes the client's partner data alone; the server is not told. It is a quick way to
        // leave nobody free to choose.
        for (ZRN_PartnerData* partner : ZRN_PartnerDataCenter::getInstance()->getPartnerArray())
            partner->setIsInTeam(true, false);
    }
};

TEST_F(FormationPicker, ListsThePartnersOutsideTheTeamTheStrongestOnTop)
{
    login();
    ZRN_FormationLayerSelectPartner* window = picker(3);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getSourcePos(), 3);
    ZRN_FormationPartnerDataSource* source = window->getDataSource();
    ASSERT_EQ(source->getCountOutOfTeam(), 5);
    const auto& rows = source->getPartners();
    for (ZRN_PartnerData* partner : rows)
        EXPECT_FALSE(partner->getIsInTeam()) << partner->getUid();
    // Weights must rise strictly from row to row, so the strongest partner has the highest index.
    // The next test relies on this when it presses the last row.
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(rows.at(i - 1)->getWeightValue(), rows.at(i)->getWeightValue()) << i;
    EXPECT_EQ(window->getLayerMain()->getLabelCount()->getString(), "数量:5");
    EXPECT_TRUE(ZRN_FunctionFormation::haveFriendOutOfTeam());

    putEveryoneInTeam();
    // A fresh source is used because the window's own was filled while five partners were still
    // free.
    ZRN_FormationPartnerDataSource empty;
    empty.refresh();
    EXPECT_EQ(empty.getCountOutOfTeam(), 0);
    EXPECT_FALSE(ZRN_FunctionFormation::haveFriendOutOfTeam());
}

TEST_F(FormationPicker, ChosenPartnerStandsUpAndTheReplyClosesThePicker)
{
    login();
    ZRN_FormationLayerSelectPartner* window = picker(5);
    ASSERT_NE(window, nullptr);
    // The picker is removed from the scene when the reply arrives; without this reference the wait
    // below would ask a deleted node for its parent.
    const engine::RefPtr<ZRN_FormationLayerSelectPartner> kept = window;
    ZRN_PartnerData* strongest = window->getDataSource()->getPartners().back();
    const uint64_t uid = strongest->getUid();
    pressStandUp(window, static_cast<ssize_t>(window->getDataSource()->getCountOutOfTeam() - 1));
    ASSERT_TRUE(pumpUntil([&] { return kept->getParent() == nullptr; }));
    const auto sent = server.framesOf(Formation::kStandUp);
    ASSERT_EQ(sent.size(), 1u);
    // The body is the position byte followed by the partner's id, highest byte first. An id of
    // 880001 would be sent as five zero bytes and then 0D 6D 81.
    zrntest::Bytes body{5};
    for (int shift = 56; shift >= 0; shift -= 8)
        body.push_back(static_cast<uint8_t>(uid >> shift));
    EXPECT_EQ(sent[0].body, body);
    ASSERT_NE(slot(5), nullptr);
    EXPECT_EQ(slot(5)->getPartnerUid(), uid);
}

TEST_F(FormationPicker, WithoutAFreePositionNothingIsSent)
{
    login();
    // Position 7 is not taken over, and the picker opens with source position 0. Choosing a
    // partner then gives a message instead of a request, and the window stays open.
    uint8_t beyond = 7;
    auto* window = dynamic_cast<ZRN_FormationLayerSelectPartner*>(formation()->createSelectPartnerWindow(&beyond));
    ASSERT_NE(window, nullptr);
    scene()->addChild(window);
    EXPECT_EQ(window->getSourcePos(), 0);
    pressStandUp(window, 0);
    // Gives a wrongly sent request a few frames to reach the server before the count is checked.
    pumpFrames(3);
    EXPECT_EQ(requestsOf(Formation::kStandUp), 0u);
    EXPECT_EQ(messages(), std::vector<std::string>{"上阵伙伴已满"});
    EXPECT_NE(window->getParent(), nullptr);
}

TEST_F(FormationPicker, ReplaceButtonPutsTheChoiceAtTheShownSlot)
{
    login();
    uint8_t position = 2;
    // The cast is unchecked, so the assertion below catches a null window but not one of another
    // type.
    auto* main = static_cast<ZRN_FormationLayerMain*>(formation()->createMainWindow(&position));
    ASSERT_NE(main, nullptr);
    scene()->addChild(main);
    main->onPartnerReplaceClicked(nullptr);
    auto* window = childOf<ZRN_FormationLayerSelectPartner>(scene());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getTag(), ZRN_FormationLayerMain::kPickerTag);
    EXPECT_EQ(window->getSourcePos(), 2);

    // The first picker has to go, or the search after the second click would find it and prove
    // nothing.
    window->removeFromParent();
    putEveryoneInTeam();
    main->onPartnerReplaceClicked(nullptr);
    EXPECT_EQ(childOf<ZRN_FormationLayerSelectPartner>(scene()), nullptr);
    EXPECT_EQ(messages(), std::vector<std::string>{"暂无可更换伙伴"});
}

TEST_F(FormationPicker, EditorSeatOpensThePickerOnlyWhenEmptyAndSomeoneIsFree)
{
    login();
    auto* editor = static_cast<ZRN_FormationLayerAdjust*>(formation()->createTeamSetting(nullptr));
    ASSERT_NE(editor, nullptr);
    scene()->addChild(editor);
    // Occupied: nothing.
    editor->onAddClicked(editor->getSeat(1));
    EXPECT_EQ(editor->getChildByTag(ZRN_FormationLayerAdjust::kPickerTag), nullptr);

    // Seat 3 is empty and partners are free, so the picker opens. The editor holds it as its own
    // child under a tag, whereas the main window's picker is put into the scene.
    editor->onAddClicked(editor->getSeat(3));
    auto* window = dynamic_cast<ZRN_FormationLayerSelectPartner*>(editor->getChildByTag(ZRN_FormationLayerAdjust::kPickerTag));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getSourcePos(), 3);
    const engine::RefPtr<ZRN_FormationLayerSelectPartner> kept = window;
    pressStandUp(window, 0);
    // Two things follow from the reply, the new card on the seat and the closing of the picker,
    // and the wait covers both in whichever order they come.
    ASSERT_TRUE(pumpUntil([&] { return editor->getCardAt(3) != nullptr && kept->getParent() == nullptr; }));

    putEveryoneInTeam();
    // Seat 5 is still empty, so what keeps the picker shut this time is that nobody is free.
    editor->onAddClicked(editor->getSeat(5));
    EXPECT_EQ(editor->getChildByTag(ZRN_FormationLayerAdjust::kPickerTag), nullptr);
    EXPECT_EQ(messages(), std::vector<std::string>{"暂无可上阵伙伴"});
}
} // namespace

namespace
{
// Adds nothing to the fixture; it gives the equipment picker's tests a suite name of their own.
class EquipPicker : public FormationFixture
{
};

TEST_F(EquipPicker, ListsTheItemsOfTheTypeAndPutsTheChoiceOnOnceAPositionIsSet)
{
    login();
    // The argument points to the wanted item type, and without one no window is made.
    EXPECT_EQ(formation()->createSelectEquipWindow(nullptr), nullptr);
    uint8_t position = 1;
    auto* main = static_cast<ZRN_FormationLayerMain*>(formation()->createMainWindow(&position));
    ASSERT_NE(main, nullptr);
    director()->getRunningScene()->addChild(main);
    int32_t weapon = 1;
    auto* picker = dynamic_cast<ZRN_FormationLayerSelectItem*>(formation()->createSelectEquipWindow(&weapon));
    ASSERT_NE(picker, nullptr);
    main->pushWindow(picker);
    engine::RefArray* items = picker->getDataSource()->getItems();
    ASSERT_NE(items, nullptr);
    // Both swords are listed, including the one 880001 is wearing, which is why the request below
    // also has to name a wearer.
    ASSERT_EQ(items->count(), 2u) << "the two swords";
    auto* sword = dynamic_cast<ZRN_ItemData*>(items->objectAtIndex(0));
    ASSERT_NE(sword, nullptr);

    // No position yet: the choice is ignored.
    picker->onSelectItem(sword);
    pumpFrames(3);
    EXPECT_EQ(requestsOf(10611), 0u);

    // Position and partner together say where the choice goes. The same call that was ignored
    // above now sends a request.
    picker->setSourcePos(1);
    picker->setTargetUid(880002);
    const engine::RefPtr<ZRN_FormationLayerSelectItem> kept = picker;
    const uint64_t uid = sword->getUid();
    // Read before the choice is made, because the reply changes who wears the sword.
    const uint64_t wearer = sword->getTargetPartnerID();
    picker->onSelectItem(sword);
    ASSERT_TRUE(pumpUntil([&] { return kept->getParent() == nullptr; }));
    const auto sent = server.framesOf(10611);
    ASSERT_EQ(sent.size(), 1u);
    zrntest::BodyWriter body;
    // The order on the wire is the receiving partner, the position, the piece and its wearer
    // before the change, 25 bytes in all.
    body.u64(880002).u8(1).u64(uid).u64(wearer);
    EXPECT_EQ(sent[0].body, body.bytes());
}
} // namespace

namespace
{
using ItemListSource = FormationFixture;

// The item picker's rows: a cell the table hands back keeps its row, bound to the new item.
TEST_F(ItemListSource, ARecycledCellKeepsItsRowAndTakesTheNewItem)
{
    login();
    engine::RefArray* items = engine::RefArray::create();
    for (uint64_t uid : {990011u, 990012u, 990013u, 990014u})
        items->addObject(ZRN_ItemDataCenter::getInstance()->queryItemByUid(uid));
    ZRN_ItemDataSource source;
    source.setItems(items);
    const engine::Size cell = source.cellSizeForTable(nullptr);
    // The view is exactly four cells high, so all four items have a cell in use and none is left
    // out of the comparison.
    engine::RefPtr<engine::TableView> table(engine::TableView::create(&source, engine::Size(cell.width, cell.height * 4)));
    table->reloadData();
    std::vector<engine::Node*> rows;
    for (engine::TableViewCell* shown : table->getCellsInUse())
        rows.push_back(shown->getChildByTag(ZRN_EquipDataSource::kCellTag));
    ASSERT_EQ(rows.size(), 4u);

    // Swaps the first and last items, so a row that kept its old binding would no longer match the
    // item at its index.
    items->exchangeObjectAtIndex(0, 3);
    table->reloadData();
    std::vector<engine::Node*> again;
    for (engine::TableViewCell* shown : table->getCellsInUse())
    {
        auto* row = dynamic_cast<ZRN_NodeItemUnit*>(shown->getChildByTag(ZRN_EquipDataSource::kCellTag));
        ASSERT_NE(row, nullptr);
        // Compares through the cell's own index, so the order in which the table lists its cells
        // does not matter.
        EXPECT_EQ(row->getItemData(), items->objectAtIndex(static_cast<size_t>(shown->getIdx())));
        // A second child would mean that a new row was laid over the recycled one.
        EXPECT_EQ(shown->getChildrenCount(), 1u);
        again.push_back(row);
    }
    // The reload may hand the cells back in another order. Sorting both lists by address compares
    // them as sets of the same nodes.
    std::sort(rows.begin(), rows.end());
    std::sort(again.begin(), again.end());
    EXPECT_EQ(again, rows) << "the same rows, rebound";
    // The source is a local of this test, so the table lets go of it before it goes out of scope.
    table->setDataSource(nullptr);
}
} // namespace
