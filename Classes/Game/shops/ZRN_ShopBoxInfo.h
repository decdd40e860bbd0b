#pragma once

#include <cstdint>

#include "framework/tables/ZRN_ServerData.h"

class ZRN_MsgBuffer;

// The recruit box: the gold prices of one, ten and twenty draws, their discounts while a
// discount activity runs, and the recruit token a token draw costs. Every field starts at 0.
//
// One box of 12008 (readMsgBuffer): u16 id, u32 cost 1, u32 cost 10, u32 cost 20,
// u8 open activity, u32 discount, u32 discount 10, u32 discount 20, u32 end time.
// The id is u32 in the draw request 12003, so it is kept in 32 bits.
class ZRN_ShopBoxInfo : public ZRN_ServerData
{
public:
    ZRN_ShopBoxInfo();
    ~ZRN_ShopBoxInfo() override;

    // Reads one box; false, changing nothing, when the message ends inside it.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    virtual uint32_t getID() const { return m_nID; }
    virtual void setID(uint32_t id) { m_nID = id; }
    virtual int32_t getCost1() const { return m_nCost1; }
    virtual void setCost1(int32_t cost) { m_nCost1 = cost; }
    virtual int32_t getCost10() const { return m_nCost10; }
    virtual void setCost10(int32_t cost) { m_nCost10 = cost; }
    virtual int32_t getCost20() const { return m_nCost20; }
    virtual void setCost20(int32_t cost) { m_nCost20 = cost; }
    virtual bool getisOpenActivity() const { return m_bOpenActivity; }
    virtual void setisOpenActivity(bool open) { m_bOpenActivity = open; }
    // Percent of the price; 1..99 is shown as a badge.
    virtual int32_t getDiscount() const { return m_nDiscount; }
    virtual void setDiscount(int32_t discount) { m_nDiscount = discount; }
    virtual int32_t getDisCount10() const { return m_nDisCount10; }
    virtual void setDisCount10(int32_t discount) { m_nDisCount10 = discount; }
    virtual int32_t getDisCount20() const { return m_nDisCount20; }
    virtual void setDisCount20(int32_t discount) { m_nDisCount20 = discount; }
    // End of the discount activity, server seconds.
    virtual int32_t getEndtime() const { return m_nEndtime; }
    virtual void setEndtime(int32_t time) { m_nEndtime = time; }
    // Carried by 12012, not shown.
    virtual int32_t getNeedCallTimes() const { return m_nNeedCallTimes; }
    virtual void setNeedCallTimes(int32_t times) { m_nNeedCallTimes = times; }
    // The recruit token's item template id and how many one token draw costs (12012).
    virtual int32_t getItemID() const { return m_nItemID; }
    virtual void setItemID(int32_t id) { m_nItemID = id; }
    virtual int32_t getItemCount() const { return m_nItemCount; }
    virtual void setItemCount(int32_t count) { m_nItemCount = count; }

private:
    uint32_t m_nID;
    int32_t m_nCost1;
    int32_t m_nCost10;
    int32_t m_nCost20;
    bool m_bOpenActivity;
    int32_t m_nDiscount;
    int32_t m_nDisCount10;
    int32_t m_nDisCount20;
    int32_t m_nEndtime;
    int32_t m_nNeedCallTimes;
    int32_t m_nItemID;
    int32_t m_nItemCount;
};
