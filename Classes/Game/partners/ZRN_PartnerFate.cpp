#include "partners/ZRN_PartnerFate.h"

ZRN_PartnerFate::ZRN_PartnerFate() : m_nLevel(0), m_nValue(0), m_nAtk(0), m_nHp(0), m_nDef(0), m_nSkill(0), m_nPerCost(0)
{
}

ZRN_PartnerFate::~ZRN_PartnerFate() = default;

bool ZRN_PartnerFate::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    m_nLevel = static_cast<uint16_t>(element->UnsignedAttribute("fate_lv", 0));
    m_nValue = element->UnsignedAttribute("max_value", 0);
    m_nAtk = element->UnsignedAttribute("pro_atk", 0);
    m_nHp = element->UnsignedAttribute("pro_hp", 0);
    m_nDef = element->UnsignedAttribute("pro_def", 0);
    m_nSkill = element->UnsignedAttribute("pro_skill", 0);
    m_nPerCost = static_cast<uint8_t>(element->UnsignedAttribute("per_cost", 0));
    return true;
}
