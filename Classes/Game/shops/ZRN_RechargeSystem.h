#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "framework/tables/ZRN_Singleton.h"
#include "shops/ZRN_VipConfig.h"

// Where a purchase meets the player's gold, and the VIP limits table ("config/vip_limit.xml",
// one row per VIP level 0..12), read when the object is first used. Main thread only.
class ZRN_RechargeSystem : public engine::Ref, public ZRN_Singleton<ZRN_RechargeSystem>
{
public:
    static constexpr const char* kTableFile = "config/vip_limit.xml";
    static constexpr uint16_t kMaxVipLevel = 12;
    static constexpr int kRechargeFunction = 304;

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

private:
    engine::RefVector<ZRN_VipConfig> m_vRows;
};
