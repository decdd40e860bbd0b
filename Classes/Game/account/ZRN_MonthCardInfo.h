#pragma once

#include <cstdint>

#include "framework/tables/ZRN_ServerData.h"

// The player's two month cards as the server sent them (11914), the 25-yuan card first:
//   u8 days left (signed; 0 or less: not owned), u8 drawn today, u16 price, u16 gold per day
// The 25 card's price and gold are read signed, the 50 card's unsigned. A reply cut short
// keeps the fields from the first missing one on at their values.
class ZRN_MonthCardInfo : public ZRN_ServerData
{
public:
    static ZRN_MonthCardInfo* create();

    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    virtual int8_t getLeftDays25() const { return m_nLeftDays25; }
    virtual uint8_t getIsDraw25() const { return m_nIsDraw25; }
    virtual int16_t getCardPrice25() const { return m_nCardPrice25; }
    virtual int16_t getDrawGold1Day25() const { return m_nDrawGold1Day25; }
    virtual int8_t getLeftDays50() const { return m_nLeftDays50; }
    virtual uint8_t getIsDraw50() const { return m_nIsDraw50; }
    virtual uint16_t getCardPrice50() const { return m_nCardPrice50; }
    virtual uint16_t getDrawGold1Day50() const { return m_nDrawGold1Day50; }

private:
    int8_t m_nLeftDays25 = 0;
    uint8_t m_nIsDraw25 = 0;
    int16_t m_nCardPrice25 = 0;
    int16_t m_nDrawGold1Day25 = 0;
    int8_t m_nLeftDays50 = 0;
    uint8_t m_nIsDraw50 = 0;
    uint16_t m_nCardPrice50 = 0;
    uint16_t m_nDrawGold1Day50 = 0;
};
