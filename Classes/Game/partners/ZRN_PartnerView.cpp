/*
 * Holds the short partner record read from a message and turns its type id into a display name
 * through the shared template table, which must be loaded for the name to be found.
 */
#include "partners/ZRN_PartnerView.h"

#include "base/Types.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_RichText.h"
#include "partners/ZRN_PartnerTemplateData.h"

ZRN_PartnerView::ZRN_PartnerView() : m_nRank(0), m_nLevel(0), m_nTypeID(0)
{
}

ZRN_PartnerView::~ZRN_PartnerView() = default;

bool ZRN_PartnerView::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    // Three u16 values take 6 bytes. Checking them together means a short buffer changes no field.
    if (buffer.getRemaining() < 6)
        return false;
    buffer.readU16(m_nRank);
    buffer.readU16(m_nLevel);
    buffer.readU16(m_nTypeID);
    return true;
}

uint8_t ZRN_PartnerView::getNameString(std::string& out) const
{
    const ZRN_PartnerTemplate* partner = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(m_nTypeID);
    if (!partner)
        return 0;
    out = partner->getPartnerName(0);
    return partner->getStar();
}

uint8_t ZRN_PartnerView::getNameRichString(std::string& out) const
{
    const ZRN_PartnerTemplate* partner = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(m_nTypeID);
    if (!partner)
        return 0;
    engine::Color4B color;
    // The star picks the colour; the mark-up takes only red, green and blue, so alpha is dropped.
    NSGameHelper::queryColor(false, partner->getStar(), color);
    ZRN_RichElementText::convert2RichText(partner->getPartnerName(0), engine::Color3B(color.r, color.g, color.b), out);
    return partner->getStar();
}
