#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "framework/tables/ZRN_ServerData.h"

class ZRN_PlayerBattleInfo;

// The summary of the previous world-boss event (12413):
//   u16 rank, u16 seconds, u16 max hp, u16 n, n full ZRN_PlayerBattleInfo, u16 m, m strings
// Seconds are kept in 32 bits: 12414 carries them as a u32.
class ZRN_PreBattleRecord : public ZRN_ServerData
{
public:
    static ZRN_PreBattleRecord* create();
    ~ZRN_PreBattleRecord() override;

    // Replaces both lists; a list stops at the first entry that cannot be read.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;
    void clear();

    virtual uint16_t getRank() const { return m_nRank; }
    virtual void setRank(uint16_t rank) { m_nRank = rank; }
    virtual uint32_t getSeconds() const { return m_nSeconds; }
    virtual void setSeconds(uint32_t seconds) { m_nSeconds = seconds; }
    virtual uint64_t getMaxHp() const { return m_nMaxHp; }

    const engine::RefVector<ZRN_PlayerBattleInfo>& getDamageList() const { return m_vDamage; }
    const std::vector<std::string>& getStrings() const { return m_vStrings; }

protected:
    ZRN_PreBattleRecord() = default;

private:
    uint16_t m_nRank = 0;
    uint32_t m_nSeconds = 0;
    uint64_t m_nMaxHp = 0;
    engine::RefVector<ZRN_PlayerBattleInfo> m_vDamage;
    std::vector<std::string> m_vStrings;
};
