/*
 * Prices table-shop goods, sends their purchases and gives the item page its own function entry.
 * The entry borrows the hub's window with the page preselected, while the hub calls
 * createFrameWindow for the page itself. Prices follow a ladder read against the purchases made
 * today, so a quote holds only until those counts change.
 */
#include "shops/ZRN_FunctionItemShop.h"

#include "shops/ZRN_FunctionShop.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "shops/ZRN_ItemShopLayer.h"
#include "shops/ZRN_RechargeSystem.h"
#include "shops/ZRN_ShopGoodsTemplate.h"

#include <algorithm>
#include <limits>

ZRN_FunctionItemShop* ZRN_FunctionItemShop::s_pInstance = nullptr;

namespace
{
// Sums are made in 64 bits and held to the unsigned range here, so a total past 4294967295 stays
// at that limit instead of wrapping to a small price.
uint32_t clampedGold(int64_t gold)
{
    return static_cast<uint32_t>(std::clamp<int64_t>(gold, 0, std::numeric_limits<uint32_t>::max()));
}
} // namespace

ZRN_FunctionItemShop::ZRN_FunctionItemShop()
{
    s_pInstance = this;
}

ZRN_FunctionItemShop::~ZRN_FunctionItemShop()
{
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

ZRN_Window* ZRN_FunctionItemShop::createMainWindow(void*)
{
    ZRN_FunctionShop* hub = ZRN_FunctionShop::getInstance();
    ZRN_FunctionShop::EnterParameter parameter;
    parameter.page = kPage;
    return hub ? hub->createMainWindow(&parameter) : nullptr;
}

bool ZRN_FunctionItemShop::enter(engine::Ref* sender, void* data, ZRN_ResultDetail* detail, bool replace)
{
    return ZRN_FunctionShop::openPageOfOpenWindow(kPage) || ZRN_Function::enter(sender, data, detail, replace);
}

ZRN_Window* ZRN_FunctionItemShop::createFrameWindow()
{
    return ZRN_ItemShopLayer::create(this);
}

engine::Node* ZRN_FunctionItemShop::createEntrance()
{
    return nullptr;
}

uint32_t ZRN_FunctionItemShop::getPrice(const ZRN_ShopGoodsTemplate* goods)
{
    if (!goods)
        return 0;
    const ZRN_ShopGoodsTemplate::PriceLadder& ladder = goods->getPriceLadder();
    if (ladder.empty())
        return goods->getPrice();
    const int bought = goods->getRealBuyNum();
    // With steps 3: 10 gold and 6: 20 gold, 2 bought gives 10, 3 bought gives 20, and 6 bought
    // leaves the loop for the last step's 20.
    for (const auto& [count, gold] : ladder)
        if (count > bought)
            return clampedGold(gold);
    return clampedGold(ladder.rbegin()->second);
}

uint32_t ZRN_FunctionItemShop::calculateCostMoney(const ZRN_ShopGoodsTemplate* goods, uint8_t count)
{
    if (!goods)
        return 0;
    const ZRN_ShopGoodsTemplate::PriceLadder& ladder = goods->getPriceLadder();
    if (ladder.empty())
        return clampedGold(int64_t{goods->getPrice()} * count);
    const int64_t bought = goods->getRealBuyNum();
    const int64_t end = bought + count;
    int64_t previous = 0;
    int64_t sum = 0;
    // With steps 3: 10 gold and 6: 20 gold, 2 bought and 5 more wanted, end is 7: one at 10, three
    // at 20, then one past the ladder at 20, in all 90. Steps already used up only move the lower
    // bound.
    for (const auto& [step, gold] : ladder)
    {
        if (bought >= step)
        {
            previous = step;
            continue;
        }
        const int64_t start = std::max(previous, bought);
        if (end <= step)
            return clampedGold(sum + (end - start) * gold);
        sum += (step - start) * gold;
        previous = step;
    }
    const int64_t lastStep = ladder.rbegin()->first;
    sum += (end - std::max(lastStep, bought)) * ladder.rbegin()->second;
    return clampedGold(sum);
}

uint32_t ZRN_FunctionItemShop::totalPrice(const ZRN_ShopGoodsTemplate* goods, uint8_t count)
{
    if (goods && goods->hasFixedPrice())
        return clampedGold(int64_t{goods->getFixedPrice()} * count);
    return calculateCostMoney(goods, count);
}

void ZRN_FunctionItemShop::buyTableGoods(uint16_t shopId, ZRN_ShopGoodsTemplate* goods, uint8_t count)
{
    if (!goods)
        return;
    if (goods->getCoinType() == ZRN_ShopGoodsTemplate::kMoneyGold)
    {
        ZRN_RechargeSystem::getInstance()->goBuyGoods(kShopId, goods->getGoodsID(), count, totalPrice(goods, count));
        return;
    }
    ZRN_FunctionShop* hub = ZRN_FunctionShop::getInstance();
    if (!hub)
        return;
    // The overlay waits for the hub check, so it is not shown when no request can go out.
    ZRN_ResWindow::showLoading(kWaitSeconds, nullptr);
    hub->SendShopBuy(shopId, goods->getGoodsID(), count);
}
