/*
 * Reads one talent row into its id, description, needed rank and attribute list.
 */
#include "partners/ZRN_PartnerTalent.h"

#include "base/RefPtr.h"

ZRN_PartnerTalent::ZRN_PartnerTalent() : m_nTalentID(0), m_nRankNeed(0)
{
}

ZRN_PartnerTalent::~ZRN_PartnerTalent() = default;

bool ZRN_PartnerTalent::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    // A missing number reads as 0, and the cast keeps only the low 16 bits.
    m_nTalentID = static_cast<uint16_t>(row.UnsignedAttribute("talentID", 0));
    queryStringAttribute(row, "description", m_strDescription);
    m_nRankNeed = static_cast<uint8_t>(row.UnsignedAttribute("rank_need", 0));
    // Emptied first, so reading again replaces the attributes instead of adding to them.
    m_vAttributes.clear();
    for (const tinyxml2::XMLElement* item = element->FirstChildElement("attr"); item;
         item = item->NextSiblingElement("attr"))
    {
        // adopt takes over the reference that new created, so a child that fails to read is
        // released when the loop breaks.
        auto attribute = engine::RefPtr<ZRN_Attribute>::adopt(new ZRN_Attribute());
        if (!attribute->readXmlData(item))
            break;
        m_vAttributes.pushBack(attribute.get());
    }
    return true;
}
