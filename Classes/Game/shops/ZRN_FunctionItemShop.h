#pragma once

#include <cstdint>

#include "framework/functions/ZRN_Function.h"

class ZRN_ShopGoodsTemplate;

// The controller of the item shop, a page of the shop hub (function type 1202, shop 10001),
// and the price ladder of the table shops' goods.
class ZRN_FunctionItemShop : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 1202;
    static constexpr uint16_t kShopId = 10001;
    static constexpr int kPage = 1;
    static constexpr int kWaitSeconds = 15;

    ZRN_FunctionItemShop();
    ~ZRN_FunctionItemShop() override;

    // The controller the function manager built; null before.
    static ZRN_FunctionItemShop* getInstance() { return s_pInstance; }

    // The shop window on the item page.
    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    // The item page of an open shop window, else the base entry.
    bool enter(engine::Ref* sender, void* data, ZRN_ResultDetail* detail, bool replace) override;
    // The item shop's page; null when it cannot be built.
    virtual ZRN_Window* createFrameWindow();

    // The gold of the goods' next purchase: the gold of the first step whose purchase number
    // is above the purchases made today, or of the last step past them; the list price without
    // a ladder. 0 for null goods.
    static uint32_t getPrice(const ZRN_ShopGoodsTemplate* goods);
    // The gold of `count` more purchases, step by step; purchases past the last step cost the
    // last step's gold, and without a ladder each costs the list price. 0 for null goods.
    static uint32_t calculateCostMoney(const ZRN_ShopGoodsTemplate* goods, uint8_t count);
    // What the shop windows charge for `count` purchases: count x the fixed price when the
    // ladder has one, else calculateCostMoney.
    static uint32_t totalPrice(const ZRN_ShopGoodsTemplate* goods, uint8_t count);
    // A table goods bought from a quantity picker: gold goods through the gold gate of the
    // item shop, others sent at once behind the loading overlay.
    static void buyTableGoods(uint16_t shopId, ZRN_ShopGoodsTemplate* goods, uint8_t count);

private:
    static ZRN_FunctionItemShop* s_pInstance;
};
