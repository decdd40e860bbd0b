#include "ShopFixture.h"

#include "framework/app/ZRN_SceneMain.h"
#include "framework/net/SocketHeartBit.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "shops/ZRN_BadgeShopLayer.h"
#include "shops/ZRN_ShopLayerMain.h"
#include "shops/ZRN_ShopNodeGoods.h"
#include "shops/ZRN_TreasureDataSource.h"
#include "shops/ZRN_TreasureShopLayer.h"
#include "base/RefArray.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_NodeItemUnit.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "sprites/Sprite.h"
#include "ui/ScrollView.h"

#include <set>
#include <vector>

namespace
{
using namespace shoptest;

// The fields stand in reading order for the tests, not in wire order: the index comes first here
// but is the last byte of a slot in the message.
struct Slot
{
    // The server's number for the slot, which cells are looked up by and purchases are sent with.
    // It is not the goods id, and two slots may hold the same goods.
    uint8_t index;
    uint16_t goodsId;
    uint32_t number;
    // Selects the price icon and the way a slot is paid: 3 is reputation and 2 is gold.
    uint8_t costType;
    // The price of a single piece. The cell shows it multiplied by the number, so 5 pieces at 40
    // read "200".
    uint32_t costValue;
    bool bought;
};

// One shop block of the list messages: no activity, the next refresh, the slots (all items)
// and the refreshes left.
void writeShop(BodyWriter& body, uint16_t shopId, uint32_t nextRefresh, const std::vector<Slot>& slots,
               uint16_t left)
{
    // The body is read by position, so the order and width of these writes must match the reader.
    // The count of shop blocks is not written here: a 10711 body needs it in front, while a 10730
    // body is one bare block.
    body.u16(shopId).str("").u32(0).u8(1).u16(0).u32(nextRefresh).u16(static_cast<uint16_t>(slots.size()));
    for (const Slot& s : slots)
        body.u8(1).u16(s.goodsId).u32(s.number).u8(s.costType).u32(s.costValue).u8(s.bought ? 1 : 0).u8(s.index);
    body.u16(left);
}

// Finds cells and buttons in the live node tree, so a test sees what the page has drawn and not
// only what the controllers hold.
class ShopPages : public ShopFixture
{
protected:
    // The lists as the stand-in has them, delivered to both shops' controllers.
    void loadLists()
    {
        deliverLists(Shop::shopLists(roster->player));
    }

