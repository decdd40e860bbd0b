#include "battle/ZRN_ActionEffect.h"

ZRN_ActionEffect::ZRN_ActionEffect() = default;

ZRN_ActionEffect::~ZRN_ActionEffect() = default;

bool ZRN_ActionEffect::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    queryStringAttribute(element, "effectName", m_strEffectName);
    m_fEffectTime = element->FloatAttribute("effectTime", 0.f);
    m_fEffectStartTime = element->FloatAttribute("effectStartTime", 0.f);
    queryStringAttribute(element, "sound", m_strSound);
    m_bTurnMove = element->BoolAttribute("actionturnmove", false);
    m_nEffectType = static_cast<uint8_t>(element->UnsignedAttribute("effectType", 0));
    m_bFlip = element->BoolAttribute("flipType", false);
    return true;
}
