/*
 * Checks the shop tables, the price and limit arithmetic, and how the shop controllers apply
 * server messages, all without a server. Tables are loaded from fixture files during set-up, and
 * messages are written by hand, encoded, and passed straight to a controller's message handler. A
 * goods template holds its limits, its price steps and the number already bought, so setting that
 * number moves both the purchases left and the next price. Purchase replies name only a result and
 * a shop; the controllers therefore remember what they asked for, and a send has to come before
 * its reply. The templates are shared singletons, dropped between tests.
 */
#include "BodyWriter.h"
#include "FunctionsFixture.h"
#include "GameFrame.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "platform/FileUtils.h"
#include "shops/ZRN_FunctionBadgeShop.h"
#include "shops/ZRN_FunctionItemShop.h"
#include "shops/ZRN_FunctionTreasureShop.h"
#include "shops/ZRN_FunctionShop.h"
#include "shops/ZRN_ShopTemplateData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using zrntest::BodyWriter;

// Each test starts with freshly loaded tables, because several of them write bought counts into
// the shared templates.
class ShopTables : public FunctionsFixture
{
protected:
    void SetUp() override
    {
        FunctionsFixture::SetUp();
        // The fixture directory stands ahead of the real resources, so the small tables made for
        // these tests are the ones found. The paths must be set before load() reads from them.
        engine::FileUtils::getInstance()->setSearchPaths(
            {ZRN_TESTS_DIR "/shops_supplements/fixtures/", ZRN_RESOURCES_DIR "/"});
        table()->load();
    }
    // Dropped before the base class tears down its own, so neither bought counts nor search
    // results of one test reach the next.
    void destroyExtraSingletons() override
    {
        ZRN_ShopTemplateData::destroyInstance();
        FunctionsFixture::destroyExtraSingletons();
    }

    static ZRN_ShopTemplateData* table() { return ZRN_ShopTemplateData::getInstance(); }

    // Keeps the list's order, so comparing the result checks the order of the entries as well as
    // their presence.
    static std::vector<int> idsOf(const engine::RefVector<ZRN_ShopGoodsTemplate>& list)
    {
        std::vector<int> ids;
        for (const ZRN_ShopGoodsTemplate* goods : list)
            ids.push_back(goods->getGoodsID());
        return ids;
    }

    // Sends the frame through the real encoding, so header and byte order are exercised too. A
    // failed ASSERT here leaves only this helper: the calling test goes on with the message
    // undelivered.
    static void deliver(ZRN_MsgDeliver* receiver, const zrntest::GameFrame& frame)
    {
        const zrntest::Bytes wire = frame.encode();
        ZRN_MsgBuffer buffer;
        ASSERT_TRUE(buffer.setReceivedFrame(wire.data(), wire.size()));
        // Receivers read from the body onward, so the header has to be skipped first.
        buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
        receiver->onMsgDeliver(frame.number, &buffer);
    }
};

