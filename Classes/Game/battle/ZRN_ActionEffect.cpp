/*
 * Copies the attributes of one XML element into the fields of an effect, and fails only when there
 * is no element.
 */
#include "battle/ZRN_ActionEffect.h"

ZRN_ActionEffect::ZRN_ActionEffect() = default;

ZRN_ActionEffect::~ZRN_ActionEffect() = default;

bool ZRN_ActionEffect::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    queryStringAttribute(row, "effectName", m_strEffectName);
    m_fEffectTime = row.FloatAttribute("effectTime", 0.f);
    m_fEffectStartTime = row.FloatAttribute("effectStartTime", 0.f);
    queryStringAttribute(row, "sound", m_strSound);
    m_bTurnMove = row.BoolAttribute("actionturnmove", false);
    // Narrowed to 8 bits, so values above 255 wrap: 256 would read as type 0.
    m_nEffectType = static_cast<uint8_t>(row.UnsignedAttribute("effectType", 0));
    m_bFlip = row.BoolAttribute("flipType", false);
    return true;
}
