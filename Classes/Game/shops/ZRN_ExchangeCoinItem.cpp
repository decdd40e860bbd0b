/*
 * Fills one price row from its XML element; a null element changes nothing and returns false.
 */
#include "shops/ZRN_ExchangeCoinItem.h"

bool ZRN_ExchangeCoinItem::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    m_nMin = row.IntAttribute("min");
    m_nMax = row.IntAttribute("max");
    m_nCost = row.IntAttribute("cost");
    return true;
}
