#include "PartnerWindowsFixture.h"

#include "BodyWriter.h"
#include "GameServer.h"
#include "ItemMessages.h"
#include "PartnerMessages.h"
#include "PopUps.h"
#include "RoleMessages.h"

#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "items/ZRN_CollectionInfo.h"
#include "items/ZRN_DebrisLayerCollect.h"
#include "items/ZRN_DebrisNodeNone.h"
#include "items/ZRN_ItemCollection.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplateData.h"
#include "items/ZRN_NodeDebrisUnit.h"
#include "partners/ZRN_CardDebrisDataSource.h"
#include "partners/ZRN_CardLayerCulture.h"
#include "partners/ZRN_CardLayerStore.h"
#include "partners/ZRN_FunctionPartner.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerDataSource.h"
#include "partners/ZRN_PartnerNodeMain.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleLayerDetail1.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <optional>

using namespace engine;

namespace
{
constexpr uint16_t kDebris = 1701;      // 30 compose one 苏晚晴 (1005)
constexpr uint64_t kDebrisUid = 990023; // 36 in the sample bag

class StorehouseTest : public PartnerWindowsFixture
{
protected:
    void SetUp() override
    {
        PartnerWindowsFixture::SetUp();
        ASSERT_TRUE(ZRN_ItemTemplateData::getInstance()->load());
        ASSERT_TRUE(ZRN_ItemCollection::getInstance()->load());
        deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(zrntest::SamplePlayer::first()));
        setItems(zrntest::SamplePlayer::first().items);
    }
    void destroyExtraSingletons() override
    {
        ZRN_ItemCollection::destroyInstance();
        PartnerWindowsFixture::destroyExtraSingletons();
    }

    static void setItems(const std::vector<zrntest::SampleItem>& items)
    {
        deliver(ZRN_ItemDataCenter::getInstance(), zrntest::ItemMessages::bagList(items));
    }
    // The sample bag without its partner debris.
    static std::vector<zrntest::SampleItem> withoutPartnerDebris()
    {
        std::vector<zrntest::SampleItem> items = zrntest::SamplePlayer::first().items;
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [](const zrntest::SampleItem& i) { return i.templateId == kDebris; }),
                    items.end());
        return items;
    }

    // The partner function's main window, on the scene.
    ZRN_CardLayerStore* open()
    {
        ZRN_Window* window = m_function.createMainWindow(nullptr);
        auto* store = dynamic_cast<ZRN_CardLayerStore*>(window);
        EXPECT_NE(store, nullptr);
        if (store)
            director()->getRunningScene()->addChild(store);
        return store;
    }
    static ZRN_NodeDebrisUnit* debrisRow(ZRN_CardLayerStore* store, ssize_t index)
    {
        TableViewCell* cell = store->getDebrisTable()->cellAtIndex(index);
        return cell ? dynamic_cast<ZRN_NodeDebrisUnit*>(cell->getChildByTag(ZRN_CardDebrisDataSource::kUnitTag))
                    : nullptr;
    }
    static std::string count(ZRN_CardLayerStore* store) { return text(store->getCountLabel()); }

    ZRN_FunctionPartner m_function;
};

// Against the stand-in game server, which keeps the sample roster and bag.
class StorehouseWire : public StorehouseTest
{
protected:
    void SetUp() override
    {
        StorehouseTest::SetUp();
        connectTo(server);
        roster = zrntest::PartnerMessages::answerPartners(server, zrntest::SamplePlayer::first());
        zrntest::ItemMessages::answerItems(server, roster);
    }

    zrntest::GameServer server;
    std::shared_ptr<zrntest::PartnerMessages::Roster> roster;
};
} // namespace

// The partner function opens the storehouse on its partner page: the sample roster, the best
// partner on top, the count of rows, the partner tab the selected one; the debris tab's mark
// shows while the 36 debris can compose a partner.
TEST_F(StorehouseTest, TheStorehouseOpensOnThePartnerPage)
{
    ZRN_CardLayerStore* store = open();
    ASSERT_NE(store, nullptr);
    EXPECT_NE(findOfType<ZRN_RoleLayerDetail1>(store), nullptr) << "the resource bar";
    EXPECT_EQ(store->getPage(), ZRN_CardLayerStore::kPagePartners);
    EXPECT_EQ(count(store), "8");
    EXPECT_FALSE(store->getCardTab()->isEnabled());
    EXPECT_TRUE(store->getDebrisTab()->isEnabled());
    EXPECT_TRUE(store->getPartnerArea()->isVisible());
    EXPECT_FALSE(store->getDebrisArea()->isVisible());
    EXPECT_TRUE(store->getComposeMark()->isVisible());

    const RefVector<ZRN_PartnerData>& rows = store->getPartnerSource()->getPartners();
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](ZRN_PartnerData* a, ZRN_PartnerData* b) {
        return a->getWeightValue() < b->getWeightValue();
    }));
    TableView* table = store->getPartnerTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getVerticalFillOrder(), TableView::VerticalFillOrder::BottomUp);
    TableViewCell* top = table->cellAtIndex(7);
    ASSERT_NE(top, nullptr) << "the top of the list is in view";
    auto* row = dynamic_cast<ZRN_PartnerNodeMain*>(top->getChildByTag(ZRN_PartnerDataSource::kCellTag));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getData()->getUid(), 880008u) << "the six-star partner";

    // The open page's tab changes nothing; the other page and back redraws.
    deliver(PartnerWindowsFixture::store(), zrntest::PartnerMessages::partnersRemoved({880007}));
    store->switch2Page(ZRN_CardLayerStore::kPagePartners);
    EXPECT_EQ(count(store), "8");
    store->onDebrisClicked(nullptr);
    store->onCardClicked(nullptr);
    EXPECT_EQ(count(store), "7");
}