    // Collects the goods cells in child order and skips other nodes in the container. The pointers
    // are not retained, so fetch them again after anything that may redraw the page.
    static std::vector<ZRN_ShopNodeGoods*> cells(ZRN_BadgeShopLayer* page)
    {
        std::vector<ZRN_ShopNodeGoods*> found;
        for (engine::Node* child : page->getScrollView()->getContainer()->getChildren())
            if (auto* cell = dynamic_cast<ZRN_ShopNodeGoods*>(child))
                found.push_back(cell);
        return found;
    }
    // Matches the slot index from the message and not the place in the grid. Cells without slot
    // data are passed over, and an index that is not shown gives null.
    static ZRN_ShopNodeGoods* cellOf(ZRN_BadgeShopLayer* page, uint8_t index)
    {
        for (ZRN_ShopNodeGoods* cell : cells(page))
            if (cell->getGoodsBoughtData() && cell->getGoodsBoughtData()->getIndex() == index)
                return cell;
        return nullptr;
    }
    // Gives null both when no node has the name and when the node found is not a button.
    static engine::ControlButton* button(engine::Node* node, const char* name)
    {
        return dynamic_cast<engine::ControlButton*>(findByName(node, name));
    }
    // Server time as the client keeps it. Refresh times in the test bodies are built from it,
    // because the count-down is measured against the same clock.
    static uint32_t now()
    {
        return ZRN_ClientSocket::getInstance()->getServerTime();
    }
};

TEST_F(ShopPages, SixSlotsFillRowsOfTwoFromTheTopWithTheirPricesAndSoldShades)
{
    BodyWriter body;
    // One shop block follows.
    body.u16(1);
    // Soul stones for reputation, hammers and recruit tokens for gold; slot 3 sold.
    writeShop(body, 10004, 0,
              {{0, 201, 5, 3, 40, false},
               {1, 3, 2, 2, 15, false},
               {2, 5, 1, 3, 50, false},
               {3, 4, 1, 2, 80, true},
               {4, 201, 1, 3, 10, false},
               {5, 3, 4, 3, 5, false}},
              2);
    deliverLists(body.frame(10711));
    ZRN_BadgeShopLayer* page = enterPage(1207);
    ASSERT_NE(page, nullptr);
    std::vector<ZRN_ShopNodeGoods*> grid = cells(page);
    ASSERT_EQ(grid.size(), 6u);
    const engine::Size view = page->getScrollView()->getViewSize();
    const float h = ZRN_ShopNodeGoods::getUnitSize().height;
    ASSERT_GT(h, 0.f);
    // Six slots in two columns make three rows, so the content is three cells high.
    EXPECT_FLOAT_EQ(page->getScrollView()->getContentSize().height, 3 * h);
    // Positions grow upward from the bottom of the content, so the first row is in view only when
    // the offset is the view height less the content height. An offset of zero would show the last
    // row instead.
    EXPECT_FLOAT_EQ(page->getScrollView()->getContentOffset().y, view.height - 3 * h) << "scrolled to the top";
    // Expected positions as a share of the view width and a multiple of the cell height. Slot 5 is
    // in row 5 / 2 = 2 and column 5 % 2 = 1, which gives x = 0.75 and y = 3 - 2 - 0.5 = 0.5.
    const struct
    {
        uint8_t index;
        float x;
        float y;
    } places[] = {{0, 0.25f, 2.5f}, {1, 0.75f, 2.5f}, {2, 0.25f, 1.5f}, {5, 0.75f, 0.5f}};
    for (const auto& place : places)
    {
        ZRN_ShopNodeGoods* cell = cellOf(page, place.index);
        ASSERT_NE(cell, nullptr) << int(place.index);
        EXPECT_FLOAT_EQ(cell->getPositionX(), view.width * place.x) << int(place.index);
        EXPECT_FLOAT_EQ(cell->getPositionY(), h * place.y) << int(place.index);
    }

    ZRN_ShopNodeGoods* souls = cellOf(page, 0);
    EXPECT_EQ(text(souls, "price"), "200") << "unit price times number";
    EXPECT_TRUE(findByName(souls, "badge")->isVisible());
    EXPECT_FALSE(findByName(souls, "money")->isVisible());
    EXPECT_FALSE(findByName(souls, "shade")->isVisible());
    EXPECT_TRUE(button(souls, "buy")->isEnabled());
    ZRN_ShopNodeGoods* sold = cellOf(page, 3);
    EXPECT_EQ(text(sold, "price"), "80");
    EXPECT_FALSE(findByName(sold, "badge")->isVisible());
    EXPECT_TRUE(findByName(sold, "money")->isVisible());
    EXPECT_FALSE(button(sold, "buy")->isEnabled());
    EXPECT_TRUE(findByName(sold, "shade")->isVisible());

    // Refreshes left against VIP 3's limit, the reputation, refresh items and refresh gold.
    EXPECT_EQ(text(page, "fresh_count"), "2/8");
    EXPECT_EQ(text(page, "credit"), "420");
    EXPECT_EQ(text(page, "refresh_items"), "0");
    EXPECT_EQ(text(page, "refresh_cost"), "20");
}

TEST_F(ShopPages, TheCountDownRunsToTheNextRefreshAndStopsAtZero)
{
    ASSERT_NE(ZRN_ClientSocket::getInstance(), nullptr);
    // The heartbeat reply sets the client's server clock, so it has to arrive before any refresh
    // time is worked out from now().
    deliver(ZRN_ClientSocket::getInstance()->getHeartBit(),
            BodyWriter().u32(1800000000).frame(SocketHeartBit::kHeartReply));
    ASSERT_GE(now(), 1800000000u);
    // 3661 seconds are one hour, one minute and one second, which makes each field of the label
    // non-zero.
    const uint32_t next = now() + 3661;
    BodyWriter body;
    body.u16(1);
    writeShop(body, 10003, next, {{0, 3, 2, 2, 15, false}}, 3);
    deliverLists(body.frame(10711));
    ZRN_BadgeShopLayer* page = enterPage(1209);
    ASSERT_NE(dynamic_cast<ZRN_TreasureShopLayer*>(page), nullptr);
    // Updates the label by hand, so the test does not depend on when a scheduled tick runs.
    page->check(0.f);
    const std::string shown = text(page, "refresh_time");
    // A second may pass between reading the clock and drawing the label, so one less is accepted
    // too.
    EXPECT_TRUE(shown == "01:01:01" || shown == "01:01:00") << shown;
    EXPECT_EQ(text(page, "fresh_count"), "3/8");

    // Past the refresh time the count-down rests at zero until the server's push.
    BodyWriter passed;
    // The refresh time is a minute in the past, where plain subtraction would go below zero. The
    // second slot makes it visible when the page redraws.
    writeShop(passed, 10003, now() - 60, {{0, 3, 2, 2, 15, false}, {1, 4, 1, 2, 80, false}}, 3);
    deliver(ZRN_FunctionTreasureShop::getInstance(), passed.frame(10730));
    page->check(0.f);
    EXPECT_EQ(text(page, "refresh_time"), "00:00:00");
    EXPECT_EQ(cells(page).size(), 1u) << "the page waits for its own copy of the push";
    deliver(page, passed.frame(10730));
    EXPECT_EQ(cells(page).size(), 2u);
}

TEST_F(ShopPages, BuyingAReputationSlotSpendsReputationAndMarksItSold)
{
    loadLists();
    ZRN_BadgeShopLayer* page = enterPage(1207);
    ASSERT_NE(page, nullptr);
    ZRN_ShopNodeGoods* souls = cellOf(page, 0);
    ASSERT_NE(souls, nullptr);
    press(button(souls, "buy"));
    EXPECT_TRUE(PopUps::hasLoading());
    EXPECT_TRUE(PopUps::messageBoxes().empty()) << "no confirmation for reputation";
    const auto sent = m_server.waitForFrame(10704, 3000ms);
    ASSERT_TRUE(sent.has_value());
    // Big-endian shop 0x2714 = 10004, slot index 0, count 1. The count is 1 although the slot
    // holds five pieces, because a slot is sold whole.
    EXPECT_EQ(sent->body, (zrntest::Bytes{0x27, 0x14, 0x00, 0x00, 0x01}));
    // 5 soul stones at 40: 200 of the 420.
    ASSERT_TRUE(waitUntil([&] { return text(page, "credit") == "220"; }));
    ASSERT_TRUE(waitUntil([] { return !PopUps::hasLoading(); }));
    // Looked up again, since the cell from before the reply may no longer be the one on the page.
    ZRN_ShopNodeGoods* sold = cellOf(page, 0);
    ASSERT_NE(sold, nullptr);
    EXPECT_FALSE(button(sold, "buy")->isEnabled());
    EXPECT_TRUE(findByName(sold, "shade")->isVisible());
    EXPECT_EQ(floatingMessages().back(), "成功");
    EXPECT_EQ(ZRN_RoleData::getInstance()->getBadge(), 220u);
}

TEST_F(ShopPages, AGoldSlotOfTheBlackMarketIsBoughtBehindTheGoldGate)
{
    loadLists();
    ZRN_BadgeShopLayer* page = enterPage(1209);
    ASSERT_NE(dynamic_cast<ZRN_TreasureShopLayer*>(page), nullptr);
    ZRN_ShopNodeGoods* hammers = cellOf(page, 0);
    ASSERT_NE(hammers, nullptr);
    press(button(hammers, "buy"));
    ASSERT_EQ(PopUps::messageBoxes().size(), 1u);
    EXPECT_EQ(PopUps::messageBoxes().back().text, "您是否需要花费 30 元宝，购买 强化锤 * 2");
    EXPECT_TRUE(m_server.framesOf(10704).empty());
    // Gold and bonus gold are added together, so the check holds whichever of the two pays.
    const uint32_t gold = ZRN_RoleData::getInstance()->getGold() + ZRN_RoleData::getInstance()->getGoldBonus();
    press(onScene<ZRN_LayerDialogMessage>()->getRightButton());
    const auto sent = m_server.waitForFrame(10704, 3000ms);
    ASSERT_TRUE(sent.has_value());
    // Shop 0x2713 = 10003, slot 0, count 1. The "* 2" in the box is the slot's number of pieces
    // and is not sent.
    EXPECT_EQ(sent->body, (zrntest::Bytes{0x27, 0x13, 0x00, 0x00, 0x01}));
    // The lambda accepts a null cell and tries again, so a moment without that cell does not end
    // the test.
    ASSERT_TRUE(waitUntil([&] {
        ZRN_ShopNodeGoods* cell = cellOf(page, 0);
        return cell && !button(cell, "buy")->isEnabled();
    }));
    EXPECT_EQ(ZRN_RoleData::getInstance()->getGold() + ZRN_RoleData::getInstance()->getGoldBonus(), gold - 30);
    EXPECT_EQ(floatingMessages().back(), "成功");
    // A result the black market has no text for shows nothing.
    const size_t told = floatingMessages().size();
    // Compared by count, because the last message would still read "成功" if nothing were added.
    deliver(page, BodyWriter().u8(12).u16(10003).frame(10705));
    EXPECT_EQ(floatingMessages().size(), told);
    deliver(page, BodyWriter().u8(3).u16(10003).frame(10705));
    EXPECT_EQ(floatingMessages().back(), "银两不足");
}

TEST_F(ShopPages, ARefreshSpendsARefreshItemAtOnceOrGoldAfterAConfirmation)
{
    // One refresh item: sent at once behind the overlay, the item spent.
    signInWith([](SamplePlayer& player) { player.items.push_back({990081, Shop::kRefreshItem, 1, 0, 1, 0, 0, 0, {}}); });
    // Comes after the sign-in, so the lists are those of the player who owns the refresh item.
    loadLists();
    ZRN_BadgeShopLayer* page = enterPage(1207);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(page, "refresh_items"), "1");
    press(button(page, "refresh"));
    EXPECT_TRUE(PopUps::messageBoxes().empty());
    EXPECT_TRUE(PopUps::hasLoading());
    auto sent = m_server.waitForFrame(10720, 3000ms);
    ASSERT_TRUE(sent.has_value());
    // A refresh names only its shop, 0x2714 = 10004. Nothing in the request says whether an item
    // or gold pays for it.
    EXPECT_EQ(sent->body, (zrntest::Bytes{0x27, 0x14}));
    ASSERT_TRUE(waitUntil([&] { return text(page, "fresh_count") == "1/8"; }));
    ASSERT_TRUE(waitUntil([] { return !PopUps::hasLoading(); }));
    EXPECT_EQ(text(page, "refresh_items"), "0");
    EXPECT_EQ(floatingMessages().back(), "成功");
    // Taken after the refresh paid with an item, so the difference below is the cost of the second
    // one alone.
    const uint32_t gold = ZRN_RoleData::getInstance()->getGold() + ZRN_RoleData::getInstance()->getGoldBonus();

