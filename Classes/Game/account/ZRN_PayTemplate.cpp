#include "account/ZRN_PayTemplate.h"

ZRN_PayTemplate::ZRN_PayTemplate()
    : m_nID(0)
    , m_nGold(0)
    , m_nExtreward(0)
    , m_nBonus(0)
    , m_nPrice(0)
    , m_nType(0)
{
}

bool ZRN_PayTemplate::readXmlData(const tinyxml2::XMLElement* element)
{
    if (element == nullptr)
        return false;
    m_nID = element->UnsignedAttribute("id", 0);
    queryStringAttribute(element, "icon", m_strIcon);
    m_nGold = element->UnsignedAttribute("gold", 0);
    m_nExtreward = element->UnsignedAttribute("extreward", 0);
    m_nBonus = element->UnsignedAttribute("bonus", 0);
    m_nPrice = element->UnsignedAttribute("price", 0);
    m_nType = element->UnsignedAttribute("type", 0);
    return true;
}
