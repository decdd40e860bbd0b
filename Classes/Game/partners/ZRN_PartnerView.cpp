#include "partners/ZRN_PartnerView.h"

#include "framework/net/ZRN_MsgBuffer.h"

ZRN_PartnerView::ZRN_PartnerView() = default;

ZRN_PartnerView::~ZRN_PartnerView() = default;

bool ZRN_PartnerView::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    return buffer.readU16(m_nRank) && buffer.readU16(m_nLevel) && buffer.readU16(m_nTypeID);
}