TEST_F(ShopTables, CatalogueShopsSupplementsAndTextsComeFromTheFourFiles)
{
    ASSERT_EQ(idsOf(table()->getGoodsCatalogue()), (std::vector<int>{1, 2, 3, 7, 201}));
    const ZRN_ShopGoodsTemplate* pack = table()->getShopGoodsTemplate(7);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->getName(), "VIP3礼包");
    EXPECT_EQ(pack->getBuyNum(), 1);
    EXPECT_EQ(pack->getPrice(), 300u);
    EXPECT_EQ(pack->getCoinType(), 2);
    EXPECT_EQ(pack->getVipLimit(), 3);
    // The order of the rewards is that of the table, and the checks below rely on it.
    ASSERT_EQ(pack->getRewardArray().size(), 2u);
    EXPECT_EQ(pack->getRewardArray().at(1)->getRewardType(), 2);
    EXPECT_EQ(pack->getRewardArray().at(1)->getRewardValue(), 1005u);
    EXPECT_EQ(pack->getRewardArray().at(0)->getBuyNumOnce(), 5u);
    EXPECT_EQ(table()->getShopGoodsTemplate(404), nullptr);

    // The entry before the first "GoodsID" is not one, the unknown goods is skipped, an
    // element of another name after it counts; the second item shop is never read.
    const ZRN_ShopTemplate* items = table()->getShopTemplete(10001);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getShopName(), "道具商店");
    EXPECT_EQ(idsOf(items->getItemGoods()), (std::vector<int>{1, 2}));
    // An item shop keeps its goods in the item list and leaves this one empty. The gift shop 10002
    // below is the other way round, and each list has its own lookup.
    EXPECT_TRUE(items->getGoods().size() == 0);
    EXPECT_EQ(table()->getShopTemplete(10009), nullptr);
    const ZRN_ShopGoodsTemplate* energy = items->getShopItemGoodsTemplate(1);
    ASSERT_NE(energy, nullptr);
    EXPECT_NE(energy, table()->getShopGoodsTemplate(1)) << "the shop holds its own copy";
    EXPECT_EQ(energy->getName(), "体力丹");
    EXPECT_EQ(energy->getRewardArray().at(0)->getRewardValue(), 3801u);
    // VIP level to purchases per day: 5 from level 0 and 10 from level 3.
    EXPECT_EQ(energy->getVipLimits(), (std::unordered_map<int, int>{{0, 5}, {3, 10}}));
    // Each pair is the last purchase number of a step and its gold: purchases 1 to 5 cost 10 each,
    // and 6 to 10 cost 20 each.
    EXPECT_EQ(energy->getPriceLadder(), (ZRN_ShopGoodsTemplate::PriceLadder{{5, 10}, {10, 20}}));
    // The steps were added to the shop's copy alone, so the catalogue's goods still sell at the
    // list price.
    EXPECT_TRUE(table()->getShopGoodsTemplate(1)->getPriceLadder().empty());
    EXPECT_TRUE(items->getShopItemGoodsTemplate(2)->hasFixedPrice());
    EXPECT_EQ(items->getShopItemGoodsTemplate(2)->getFixedPrice(), 30u);

    const ZRN_ShopTemplate* gifts = table()->getShopTemplete(10002);
    ASSERT_NE(gifts, nullptr);
    EXPECT_EQ(idsOf(gifts->getGoods()), (std::vector<int>{7}));
    EXPECT_EQ(gifts->getGoodsTemplate(7), gifts->getShopGoodsTemplate(7));
    // The item lookup does not fall back to the other list, so goods 7 is not found through it.
    EXPECT_EQ(gifts->getShopItemGoodsTemplate(7), nullptr);

    ASSERT_NE(table()->getSupplementItemByType(1), nullptr);
    EXPECT_EQ(table()->getSupplementItemByType(1)->getGoodsId(), 1);
    // The same item id that goods 1 gives as its reward above, which ties the supplement to the
    // goods that sells it.
    EXPECT_EQ(table()->getSupplementItemByType(1)->getTypeId(), 3801);
    EXPECT_EQ(table()->getSupplementItemByType(1)->getRecoveryTimes(), 3);
    EXPECT_EQ(table()->getSupplementItemByType(2)->getName(), "精力丹");
    EXPECT_EQ(table()->getSupplementItemByType(3), nullptr);
    EXPECT_EQ(table()->getRefreshItemId(), 1002);
    EXPECT_EQ(table()->getRefreshGold(), 25);
    ASSERT_EQ(table()->getFirstPayTemplates().size(), 2u);
    EXPECT_EQ(table()->getFirstPayTemplates().at(1)->getID(), 1005u);
    EXPECT_EQ(table()->getFirstPayTemplates().at(1)->getType(), 2);
    EXPECT_EQ(table()->getVipContent(), (std::vector<std::string>{"VIP0", "VIP1"}));
}

TEST_F(ShopTables, MissingFilesLeaveEmptyTables)
{
    useNoFiles();
    // The set-up has already filled the tables, so this second load also shows that old entries
    // are cleared and not kept when the files cannot be found.
    table()->load();
    EXPECT_TRUE(table()->getGoodsCatalogue().size() == 0);
    EXPECT_EQ(table()->getShopTemplete(10001), nullptr);
    EXPECT_EQ(table()->getSupplementItemByType(1), nullptr);
    EXPECT_TRUE(table()->getVipContent().empty());
}