    // No item left: the refresh gold behind the box, whose "刷新" sends the refresh.
    press(button(page, "refresh"));
    ASSERT_EQ(PopUps::messageBoxes().size(), 1u);
    EXPECT_EQ(PopUps::messageBoxes().back().title, "商店刷新");
    EXPECT_EQ(PopUps::messageBoxes().back().text, "您是否需要花费 20 元宝，刷新声望商店?");
    press(onScene<ZRN_LayerDialogMessage>()->getRightButton());
    ASSERT_TRUE(waitUntil([&] { return text(page, "fresh_count") == "0/8"; }));
    ASSERT_TRUE(waitUntil([] { return !PopUps::hasLoading(); })) << "the refresh reply lifts the gate's overlay";
    EXPECT_EQ(m_server.framesOf(10720).size(), 2u);
    EXPECT_EQ(ZRN_RoleData::getInstance()->getGold() + ZRN_RoleData::getInstance()->getGoldBonus(), gold - 20);

    // None left: refused on the page, nothing sent.
    const size_t boxes = PopUps::messageBoxes().size();
    press(button(page, "refresh"));
    EXPECT_EQ(floatingMessages().back(), "刷新次数不足");
    EXPECT_EQ(PopUps::messageBoxes().size(), boxes);
    EXPECT_FALSE(PopUps::hasLoading());
    EXPECT_EQ(m_server.framesOf(10720).size(), 2u);
}

