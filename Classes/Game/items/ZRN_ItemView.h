#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_ServerData.h"

// The compact item record that broadcasts carry:
//   u16 template id, u8 level, u8 rank, u16 count
class ZRN_ItemView : public ZRN_ServerData
{
public:
    ZRN_ItemView();
    ~ZRN_ItemView() override;

    // Reads the record; a field the message lacks reads 0. Always true.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;

    virtual uint16_t getTypeID() const { return m_nTypeId; }
    virtual uint8_t getLevel() const { return m_nLevel; }
    virtual uint8_t getRank() const { return m_nRank; }
    virtual uint16_t getCount() const { return m_nCount; }

    // The template's name into out and its star; 0, out unchanged, without a template.
    uint8_t getNameString(std::string& out) const;
    // The same, the name wrapped in the rich-text colour of its star (dark palette).
    uint8_t getNameRichString(std::string& out) const;

private:
    uint16_t m_nTypeId;
    uint8_t m_nLevel;
    uint8_t m_nRank;
    uint16_t m_nCount;
};
