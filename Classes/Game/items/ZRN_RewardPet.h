#pragma once

#include <cstdint>

#include "framework/tables/ZRN_ServerData.h"

// One partner a compose produced. Wire: u16 template id, u8 level, u8 rank.
class ZRN_RewardPet : public ZRN_ServerData
{
public:
    ZRN_RewardPet() = default;
    ~ZRN_RewardPet() override = default;

    // True when the whole record was there; missing fields read 0.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    virtual uint16_t getTypeId() const { return m_nTypeId; }
    virtual uint8_t getLevel() const { return m_nLevel; }
    virtual uint8_t getRank() const { return m_nRank; }

private:
    uint16_t m_nTypeId = 0;
    uint8_t m_nLevel = 0;
    uint8_t m_nRank = 0;
};
