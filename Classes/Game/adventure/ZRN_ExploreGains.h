#pragma once

#include <cstdint>

#include "base/RefVector.h"
#include "framework/tables/ZRN_RewardData.h"

class ZRN_MsgBuffer;

// What one explore attempt gave: role exp, partner exp, coin, the critical factor (2, 4 or 8;
// any other value none) and the item rewards in message order. The single attempt and the
// one-key rounds carry the same fields in different orders.
class ZRN_ExploreGains
{
public:
    virtual ~ZRN_ExploreGains();

    virtual uint32_t getRoleExp() const { return m_nRoleExp; }
    virtual void setRoleExp(uint32_t exp) { m_nRoleExp = exp; }
    virtual uint32_t getGerExp() const { return m_nGerExp; }
    virtual void setGerExp(uint32_t exp) { m_nGerExp = exp; }
    virtual uint32_t getCoin() const { return m_nCoin; }
    virtual void setCoin(uint32_t coin) { m_nCoin = coin; }
    virtual uint8_t getCrit() const { return m_nCrit; }
    virtual void setCrit(uint8_t crit) { m_nCrit = crit; }

    const engine::RefVector<ZRN_RewardData>& getRewards() const { return m_vRewards; }
    bool hasRewards() const { return !m_vRewards.empty(); }

protected:
    // u16 k, k x (u16 template id, u32 amount) as item rewards; false when cut short.
    bool readRewards(ZRN_MsgBuffer& buffer);
    // u32 role exp, u32 partner exp, u32 coin, u8 crit; false when cut short.
    bool readNumbers(ZRN_MsgBuffer& buffer);

private:
    engine::RefVector<ZRN_RewardData> m_vRewards;
    uint32_t m_nRoleExp = 0;
    uint32_t m_nGerExp = 0;
    uint32_t m_nCoin = 0;
    uint8_t m_nCrit = 0;
};
