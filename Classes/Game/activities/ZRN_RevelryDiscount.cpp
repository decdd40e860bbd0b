/*
 * Reads one offer from a message, field by field in wire order, into an autoreleased object that a
 * caller must retain to keep.
 */
#include "activities/ZRN_RevelryDiscount.h"

#include "framework/net/ZRN_MsgFieldReader.h"

ZRN_RevelryDiscount* ZRN_RevelryDiscount::create()
{
    auto* discount = new ZRN_RevelryDiscount();
    discount->autorelease();
    return discount;
}

ZRN_RevelryDiscount::~ZRN_RevelryDiscount() = default;

bool ZRN_RevelryDiscount::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    ZRN_MsgFieldReader reader(buffer);
    std::string name;
    reader.into(name);
    m_strName = name;
    m_nItemID = reader.u16();
    m_nSellNum = reader.u32();
    m_nOldPrice = reader.u32();
    m_nNewPrice = reader.u32();
    m_nMaxNum = reader.u32();
    m_nLeftNum = reader.u32();
    m_bIsBuy = reader.u8() != 0;
    // One result covers the whole body; the fields above have been overwritten by then, even when
    // it is false.
    return reader.isComplete();
}
