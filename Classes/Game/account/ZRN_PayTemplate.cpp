/*
 * Fills one recharge tier from the attributes of its XML element; only a null element makes it
 * fail.
 */
#include "account/ZRN_PayTemplate.h"

#include "framework/tables/ZRN_XmlRow.h"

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
    const ZRN_XmlRow row(element);
    // A missing number reads as 0 and does not reject the row, so a tier without an id is still
    // accepted.
    m_nID = row.UnsignedAttribute("id", 0);
    queryStringAttribute(row, "icon", m_strIcon);
    m_nGold = row.UnsignedAttribute("gold", 0);
    m_nExtreward = row.UnsignedAttribute("extreward", 0);
    m_nBonus = row.UnsignedAttribute("bonus", 0);
    m_nPrice = row.UnsignedAttribute("price", 0);
    m_nType = row.UnsignedAttribute("type", 0);
    return true;
}
