/*
 * Answers a client's shop requests from one player's gold, badge, items, bought counts and shop
 * slots. A request handler locks the roster, settles a due automatic refresh, then lets buy,
 * refresh or a list builder work on the player, so the reply follows any refresh pushes. Table
 * goods are priced by purchase number from a built-in table, while the server-made shops sell the
 * player's own slots, each once until a restock. A refusal leaves gold, badge and items alone; a
 * success of buy or refresh ends with a frame whose first byte is 1.
 */
#include "ShopMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"
#include "ItemMessages.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <mutex>
#include <utility>

namespace zrntest
{
namespace ShopMessages
{
namespace
{
constexpr int kNoLimit = -1;
constexpr int kFixedPrice = -1;
using Limits = std::array<int, 13>;
// Needs one entry for each VIP level 0 to 12: an entry left out would become 0, which allows no
// purchase at all.
constexpr Limits kUnlimited = {kNoLimit, kNoLimit, kNoLimit, kNoLimit, kNoLimit, kNoLimit, kNoLimit,
                               kNoLimit, kNoLimit, kNoLimit, kNoLimit, kNoLimit, kNoLimit};

struct Reward
{
    uint16_t templateId;
    uint16_t count;
};

// What the stand-in knows of the shipped goods and shop tables.
struct Goods
{
    uint16_t shopId;
    uint16_t goodsId;
    std::vector<Reward> rewards;
    int8_t needVip;
    // Per VIP level 0..12.
    Limits limits;
    // Purchase number -> gold, ascending; a first step of -1 is a fixed price.
    std::vector<std::pair<int, uint32_t>> ladder;
};

const std::vector<Goods>& goods()
{
    // Built once on the first call and const afterwards, so the pointers that find returns stay
    // valid. Reward counts are for one purchase and are multiplied by the requested count.
    static const std::vector<Goods> table = {
        {kItemShop, 1, {{3801, 1}}, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 17, 20}, {{2, 20}, {5, 40}, {9999, 80}}},
        {kItemShop, 2, {{3802, 1}}, 0, {2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8, 9, 10}, {{kFixedPrice, 30}}},
        {kItemShop, 3, {{1002, 1}}, 0, kUnlimited, {{kFixedPrice, 20}}},
        {kItemShop, 4, {{1001, 1}}, 0, kUnlimited, {{kFixedPrice, 100}}},
        {kItemShop, 5, {{1901, 1}}, 0, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, {{5, 10}, {9999, 15}}},
        {kVipGiftShop, 101, {{3801, 5}, {1002, 5}}, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {{kFixedPrice, 60}}},
        {kVipGiftShop, 102, {{3802, 5}, {1001, 2}}, 3, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {{kFixedPrice, 300}}},
    };
    return table;
}

const Goods* find(uint16_t shopId, uint16_t goodsId)
{
    for (const Goods& g : goods())
        if (g.shopId == shopId && g.goodsId == goodsId)
            return &g;
    return nullptr;
}

// The gold of the purchase with that number (1 = the day's first).
uint32_t stepPrice(const Goods& g, int number)
{
    // The first step that reaches the number sets the price, so the steps must ascend. With {2,
    // 20}, {5, 40}, {9999, 80}, purchases 1 and 2 cost 20 each, 3 to 5 cost 40 and the sixth costs
    // 80.
    for (const auto& [step, gold] : g.ladder)
        if (step == kFixedPrice || number <= step)
            return gold;
    // Numbers beyond the last step keep its price. The ladder must hold at least one entry, as
    // back() on an empty vector is undefined.
    return g.ladder.back().second;
}

// Returns the player's counter for these goods, appending one at zero when there is none yet. The
// pointer leads into a vector, so a later append to shopBought can leave it dangling.
SampleBought* boughtEntry(SamplePlayer& player, uint16_t shopId, uint16_t goodsId)
{
    for (SampleBought& b : player.shopBought)
        if (b.shopId == shopId && b.goodsId == goodsId)
            return &b;
    player.shopBought.push_back({shopId, goodsId, 0});
    return &player.shopBought.back();
}

GameFrame buyResult(uint8_t code, uint16_t shopId)
{
    return BodyWriter().u8(code).u16(shopId).frame(kBuyReply);
}

constexpr uint16_t kBadgePush = 10110;

// Writes one shop's block for the lists, the paid refresh and the automatic push alike. It reads
// the player as it stands, so callers must first update the slots, the refreshes left and the
// refresh time.
void writeBlock(BodyWriter& body, const SamplePlayer& player, uint16_t shopId)
{
    body.u16(shopId).str("").u32(0).u8(1).u16(0).u32(player.shopRefreshAt);
    uint16_t n = 0;
    // The count goes out ahead of the slots, so a first pass counts them. Both loops must use the
    // same test, or the count would not match what follows.
    for (const SampleShopSlot& slot : player.shopSlots)
        n = static_cast<uint16_t>(n + (slot.shopId == shopId ? 1 : 0));
    body.u16(n);
    for (const SampleShopSlot& slot : player.shopSlots)
        if (slot.shopId == shopId)
            body.u8(slot.type).u16(slot.goodsId).u32(slot.number).u8(slot.costType).u32(slot.costValue)
                .u8(slot.bought ? 1 : 0).u8(slot.index);
    body.u16(shopId == kBlackMarket ? player.blackMarketRefreshes : player.reputationRefreshes);
}

// 10704 of a slot: u16 shop id, u16 slot index, u8 1.
std::vector<GameFrame> buySlot(SamplePlayer& player, uint16_t shopId, uint16_t index)
{
    // Matches the stored index and not the place in the vector, which holds the slots of both
    // server-made shops.
    auto slot = std::find_if(player.shopSlots.begin(), player.shopSlots.end(),
                             [&](const SampleShopSlot& s) { return s.shopId == shopId && s.index == index; });
    if (slot == player.shopSlots.end())
        return {buyResult(0, shopId)};
    if (slot->bought)
        return {buyResult(8, shopId)};
    // The cost value is for one unit and a slot sells whole: 3 units at a cost of 20 take 60.
    const uint32_t price = slot->costValue * slot->number;
    std::vector<GameFrame> frames;
    // Cost type 3 is paid from the badge, any other type in gold.
    if (slot->costType == 3)
    {
        if (player.badge < price)
            return {buyResult(4, shopId)};
        player.badge -= price;
        frames.push_back(BodyWriter().u32(player.badge).frame(kBadgePush));
    }
    else
    {
        // Added in 64 bits, so two large balances cannot wrap round to a small sum and refuse a
        // player who can pay.
        if (uint64_t{player.gold} + player.goldBonus < price)
            return {buyResult(2, shopId)};
        ItemMessages::spendGold(player, price, frames);
    }
    frames.push_back(ItemMessages::giveItem(player.items, slot->templateId, static_cast<uint16_t>(slot->number)));
    slot->bought = true;
    frames.push_back(buyResult(1, shopId));
    return frames;
}

// 10720: u16 shop id.
std::vector<GameFrame> refresh(SamplePlayer& player, const GameFrame& request)
{
    BodyReader in(request.body);
    const uint16_t shopId = in.u16();
    if (!in.ok() || (shopId != kBlackMarket && shopId != kReputationShop))
        return {BodyWriter().u8(3).frame(kRefreshReply)};
    // A reference, so the decrement further down changes the player's own counter.
    uint16_t& left = shopId == kBlackMarket ? player.blackMarketRefreshes : player.reputationRefreshes;
    if (left == 0)
        return {BodyWriter().u8(4).frame(kRefreshReply)};
    // A refresh item pays first; without one the refresh gold.
    auto item = std::find_if(player.items.begin(), player.items.end(), [](const SampleItem& i) {
        // A worn item or an empty stack does not count as payment.
        return i.templateId == kRefreshItem && i.wearerUid == 0 && i.count > 0;
    });
    std::vector<GameFrame> frames;
    if (item != player.items.end())
        frames.push_back(ItemMessages::takeItem(player.items, item->uid, 1));
    else if (uint64_t{player.gold} + player.goldBonus < kRefreshGold)
        return {BodyWriter().u8(2).frame(kRefreshReply)};
    else
        ItemMessages::spendGold(player, kRefreshGold, frames);
    // Reached only once the refresh is paid, so a refusal uses none up. The block is written after
    // this and the restock, and so shows the lowered count and the slots for sale again.
    --left;
    for (SampleShopSlot& slot : player.shopSlots)
        if (slot.shopId == shopId)
            slot.bought = false;
    BodyWriter body;
    body.u8(1).u16(1);
    writeBlock(body, player, shopId);
    frames.push_back(body.frame(kRefreshReply));
    return frames;
}

// 10704: u16 shop id, u16 goods id (a slot index in the server-made shops), u8 count.
std::vector<GameFrame> buy(SamplePlayer& player, const GameFrame& request)
{
    BodyReader in(request.body);
    const uint16_t shopId = in.u16();
    const uint16_t goodsId = in.u16();
    const uint8_t count = in.u8();
    // The server-made shops share this request but take its second number as a slot index. The
    // count plays no part there, since a slot sells whole.
    if (in.ok() && (shopId == kBlackMarket || shopId == kReputationShop))
        return buySlot(player, shopId, goodsId);
    // A request that cannot be read in full is answered like unknown goods, with 0.
    const Goods* g = in.ok() ? find(shopId, goodsId) : nullptr;
    if (!g || count == 0)
        return {buyResult(0, shopId)};
    if (player.vipLevel < g->needVip)
        return {buyResult(7, shopId)};
    SampleBought* bought = boughtEntry(player, shopId, goodsId);
    const int limit = dailyLimit(shopId, goodsId, player.vipLevel);
    // A request is filled whole or refused: with a limit of 2, one bought and 2 more asked for
    // make 3, which answers 8.
    if (limit != kNoLimit && bought->count + count > limit)
        return {buyResult(8, shopId)};
    // Must come before the counter is raised, as the price depends on how many were bought
    // earlier.
    const uint32_t price = priceOf(shopId, goodsId, bought->count, count);
    if (uint64_t{player.gold} + player.goldBonus < price)
        return {buyResult(2, shopId)};
    std::vector<GameFrame> frames;
    ItemMessages::spendGold(player, price, frames);
    for (const Reward& reward : g->rewards)
        frames.push_back(ItemMessages::giveItem(player.items, reward.templateId,
                                                static_cast<uint16_t>(reward.count * count)));
    bought->count = static_cast<uint16_t>(bought->count + count);
    frames.push_back(buyResult(1, shopId));
    return frames;
}
} // namespace

uint32_t nextRefreshTime(uint32_t now)
{
    // Rounds down to a whole period and adds one, so the result is later than now even on a
    // boundary: 10799 gives 10800, and 10800 gives 21600.
    return (now / kRefreshPeriod + 1) * kRefreshPeriod;
}

uint32_t priceOf(uint16_t shopId, uint16_t goodsId, uint16_t bought, uint16_t count)
{
    const Goods* g = find(shopId, goodsId);
    if (!g)
        return 0;
    uint32_t sum = 0;
    // Prices each purchase by its own number: item shop goods 1 with 1 bought and 3 more are
    // numbers 2, 3 and 4, so 20 + 40 + 40 = 100.
    for (int number = bought + 1; number <= bought + count; ++number)
        sum += stepPrice(*g, number);
    return sum;
}

int dailyLimit(uint16_t shopId, uint16_t goodsId, uint8_t vipLevel)
{
    const Goods* g = find(shopId, goodsId);
    // Unknown goods and VIP levels above 12 also give "no limit", so this result does not show
    // that the goods exist.
    if (!g || vipLevel >= g->limits.size())
        return kNoLimit;
    return g->limits[vipLevel];
}

GameFrame boughtCounts(const SamplePlayer& player)
{
    BodyWriter body;
    body.u16(static_cast<uint16_t>(player.shopBought.size()));
    for (const SampleBought& b : player.shopBought)
        body.u16(b.shopId).u16(b.goodsId).u16(b.count);
    return body.frame(kBuyNumReply);
}

GameFrame shopLists(const SamplePlayer& player)
{
    BodyWriter body;
    body.u16(2);
    writeBlock(body, player, kReputationShop);
    writeBlock(body, player, kBlackMarket);
    return body.frame(kListsReply);
}

uint8_t useSupplement(SamplePlayer& player, uint16_t templateId, uint8_t count, std::vector<GameFrame>& frames)
{
    if (templateId == kEnergySupplement)
    {
        // The cap is tested before adding and does not trim the result: at 90 of 100, two
        // supplements give 90 + 60 * 2 = 210.
        if (player.energy >= player.energyMax)
            return 5;
        player.energy = static_cast<uint16_t>(player.energy + kEnergyPerSupplement * count);
        frames.push_back(BodyWriter().u16(player.energy).u32(player.nextEnergyTime).frame(kEnergyPush));
    }
    else if (templateId == kStaminaSupplement)
    {
        if (player.discoveryTimes >= player.discoveryTimesMax)
            return 5;
        player.discoveryTimes = static_cast<uint16_t>(player.discoveryTimes + kStaminaPerSupplement * count);
        frames.push_back(BodyWriter().u16(player.discoveryTimes).u32(player.nextDiscoveryTime).frame(kStaminaPush));
    }
    return 0;
}

std::vector<GameFrame> settleRefresh(SamplePlayer& player, uint32_t now)
{
    if (player.shopRefreshAt == 0)
    {
        player.shopRefreshAt = nextRefreshTime(now);
        return {};
    }
    if (now < player.shopRefreshAt)
        return {};
    // Counted from now, not from the old time, so several missed periods make one restock: due at
    // 10800 and asked at 40000, the next is 43200. It is set before the blocks are written because
    // they carry it.
    player.shopRefreshAt = nextRefreshTime(now);
    for (SampleShopSlot& slot : player.shopSlots)
        slot.bought = false;
    std::vector<GameFrame> frames;
    for (uint16_t shopId : {kReputationShop, kBlackMarket})
    {
        BodyWriter body;
        writeBlock(body, player, shopId);
        frames.push_back(body.frame(kAutoRefresh));
    }
    return frames;
}

void answerShops(GameServer& server, const PartnerMessages::RosterOf& rosterOf, const Report& report, Clock clock)
{
    // Has to be settled before the handlers below copy the clock, since calling an empty
    // std::function throws.
    if (!clock)
        clock = [] { return static_cast<uint32_t>(std::time(nullptr)); };
    // Tells of an answer that ends in a success.
    const auto told = [report](std::vector<GameFrame> frames, const std::string& what) {
        // Looks at the last frame because the pushes for payment and goods come before the result.
        // The report runs with the roster's mutex held, so it must not lock that mutex again.
        if (report && !frames.empty() && !frames.back().body.empty() && frames.back().body.front() == 1)
            report(what);
        return frames;
    };
    // Every shop answer comes after the automatic refreshes that are due.
    const auto answer = [rosterOf, clock](auto make) {
        // Captures by value because the handlers are kept by the server and run after answerShops
        // has returned.
        return [rosterOf, clock, make](const GameFrame& request) {
            const std::shared_ptr<PartnerMessages::Roster> roster = rosterOf();
            // Held from the refresh to the finished answer, so another request cannot change the
            // player between a check and its payment.
            std::lock_guard<std::mutex> lock(roster->mutex);
            std::vector<GameFrame> frames = settleRefresh(roster->player, clock());
            for (GameFrame& frame : make(roster->player, request))
                frames.push_back(std::move(frame));
            return frames;
        };
    };
    server.reply(kBuyNum, answer([](SamplePlayer& player, const GameFrame&) {
                     return std::vector<GameFrame>{boughtCounts(player)};
                 }));
    server.reply(kBuy, answer([told](SamplePlayer& player, const GameFrame& request) {
                     // Reads the body again for the report text, as buy uses a reader of its own.
                     BodyReader in(request.body);
                     const uint16_t shopId = in.u16();
                     const uint16_t goodsId = in.u16();
                     const uint8_t count = in.u8();
                     return told(buy(player, request), std::to_string(shopId) + " goods " + std::to_string(goodsId) +
                                                           " bought " + std::to_string(count));
                 }));
    server.reply(kLists, answer([](SamplePlayer& player, const GameFrame&) {
                     return std::vector<GameFrame>{shopLists(player)};
                 }));
    server.reply(kRefresh, answer([told](SamplePlayer& player, const GameFrame& request) {
                     BodyReader in(request.body);
                     return told(refresh(player, request), std::to_string(in.u16()) + " refreshed");
                 }));
}
}
}