TEST_F(ShopTables, PurchasesLeftFollowTheBestLimitAtOrBelowTheVipLevelAndTheTopLevel)
{
    // In these cases left is -1 when the goods have no limit, which differs from 0 for none left.
    // more tells whether a higher VIP level would raise the limit.
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, int>> limits;
        uint8_t vip;
        int bought;
        int left;
        bool more;
    };
    // The best limit is the largest at or below the level, not the nearest: with 5, 9 and 4 at
    // levels 0, 1 and 3, VIP 4 gets 9, and one bought leaves 8. Buying 12 against a limit of 10
    // gives 0 and not -2, so the result can't be mistaken for the unlimited -1.
    const Case cases[] = {
        {"no limits at all", {}, 3, 7, -1, false},
        {"no entry for the level: the lower level's", {{0, 5}, {3, 10}}, 2, 0, 5, true},
        {"no entry at or below the level", {{5, 6}}, 3, 0, 0, true},
        {"the best of the lower levels", {{0, 5}, {1, 9}, {3, 4}}, 4, 1, 8, false},
        {"limit less bought", {{0, 5}, {3, 10}}, 3, 4, 6, false},
        {"more bought than the limit", {{0, 5}, {3, 10}}, 3, 12, 0, false},
        {"the top level allows more", {{3, 10}, {12, 20}}, 3, 10, 0, true},
        {"at the top level", {{3, 10}, {12, 20}}, 12, 1, 19, false},
    };
    for (const Case& c : cases)
    {
        ZRN_ShopGoodsTemplate goods;
        for (const auto& [vip, limit] : c.limits)
            goods.addVipLimit(vip, limit);
        goods.setRealBuyNum(c.bought);
        // The goods read the player's level when asked, so it must be set before the two calls
        // below.
        pushRoleVip(c.vip);
        EXPECT_EQ(goods.getLeftBuyTimes(), c.left) << c.name;
        EXPECT_EQ(goods.canUp4MoreTimes(), c.more) << c.name;
    }
}

TEST_F(ShopTables, GoodsCanBeBoughtBelowTheirLimitFromTheirVipLevel)
{
    pushRoleVip(2);
    const ZRN_ShopGoodsTemplate* unlimited = table()->getShopGoodsTemplate(1);
    // The cast only removes the const added by the declaration above; the table hands out a
    // mutable template. Fifty purchases show that goods without a limit never run out.
    const_cast<ZRN_ShopGoodsTemplate*>(unlimited)->setRealBuyNum(50);
    EXPECT_TRUE(table()->shopGoodsCanBuy(unlimited));
    ZRN_ShopGoodsTemplate* hammer = table()->getShopGoodsTemplate(3);
    // The hammer's limit is 5: a fifth purchase is still allowed after four, and a sixth is not.
    hammer->setRealBuyNum(4);
    EXPECT_TRUE(table()->shopGoodsCanBuy(hammer));
    hammer->setRealBuyNum(5);
    EXPECT_FALSE(table()->shopGoodsCanBuy(hammer));
    // Goods 7 ask for VIP 3, so the level alone refuses them, with nothing bought yet.
    EXPECT_FALSE(table()->shopGoodsCanBuy(table()->getShopGoodsTemplate(7))) << "VIP 3 goods at VIP 2";
    EXPECT_FALSE(table()->shopGoodsCanBuy(nullptr));
}

TEST_F(ShopTables, PriceLadderGivesTheNextPriceAndTheTotal)
{
    // A ladder entry is the last purchase number of a step and its gold; -1 marks one fixed price.
    // next is the price of purchase bought + 1, and total is the sum over the next count
    // purchases.
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, int>> ladder;
        int bought;
        uint8_t count;
        uint32_t next;
        uint32_t total;
    };
    // With three bought, four more are purchases 4 to 7: two at 10 and two at 20, which is 60.
    // With eight bought and the last step ending at 10, purchases 9 to 13 all cost 20, which is
    // 100. A count of 0 costs nothing, though the next price is still given.
    const Case cases[] = {
        {"within the first step", {{5, 10}, {10, 20}, {9999, 50}}, 0, 3, 10, 30},
        {"across two steps", {{5, 10}, {10, 20}, {9999, 50}}, 3, 4, 10, 60},
        {"a step's last purchase", {{5, 10}, {10, 20}, {9999, 50}}, 4, 1, 10, 10},
        {"from the second step", {{5, 10}, {10, 20}, {9999, 50}}, 5, 1, 20, 20},
        {"past the last step at its price", {{5, 10}, {10, 20}}, 8, 5, 20, 100},
        {"all bought past the last step", {{5, 10}, {10, 20}}, 12, 2, 20, 40},
        {"fixed price", {{-1, 30}}, 4, 3, 30, 90},
        {"no purchase", {{5, 10}}, 0, 0, 10, 0},
    };
    for (const Case& c : cases)
    {
        ZRN_ShopGoodsTemplate goods;
        for (const auto& [step, gold] : c.ladder)
            goods.addPriceStep(step, gold);
        goods.setRealBuyNum(c.bought);
        EXPECT_EQ(ZRN_FunctionItemShop::getPrice(&goods), c.next) << c.name;
        EXPECT_EQ(ZRN_FunctionItemShop::calculateCostMoney(&goods, c.count), c.total) << c.name;
        // Both totals must agree for each case, since either one can be the price a player is
        // shown or asked for.
        EXPECT_EQ(ZRN_FunctionItemShop::totalPrice(&goods, c.count), c.total) << c.name;
    }
    // Without a ladder each purchase costs the list price.
    const ZRN_ShopGoodsTemplate* listed = table()->getShopGoodsTemplate(1);
    // The catalogue's goods 1 has no steps, so its list price of 20 holds for each purchase and
    // three cost 60.
    EXPECT_EQ(ZRN_FunctionItemShop::getPrice(listed), 20u);
    EXPECT_EQ(ZRN_FunctionItemShop::calculateCostMoney(listed, 3), 60u);
    // A repeated purchase number keeps its first gold.
    EXPECT_EQ(ZRN_FunctionItemShop::getPrice(table()->getShopTemplete(10001)->getShopItemGoodsTemplate(1)), 10u);
    // Null goods give a price of 0 and are not dereferenced.
    EXPECT_EQ(ZRN_FunctionItemShop::getPrice(nullptr), 0u);
}

