/*
 * Copies one fate row from XML attributes into plain fields, each 0 when its attribute is missing.
 */
#include "partners/ZRN_PartnerFate.h"

ZRN_PartnerFate::ZRN_PartnerFate() : m_nLevel(0), m_nValue(0), m_nAtk(0), m_nHp(0), m_nDef(0), m_nSkill(0), m_nPerCost(0)
{
}

ZRN_PartnerFate::~ZRN_PartnerFate() = default;

bool ZRN_PartnerFate::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    m_nLevel = static_cast<uint16_t>(row.UnsignedAttribute("fate_lv", 0));
    m_nValue = row.UnsignedAttribute("max_value", 0);
    m_nAtk = row.UnsignedAttribute("pro_atk", 0);
    m_nHp = row.UnsignedAttribute("pro_hp", 0);
    m_nDef = row.UnsignedAttribute("pro_def", 0);
    m_nSkill = row.UnsignedAttribute("pro_skill", 0);
    // Kept in 8 bits, so the table must stay within 0 to 255: 300 would be stored as 44.
    m_nPerCost = static_cast<uint8_t>(row.UnsignedAttribute("per_cost", 0));
    return true;
}