TEST_F(ShopPages, RefreshResultsAreToldFromEachPagesTable)
{
    loadLists();
    ZRN_BadgeShopLayer* badge = enterPage(1207);
    ASSERT_NE(badge, nullptr);
    // An empty text means that the page stays silent. Codes 3 and 4 tell the two tables apart: the
    // reputation page has nothing for 4, while the black market has its own wording for both.
    const struct
    {
        uint8_t code;
        const char* reputation;
        const char* market;
    } cases[] = {{2, "元宝不足", "元宝不足"}, {3, "失败-未知错误", "商店id错误"}, {4, "", "刷新次数已达上限"}, {9, "", ""}};
    for (const auto& c : cases)
    {
        EXPECT_STREQ(ZRN_BadgeShopLayer::refreshText(c.code), c.reputation) << int(c.code);
        const size_t before = floatingMessages().size();
        // A failed refresh carries the code alone, with no shop blocks after it.
        deliver(badge, BodyWriter().u8(c.code).frame(10721));
        EXPECT_EQ(floatingMessages().size(), before + (*c.reputation ? 1 : 0)) << int(c.code);
    }
    ZRN_BadgeShopLayer* market = enterPage(1209);
    ASSERT_NE(market, nullptr);
    for (const auto& c : cases)
    {
        const size_t before = floatingMessages().size();
        deliver(market, BodyWriter().u8(c.code).frame(10721));
        // Must stop the test on a mismatch, since back() below would otherwise read an older
        // message.
        ASSERT_EQ(floatingMessages().size(), before + (*c.market ? 1 : 0)) << int(c.code);
        if (*c.market)
        {
            EXPECT_EQ(floatingMessages().back(), c.market);
        }
    }
}
} // namespace

