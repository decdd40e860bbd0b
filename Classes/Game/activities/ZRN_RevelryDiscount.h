#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_ServerData.h"

// The limited offer of one carnival day: a goods of the shop tables sold at a new price to the
// first buyers.
//   str name, u16 goods id, u32 pieces per purchase, u32 old price, u32 new price,
//   u32 buyers allowed, u32 purchases left, u8 bought (non-zero)
class ZRN_RevelryDiscount : public ZRN_ServerData
{
public:
    static ZRN_RevelryDiscount* create();
    ~ZRN_RevelryDiscount() override;

    // Every field is read afresh: an empty name on the wire empties it.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;

    virtual std::string getName() const { return m_strName; }
    virtual uint16_t getItemID() const { return m_nItemID; }
    virtual uint32_t getSellNum() const { return m_nSellNum; }
    virtual uint32_t getOldPrice() const { return m_nOldPrice; }
    virtual uint32_t getNewPrice() const { return m_nNewPrice; }
    virtual uint32_t getMaxNum() const { return m_nMaxNum; }
    virtual uint32_t getLeftNum() const { return m_nLeftNum; }
    virtual void setLeftNum(uint32_t left) { m_nLeftNum = left; }
    virtual bool getIsbuy() const { return m_bIsBuy; }
    virtual void setIsbuy(bool bought) { m_bIsBuy = bought; }

    // Not bought and some left.
    bool haveflag() const { return !m_bIsBuy && m_nLeftNum > 0; }

protected:
    ZRN_RevelryDiscount() = default;

private:
    std::string m_strName;
    uint16_t m_nItemID = 0;
    uint32_t m_nSellNum = 0;
    uint32_t m_nOldPrice = 0;
    uint32_t m_nNewPrice = 0;
    uint32_t m_nMaxNum = 0;
    uint32_t m_nLeftNum = 0;
    bool m_bIsBuy = false;
};
