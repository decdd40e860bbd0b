#include "shops/ZRN_SupplementItem.h"

bool ZRN_SupplementItem::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    m_nType = static_cast<uint8_t>(element->IntAttribute("type"));
    m_nGoodsId = static_cast<uint16_t>(element->IntAttribute("goodsid"));
    m_nTypeId = static_cast<uint16_t>(element->IntAttribute("id"));
    queryStringAttribute(element, "name", m_strName);
    m_nRecoveryTimes = static_cast<uint16_t>(element->IntAttribute("recoveryTimes"));
    return true;
}
