#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "framework/tables/ZRN_Singleton.h"
#include "shops/ZRN_VipConfig.h"

class ZRN_GoodsBoughtData;

namespace engine
{
class Node;
}

// Where a purchase meets the player's gold, and the VIP limits table ("config/vip_limit.xml",
// one row per VIP level 0..12), read when the object is first used. Main thread only.
class ZRN_RechargeSystem : public engine::Ref, public ZRN_Singleton<ZRN_RechargeSystem>
{
public:
    static constexpr const char* kTableFile = "config/vip_limit.xml";
    static constexpr uint16_t kMaxVipLevel = 12;
    static constexpr int kRechargeFunction = 304;
    static constexpr int kWaitSeconds = 15;

    // What ran short (goRecharge): the supplement types energy and stamina, and the paid
    // refreshes of the black market and the reputation shop.
    enum RechargeType
    {
        kRechargeEnergy = 1,
        kRechargeStamina = 2,
        kRechargeBlackMarket = 4,
        kRechargeReputation = 5,
    };

    ZRN_RechargeSystem();
    ~ZRN_RechargeSystem() override;

    // The rows of the "vip" elements below the root, in file order; none without the file.
    void load();
    // The first row of the level, or null.
    ZRN_VipConfig* getVipConfig(uint16_t level) const;
    // The row of the player's VIP level, or null.
    ZRN_VipConfig* getCurrentConfig() const;
    ZRN_VipConfig* getMaxVipConfig() const { return getVipConfig(kMaxVipLevel); }
    const engine::RefVector<ZRN_VipConfig>& getRows() const { return m_vRows; }

    // Offers the recharge when gold runs short.
    void ready4Pay();
    // Asks the function manager for the recharge function.
    void enterPayShop(engine::Ref* sender);

    // The shortage gate: energy and stamina open the supplement popup on the node (true when
    // it opened); the refresh types run the shop's paid refresh. Other types do nothing: false.
    bool goRecharge(int type, engine::Node* parent);
    // The paid refresh of the black market (10003) or the reputation shop (any other id): the
    // confirmation with the refresh gold while refreshes are left, else why not.
    void goShopRefresh(int shopId);
    // The loading overlay and the refresh request of the shop.
    void goTreasureShopRefresh(engine::Ref* sender);
    void goBadgeShopRefresh(engine::Ref* sender);

    // Whether gold plus bonus gold covers the price.
    static bool hasEnoughGold(uint32_t price);
    // The gold gate of a gold purchase in the item shop (10001, goods id) or the black market
    // (10003, slot index): short of gold, the recharge box; else the confirmation with the
    // goods' name and count, whose "购买" sends the purchase that box showed. True when a box
    // was shown; false, with nothing kept, for another shop, goods the tables lack (nothing
    // shown) or a slot the black market no longer lists (told as kSlotGone).
    bool goBuyGoods(uint16_t shopId, uint16_t goods, uint16_t count, uint32_t price);
    // The pending purchase of the item shop: goods and the low 8 bits of the count.
    void goBuyItemShop(engine::Ref* sender);
    // The pending purchase of the black market: the slot index.
    void goBuyTreasureShop(engine::Ref* sender);
    // The goods and count of the purchase last put to the player or confirmed.
    uint16_t getPendingGoods() const { return m_nPendingGoods; }
    uint16_t getPendingCount() const { return m_nPendingCount; }

    static constexpr const char* kSlotGone = "该商品已不在黑市中";

private:
    // The black market's slot of the index, or null.
    static const ZRN_GoodsBoughtData* blackMarketSlot(uint16_t index);

    engine::RefVector<ZRN_VipConfig> m_vRows;
    uint16_t m_nPendingGoods = 0;
    uint16_t m_nPendingCount = 0;
};