// The debris page lists the partner debris of the bag as debris cells of this list; the
// partner page is hidden and the debris tab is the selected one.
TEST_F(StorehouseTest, TheDebrisPageListsThePartnerDebris)
{
    ZRN_CardLayerStore* store = open();
    ASSERT_NE(store, nullptr);
    store->onDebrisClicked(nullptr);
    EXPECT_EQ(store->getPage(), ZRN_CardLayerStore::kPageDebris);
    EXPECT_TRUE(store->getCardTab()->isEnabled());
    EXPECT_FALSE(store->getDebrisTab()->isEnabled());
    EXPECT_FALSE(store->getPartnerArea()->isVisible());
    EXPECT_TRUE(store->getDebrisArea()->isVisible());
    EXPECT_TRUE(store->getDebrisTable()->isVisible());
    EXPECT_FALSE(store->getEmptyView()->isVisible());
    EXPECT_TRUE(store->getCountNode()->isVisible());
    EXPECT_EQ(count(store), "1");
    ZRN_NodeDebrisUnit* row = debrisRow(store, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getItemData()->getUid(), kDebrisUid);
    EXPECT_EQ(row->getUnitType(), ZRN_CardDebrisDataSource::kUnitType);
    EXPECT_EQ(textOf(row, "owned"), "36/30");

    // Its where-to-obtain button opens the pop-up over the storehouse, remembering the
    // partner function.
    press(row, "btn_collect");
    auto* popup = findOfType<ZRN_DebrisLayerCollect>(store);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTid(), kDebris);
    EXPECT_EQ(ZRN_ItemCollection::getInstance()->getfunctionID(), ZRN_FunctionPartner::kFunctionType);
    store->setAutoOpen(false);
    EXPECT_EQ(ZRN_ItemCollection::getInstance()->getfunctionID(), 0);
}

// Without partner debris the page hides the table and the count and shows the shortcuts of
// the first debris list at the top of its view, one node however often the page opens.
TEST_F(StorehouseTest, AnEmptyDebrisPageShowsItsShortcutsOnce)
{
    setItems(withoutPartnerDebris());
    ZRN_CardLayerStore* store = open();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->getComposeMark()->isVisible());
    store->onDebrisClicked(nullptr);
    EXPECT_FALSE(store->getDebrisTable()->isVisible());
    EXPECT_FALSE(store->getCountNode()->isVisible());
    ScrollView* view = store->getEmptyView();
    ASSERT_TRUE(view->isVisible());
    auto* none = dynamic_cast<ZRN_DebrisNodeNone*>(view->getContainer());
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getID(), ZRN_CardLayerStore::kEmptyPageEntry);
    ASSERT_NE(none->getWay(0), nullptr);
    EXPECT_EQ(none->getWay(0)->getwayID(), 5) << "recruit, the first way of \"5,3,1\"";
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getViewSize().height - none->getContentSize().height);

    store->onCardClicked(nullptr);
    EXPECT_TRUE(store->getCountNode()->isVisible());
    EXPECT_FALSE(store->getDebrisArea()->isVisible());
    store->onDebrisClicked(nullptr);
    EXPECT_EQ(view->getContainer(), none) << "no second node";
}