namespace
{
using namespace shoptest;

// These rows come from the sample bag and not from the shop lists, so no list message is
// delivered.
class TreasureRows : public ShopFixture
{
};

TEST_F(TreasureRows, EveryTreasureIsAnItemRowWithTheActionOfItsType)
{
    // The bag's own answer serves as the reference: the source must give the same items in the
    // same order.
    engine::RefPtr<engine::RefArray> owned(engine::RefArray::create());
    ZRN_ItemDataCenter::getInstance()->getTreasures(owned.get());
    // With an empty bag the loop below would check nothing and still pass.
    ASSERT_GT(owned->count(), 0u);
    // Declared before the table, which is given its address. Locals are destroyed in reverse
    // order, so the table's reference is released while the source still exists.
    ZRN_TreasureDataSource source;
    engine::RefPtr<engine::TableView> table(engine::TableView::create(&source, engine::Size(600, 800)));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(source.numberOfCellsInTableView(table.get()), static_cast<ssize_t>(owned->count()));
    EXPECT_EQ(source.cellSizeForTable(table.get()).width, ZRN_NodeItemUnit::getNodeSize().width);
    std::set<int> usages;
    for (size_t i = 0; i < owned->count(); ++i)
    {
        engine::TableViewCell* cell = source.tableCellAtIndex(table.get(), static_cast<ssize_t>(i));
        ASSERT_NE(cell, nullptr);
        auto* unit = dynamic_cast<ZRN_NodeItemUnit*>(cell->getChildByTag(ZRN_TreasureDataSource::kUnitTag));
        ASSERT_NE(unit, nullptr);
        auto* item = static_cast<ZRN_ItemData*>(owned->objectAtIndex(i));
        EXPECT_EQ(unit->getItemData(), item);
        const uint8_t type = item->getItemTemplate()->getType();
        // Type 38 must have bit 4, type 24 bit 16, and other types 0x8000. The mask below leaves a
        // unit free to carry further usage bits.
        const int expected = type == 38 ? 4 : type == 24 ? 16 : 0x8000;
        EXPECT_EQ(unit->getUsage() & expected, expected) << item->getTypeID();
        usages.insert(expected);
    }
    EXPECT_EQ(usages, (std::set<int>{4, 16, 0x8000})) << "the sample bag has boxes, supplements and props";
    // The index one past the last row gives null and not a stale or empty cell.
    EXPECT_EQ(source.tableCellAtIndex(table.get(), static_cast<ssize_t>(owned->count())), nullptr);
}
} // namespace
