/*
 * Fills a supplement item from one element's attributes. Only a null element fails; numbers are
 * narrowed to their fields, so a type of 256 would be stored as 0.
 */
#include "shops/ZRN_SupplementItem.h"

#include "framework/tables/ZRN_XmlRow.h"

bool ZRN_SupplementItem::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    m_nType = static_cast<uint8_t>(row.IntAttribute("type"));
    m_nGoodsId = static_cast<uint16_t>(row.IntAttribute("goodsid"));
    m_nTypeId = static_cast<uint16_t>(row.IntAttribute("id"));
    queryStringAttribute(row, "name", m_strName);
    m_nRecoveryTimes = static_cast<uint16_t>(row.IntAttribute("recoveryTimes"));
    return true;
}