// The shortcuts open the culture window on the partner's panel, as a child of the storehouse,
// past the panel's level gate.
TEST_F(StorehouseTest, RowShortcutsOpenTheCultureWindowOnTheirPanel)
{
    ZRN_CardLayerStore* store = open();
    ASSERT_NE(store, nullptr);
    struct Case
    {
        void (ZRN_CardLayerStore::*shortcut)(Node*, ZRN_PartnerData*);
        int panel;
    };
    for (const Case& c : {Case{&ZRN_CardLayerStore::onUpdateClicked, ZRN_CardLayerCulture::kPanelLevelUp},
                          Case{&ZRN_CardLayerStore::onEnhanceClicked, ZRN_CardLayerCulture::kPanelRankUp},
                          Case{&ZRN_CardLayerStore::onPolishClicked, ZRN_CardLayerCulture::kPanelFate}})
    {
        (store->*c.shortcut)(nullptr, partner(880002));
        auto* culture = findOfType<ZRN_CardLayerCulture>(store);
        ASSERT_NE(culture, nullptr) << c.panel;
        EXPECT_EQ(culture->getCurrentPartner(), partner(880002));
        EXPECT_EQ(culture->getPanelType(), c.panel);
        culture->removeFromParent();
    }
    m_level.level = 15; // fate opens at 20
    store->onPolishClicked(nullptr, partner(880002));
    EXPECT_EQ(findOfType<ZRN_CardLayerCulture>(store), nullptr);
    EXPECT_EQ(PopUps::floatingMessages().back(), "20级开启伙伴天命，大侠快去提升等级吧！");
}

// A level-up, rank-up or put-on reply redraws the partner page where the player scrolled it.
TEST_F(StorehouseTest, APartnerReplyKeepsTheListWhereItWasScrolled)
{
    ZRN_CardLayerStore* store = open();
    ASSERT_NE(store, nullptr);
    TableView* table = store->getPartnerTable();
    const Vec2 scrolled(0, table->minContainerOffset().y + 200);
    ASSERT_LT(table->minContainerOffset().y + 200, 0) << "the list is taller than its view";
    for (int number : {ZRN_CardLayerStore::kLevelUpReply, ZRN_CardLayerStore::kRankUpReply,
                       ZRN_CardLayerStore::kPutOnReply})
    {
        table->setContentOffset(scrolled, false);
        deliver(store, static_cast<uint16_t>(number), zrntest::BodyWriter().u8(1).bytes());
        EXPECT_FLOAT_EQ(table->getContentOffset().y, scrolled.y) << number;
    }
    EXPECT_EQ(count(store), "8");
}

// A refused compose says the materials fall short; the mark still follows the bag.
TEST_F(StorehouseTest, ARefusedComposeSaysTheMaterialsFallShort)
{
    ZRN_CardLayerStore* store = open();
    ASSERT_NE(store, nullptr);
    store->onDebrisClicked(nullptr);
    setItems(withoutPartnerDebris());
    deliver(store, ZRN_CardLayerStore::kComposeReply, zrntest::BodyWriter().u8(0).bytes());
    EXPECT_EQ(PopUps::floatingMessages().back(), "材料不足");
    EXPECT_FALSE(store->getComposeMark()->isVisible());
    EXPECT_EQ(findOfType<ZRN_LayerIconRewardMore>(store), nullptr);
}

// A debris row's compose button sends 10631 with the debris template; the server turns 30 of
// the 36 debris into a new 苏晚晴 at level 1. The storehouse shows the partner in a reward
// pop-up, keeps the row with its 6 debris, drops the mark, and its partner page has the new
// partner at its next reset.
TEST_F(StorehouseWire, ComposingDebrisMakesAPartner)
{
    ZRN_CardLayerStore* store = open();
    ASSERT_NE(store, nullptr);
    store->onDebrisClicked(nullptr);
    ZRN_NodeDebrisUnit* row = debrisRow(store, 0);
    ASSERT_NE(row, nullptr);
    press(row, "btn_compose");
    EXPECT_TRUE(PopUps::hasLoading());
    const std::optional<zrntest::GameFrame> request = server.waitForFrame(zrntest::ItemMessages::kCombine, kDeadline);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->body, (std::vector<uint8_t>{0x06, 0xA5}));

    ASSERT_TRUE(pumpUntil([&] { return findOfType<ZRN_LayerIconRewardMore>(store) != nullptr; }));
    EXPECT_FALSE(PopUps::hasLoading());
    EXPECT_FALSE(store->getComposeMark()->isVisible());
    EXPECT_EQ(count(store), "1");
    ASSERT_EQ(store->getDebrisSource()->getItems().size(), 1u);
    EXPECT_EQ(store->getDebrisSource()->getItems().at(0)->getCount(), 6);
    {
        std::lock_guard<std::mutex> lock(roster->mutex);
        ASSERT_EQ(roster->player.partners.size(), 9u);
        const zrntest::SamplePartner& made = roster->player.partners.back();
        EXPECT_EQ(made.typeId, 1005);
        EXPECT_EQ(made.level, 1);
        EXPECT_EQ(made.uid, 880009u);
    }
    ZRN_PartnerData* made = partner(880009);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getTypeId(), 1005);

    store->onCardClicked(nullptr);
    EXPECT_EQ(count(store), "9");
    const RefVector<ZRN_PartnerData>& rows = store->getPartnerSource()->getPartners();
    EXPECT_NE(std::find(rows.begin(), rows.end(), made), rows.end());
}