TEST_F(ShopTables, HubKeepsTheTableShopsBoughtCounts)
{
    // The manager is created first because the shop functions are reached through it.
    ZRN_FunctionManager::getInstance();
    auto* hub = ZRN_FunctionShop::getInstance();
    ASSERT_NE(hub, nullptr);
    ZRN_ShopTemplate* items = table()->getShopTemplete(10001);
    ZRN_ShopTemplate* gifts = table()->getShopTemplete(10002);
    // Both counts start above zero, so the zeros expected after the message can only come from a
    // reset.
    gifts->getShopGoodsTemplate(7)->setRealBuyNum(1);
    items->getShopItemGoodsTemplate(1)->setRealBuyNum(9);

    // Shops not listed go back to 0; another shop's entry changes nothing.
    deliver(hub, BodyWriter().u16(2).u16(10003).u16(1).u16(4).u16(10001).u16(2).u16(2).frame(10702));
    // The message does name goods 1, but under shop 10003. Entries must be matched by shop and
    // goods together, or this count would become 4.
    EXPECT_EQ(items->getShopItemGoodsTemplate(1)->getRealBuyNum(), 0);
    EXPECT_EQ(items->getShopItemGoodsTemplate(2)->getRealBuyNum(), 2);
    EXPECT_EQ(gifts->getShopGoodsTemplate(7)->getRealBuyNum(), 0);

    // A success adds the pending count; a failure or another shop adds nothing.
    items->getShopItemGoodsTemplate(1)->setRealBuyNum(2);
    // Records the shop, goods and count. The reply carries only a result and a shop, so the 3
    // added to the 2 already bought comes from here.
    hub->SendShopBuy(10001, 1, 3);
    deliver(hub, BodyWriter().u8(1).u16(10001).frame(10705));
    EXPECT_EQ(items->getShopItemGoodsTemplate(1)->getRealBuyNum(), 5);
    deliver(hub, BodyWriter().u8(8).u16(10001).frame(10705));
    EXPECT_EQ(items->getShopItemGoodsTemplate(1)->getRealBuyNum(), 5);
    deliver(hub, BodyWriter().u8(1).u16(10004).frame(10705));
    EXPECT_EQ(items->getShopItemGoodsTemplate(1)->getRealBuyNum(), 5);
    // The shop id of the latest reply has replaced the 10001 that was sent.
    EXPECT_EQ(hub->getPendingShop(), 10004);
}
// A slot block: type, goods id, number, cost type, cost value, bought, index.
struct Slot
{
    // Must be a catalogue id for the slot to get its goods; 404 is used for one that is not there.
    uint16_t goods;
    // The server's slot number, written as the last byte of the slot after the bought flag.
    uint8_t index;
    bool bought = false;
};

