/*
 * Loads one action row and its effect children from XML, failing only when there is no element.
 */
#include "battle/ZRN_SkillAction.h"

ZRN_SkillAction::ZRN_SkillAction() = default;

ZRN_SkillAction::~ZRN_SkillAction() = default;

bool ZRN_SkillAction::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    // Ids must fit 16 bits, since the cast keeps the low bits.
    m_nActionID = static_cast<uint16_t>(row.UnsignedAttribute("actionID", 0));
    queryStringAttribute(row, "actionName", m_strActionName);
    m_fActionTime = row.FloatAttribute("actionTime", 0.f);
    m_nActionType = static_cast<uint8_t>(row.UnsignedAttribute("actionType", 0));
    m_fHandsUpTime = row.FloatAttribute("handsup", 0.f);
    // Reading the same object again must not add to the old effects.
    m_vEffects.clear();
    for (const tinyxml2::XMLElement* e = element->FirstChildElement("effect"); e; e = e->NextSiblingElement("effect"))
    {
        auto effect = std::make_shared<ZRN_ActionEffect>();
        // An unreadable effect is left out and the action still loads.
        if (effect->readXmlData(e))
            m_vEffects.push_back(effect);
    }
    return true;
}
