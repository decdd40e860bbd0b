#pragma once

#include <cstdint>

#include "framework/tables/ZRN_ServerData.h"

// A partner summary: rank, level and kind, as replies that show another player's partners
// carry it.
class ZRN_PartnerView : public ZRN_ServerData
{
public:
    ZRN_PartnerView();
    ~ZRN_PartnerView() override;

    // u16 rank, u16 level, u16 type id.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;

    virtual uint16_t getRank() const { return m_nRank; }
    virtual void setRank(uint16_t rank) { m_nRank = rank; }
    virtual uint16_t getLevel() const { return m_nLevel; }
    virtual void setLevel(uint16_t level) { m_nLevel = level; }
    virtual uint16_t getTypeID() const { return m_nTypeID; }
    virtual void setTypeID(uint16_t typeId) { m_nTypeID = typeId; }

private:
    uint16_t m_nRank = 0;
    uint16_t m_nLevel = 0;
    uint16_t m_nTypeID = 0;
};
