/*
 * Reads one partner type from its XML element; a null element is refused before any field changes.
 */
#include "partners/ZRN_CardDescriptionItem.h"

ZRN_CardDescriptionItem::ZRN_CardDescriptionItem() : m_nType(0)
{
}

ZRN_CardDescriptionItem::~ZRN_CardDescriptionItem() = default;

bool ZRN_CardDescriptionItem::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    // A missing type reads as 0, and the value is narrowed to 8 bits, so 300 would become 44.
    m_nType = static_cast<uint8_t>(row.UnsignedAttribute("type", 0));
    queryStringAttribute(row, "desc", m_strRes);
    queryStringAttribute(row, "name", m_strName);
    return true;
}
