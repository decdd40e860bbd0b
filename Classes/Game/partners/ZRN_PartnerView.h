#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_ServerData.h"

// The compact record of someone's partner: u16 rank, u16 level, u16 type id.
class ZRN_PartnerView : public ZRN_ServerData
{
public:
    ZRN_PartnerView();
    ~ZRN_PartnerView() override;

    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    virtual uint16_t getRank() const { return m_nRank; }
    virtual void setRank(uint16_t rank) { m_nRank = rank; }
    virtual uint16_t getLevel() const { return m_nLevel; }
    virtual void setLevel(uint16_t level) { m_nLevel = level; }
    virtual uint16_t getTypeID() const { return m_nTypeID; }
    virtual void setTypeID(uint16_t typeId) { m_nTypeID = typeId; }

    // The template's name, plain or in its star's colour mark-up; the template's star, 0 (the
    // text unchanged) when the type is unknown.
    uint8_t getNameString(std::string& out) const;
    uint8_t getNameRichString(std::string& out) const;

private:
    uint16_t m_nRank;
    uint16_t m_nLevel;
    uint16_t m_nTypeID;
};