// Only shops 10003 and 10004 carry the activity fields and the refresh time; for any other shop
// the slot count follows the id directly. The reader has to make the same distinction, or it loses
// its place in the blocks that follow.
void writeBlock(BodyWriter& body, uint16_t shopId, const std::vector<Slot>& slots, uint16_t refreshes)
{
    body.u16(shopId);
    if (shopId == 10003 || shopId == 10004)
        body.str("活动").u32(1700000000).u8(2).u16(80).u32(1700003600);
    body.u16(static_cast<uint16_t>(slots.size()));
    // Number, cost type and cost are the same for each slot, so the tests tell slots apart by
    // goods, index and bought flag.
    for (const Slot& slot : slots)
        body.u8(1).u16(slot.goods).u32(5).u8(3).u32(40).u8(slot.bought ? 1 : 0).u8(slot.index);
    body.u16(refreshes);
}

// Lists the slot numbers given by the server, which need not start at 0 or match the positions in
// the list.
std::vector<int> indexesOf(const engine::RefVector<ZRN_GoodsBoughtData>& list)
{
    std::vector<int> indexes;
    for (const ZRN_GoodsBoughtData* slot : list)
        indexes.push_back(slot->getIndex());
    return indexes;
}

TEST_F(ShopTables, HubMakesItsThreeShopsWhichRegisterBeforeIt)
{
    ZRN_FunctionManager* functions = ZRN_FunctionManager::getInstance();
    ZRN_FunctionShop* hub = ZRN_FunctionShop::getInstance();
    ASSERT_NE(hub, nullptr);
    // Asking for the hub was enough to create and register the three shops under their function
    // numbers.
    EXPECT_EQ(functions->getFunctionByType(1202), hub->getItemShop());
    EXPECT_EQ(functions->getFunctionByType(1207), hub->getBadgeShop());
    EXPECT_EQ(functions->getFunctionByType(1209), hub->getTreasureShop());
    // The hub and both slot shops listen to 10705, so each purchase result reaches all of them and
    // each has to check the shop id itself.
    EXPECT_EQ(hub->getProtocols(), (std::vector<int>{10702, 10705}));
    EXPECT_EQ(hub->getBadgeShop()->getProtocols(), (std::vector<int>{10711, 10730, 10721, 10705}));
    EXPECT_EQ(hub->getTreasureShop()->getProtocols(), (std::vector<int>{10711, 10705, 10736, 10737, 10721, 10730}));
}

TEST_F(ShopTables, ServerMadeListsFollowTheirMessages)
{
    ZRN_FunctionManager::getInstance();
    ZRN_FunctionBadgeShop* badge = ZRN_FunctionBadgeShop::getInstance();
    ZRN_FunctionTreasureShop* market = ZRN_FunctionTreasureShop::getInstance();
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(market, nullptr);
    BodyWriter lists;
    lists.u16(3);
    writeBlock(lists, 10004, {{201, 0}, {404, 1}}, 2);
    // Placed between the two known shops on purpose: its nine refreshes and its slot must be read
    // past exactly, or the black market's block after it would be misread.
    writeBlock(lists, 10009, {{3, 7}}, 9);
    writeBlock(lists, 10003, {{3, 0, true}}, 4);
    // Each controller holds its own copy of both shops' lists and fills it from its own delivery.
    for (ZRN_MsgDeliver* receiver : std::vector<ZRN_MsgDeliver*>{badge, market})
        deliver(receiver, lists.frame(10711));
    for (ZRN_BadgeShopData* data : {badge->getShopData(), market->getTreasureShopData()})
    {
        // A slot the catalogue lacks stays without goods; another shop's block is dropped.
        EXPECT_EQ(indexesOf(data->getBadgeList()), (std::vector<int>{0, 1}));
        EXPECT_EQ(data->getBadgeList().at(0)->getShopGoods(), table()->getShopGoodsTemplate(201));
        EXPECT_EQ(data->getBadgeList().at(1)->getShopGoods(), nullptr);
        EXPECT_EQ(data->getBadgeList().at(0)->getNum(), 5u);
        EXPECT_EQ(data->getBadgeList().at(0)->getCostType(), 3);
        EXPECT_EQ(data->getBadgeList().at(0)->getCostValue(), 40u);
        EXPECT_EQ(indexesOf(data->getTreasureList()), (std::vector<int>{0}));
        EXPECT_TRUE(data->getTreasureList().at(0)->getIsbuy());
        EXPECT_EQ(data->getBadgeInfo()->getLeftRefreshTimes(), 2);
        EXPECT_EQ(data->getTreasureInfo()->getLeftRefreshTimes(), 4);
        EXPECT_EQ(data->getTreasureInfo()->getNextRefreshTime(), 1700003600u);
        EXPECT_EQ(data->getTreasureInfo()->getActivityName(), "活动");
    }

    // A refresh of the black market alone leaves the reputation shop's list.
    BodyWriter refresh;
    // On success the result code is followed by a count of shop blocks, here one, and then the
    // blocks.
    refresh.u8(1).u16(1);
    writeBlock(refresh, 10003, {{3, 4}, {3, 5}}, 3);
    // Given to the reputation controller alone, so the black market controller keeps its first
    // list, as the last check of this test shows.
    deliver(badge, refresh.frame(10721));
    EXPECT_EQ(indexesOf(badge->getShopData()->getTreasureList()), (std::vector<int>{4, 5}));
    EXPECT_EQ(indexesOf(badge->getShopData()->getBadgeList()), (std::vector<int>{0, 1}));
    EXPECT_EQ(badge->getShopData()->getTreasureInfo()->getLeftRefreshTimes(), 3);
    // A failed refresh changes nothing.
    deliver(badge, BodyWriter().u8(4).frame(10721));
    EXPECT_EQ(indexesOf(badge->getShopData()->getTreasureList()), (std::vector<int>{4, 5}));
    // The automatic refresh of the reputation shop replaces its list only.
    BodyWriter automatic;
    // An automatic refresh is a single block with neither a result code nor a block count in
    // front.
    writeBlock(automatic, 10004, {{201, 9}}, 1);
    deliver(market, automatic.frame(10730));
    EXPECT_EQ(indexesOf(market->getTreasureShopData()->getBadgeList()), (std::vector<int>{9}));
    EXPECT_EQ(indexesOf(market->getTreasureShopData()->getTreasureList()), (std::vector<int>{0}));
}

