#pragma once

#include <cstdint>

#include "base/Ref.h"

class ZRN_MsgFieldReader;

// One piece's outcome of a partner-wide one-key strengthen (in 10651):
//   u8 result (1 the level cap was reached; else the coins ran out), u64 equipment uid,
//   u16 start level, u16 now level, u32 coins spent, u16 crit level (levels beyond the paid ones)
class ZRN_EquipStrengthenData : public engine::Ref
{
public:
    virtual bool readMsgBuffer(ZRN_MsgFieldReader& reader);
    virtual uint8_t getResult() const { return m_nResult; }
    virtual uint64_t getEquipUID() const { return m_nEquipUid; }
    virtual uint16_t getStartLv() const { return m_nStartLv; }
    virtual uint16_t getNowLv() const { return m_nNowLv; }
    virtual uint32_t getCostCoin() const { return m_nCostCoin; }
    virtual uint16_t getCritLv() const { return m_nCritLv; }

private:
    uint8_t m_nResult = 0;
    uint64_t m_nEquipUid = 0;
    uint16_t m_nStartLv = 0;
    uint16_t m_nNowLv = 0;
    uint32_t m_nCostCoin = 0;
    uint16_t m_nCritLv = 0;
};
