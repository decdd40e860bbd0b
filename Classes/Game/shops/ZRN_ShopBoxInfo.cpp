/*
 * Decodes one recruit box from a server message and writes a one-line summary of a box to a
 * stream. The decoded values wait in locals and reach the members together, once the reader
 * confirms that the whole box was there. The token and call-times fields are not part of this
 * message, so reading a box leaves them as their setters left them.
 */
#include "shops/ZRN_ShopBoxInfo.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"

#include <ostream>

ZRN_ShopBoxInfo::ZRN_ShopBoxInfo()
    : m_nID(0)
    , m_nCost1(0)
    , m_nCost10(0)
    , m_nCost20(0)
    , m_bOpenActivity(false)
    , m_nDiscount(0)
    , m_nDisCount10(0)
    , m_nDisCount20(0)
    , m_nEndtime(0)
    , m_nNeedCallTimes(0)
    , m_nItemID(0)
    , m_nItemCount(0)
{
}

ZRN_ShopBoxInfo::~ZRN_ShopBoxInfo() = default;

bool ZRN_ShopBoxInfo::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    ZRN_MsgFieldReader reader(buffer);
    // The reads follow the wire order and widths; swapping two of them would shift every later
    // field.
    const uint16_t id = reader.u16();
    const uint32_t cost1 = reader.u32();
    const uint32_t cost10 = reader.u32();
    const uint32_t cost20 = reader.u32();
    const uint8_t open = reader.u8();
    const uint32_t discount = reader.u32();
    const uint32_t discount10 = reader.u32();
    const uint32_t discount20 = reader.u32();
    const uint32_t endTime = reader.u32();
    if (!reader.isComplete())
        return false;
    m_nID = id;
    m_nCost1 = static_cast<int32_t>(cost1);
    m_nCost10 = static_cast<int32_t>(cost10);
    m_nCost20 = static_cast<int32_t>(cost20);
    // Any nonzero byte counts as open, not just 1.
    m_bOpenActivity = open != 0;
    m_nDiscount = static_cast<int32_t>(discount);
    m_nDisCount10 = static_cast<int32_t>(discount10);
    m_nDisCount20 = static_cast<int32_t>(discount20);
    m_nEndtime = static_cast<int32_t>(endTime);
    return true;
}

void ZRN_ShopBoxInfo::print(std::ostream& out) const
{
    out << "box " << m_nID << " costs " << m_nCost1 << '/' << m_nCost10 << '/' << m_nCost20 << " discounts "
        << m_nDiscount << '/' << m_nDisCount10 << '/' << m_nDisCount20 << (m_bOpenActivity ? " open" : "")
        << " until " << m_nEndtime << " token " << m_nItemID << " x" << m_nItemCount;
}