TEST_F(ShopTables, SlotPurchasesMarkTheirSlotOnlyOnSuccessOfTheirShop)
{
    ZRN_FunctionManager::getInstance();
    ZRN_FunctionBadgeShop* badge = ZRN_FunctionBadgeShop::getInstance();
    ZRN_FunctionTreasureShop* market = ZRN_FunctionTreasureShop::getInstance();
    BodyWriter lists;
    lists.u16(2);
    writeBlock(lists, 10004, {{201, 0}, {201, 1}}, 2);
    writeBlock(lists, 10003, {{3, 0}, {3, 1}}, 2);
    deliver(badge, lists.frame(10711));
    deliver(market, lists.frame(10711));

    // Remembers the slot index, since the reply does not say which slot was bought.
    badge->SendShopBadgeBuy(1);
    EXPECT_EQ(badge->getPendingIndex(), 1);
    deliver(badge, BodyWriter().u8(8).u16(10004).frame(10705));
    EXPECT_FALSE(badge->getShopData()->getBadgeList().at(1)->getIsbuy());
    // A failure clears the remembered index as well, so a late success could not mark slot 1.
    EXPECT_EQ(badge->getPendingIndex(), 0);
    // Sent again because the failure above cleared the index; without this the success below would
    // find slot 0 remembered.
    badge->SendShopBadgeBuy(1);
    deliver(badge, BodyWriter().u8(1).u16(10004).frame(10705));
    EXPECT_TRUE(badge->getShopData()->getBadgeList().at(1)->getIsbuy());
    EXPECT_FALSE(badge->getShopData()->getBadgeList().at(0)->getIsbuy());

    // The black market marks its own list, and only for its shop id.
    market->SendShopTreasureBuy(0);
    // A success for the reputation shop also arrives here and must not mark the black market's
    // slot with the same index.
    deliver(market, BodyWriter().u8(1).u16(10004).frame(10705));
    EXPECT_FALSE(market->getTreasureShopData()->getTreasureList().at(0)->getIsbuy());
    // Asked for again, so the success below has a fresh request of its own to complete.
    market->SendShopTreasureBuy(0);
    deliver(market, BodyWriter().u8(1).u16(10003).frame(10705));
    EXPECT_TRUE(market->getTreasureShopData()->getTreasureList().at(0)->getIsbuy());
    // The slot bought through the reputation controller stays unsold in this controller's copy,
    // which had no such reply to mark it.
    EXPECT_FALSE(market->getTreasureShopData()->getBadgeList().at(1)->getIsbuy());
}
} // namespace
