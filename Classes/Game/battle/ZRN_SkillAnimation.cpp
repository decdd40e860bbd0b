#include "battle/ZRN_SkillAnimation.h"

ZRN_SkillAnimation::ZRN_SkillAnimation() = default;

ZRN_SkillAnimation::~ZRN_SkillAnimation() = default;

bool ZRN_SkillAnimation::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    m_nSn = static_cast<uint16_t>(element->UnsignedAttribute("sn", 0));
    queryStringAttribute(element, "start", m_strStartAni);
    queryStringAttribute(element, "fz", m_strFaZhenAni);
    queryStringAttribute(element, "atk", m_strAtkUpperAni);
    queryStringAttribute(element, "atkl", m_strAtkLowerAni);
    queryStringAttribute(element, "qs", m_strQsAni);
    m_bFlip = element->BoolAttribute("flip", false);
    m_fAtkDelay = element->FloatAttribute("atkdelay", 1.0f);
    m_fAtkRock = element->FloatAttribute("atkrock", 0.f);
    m_fHurtRock = element->FloatAttribute("hurtrock", 0.f);
    m_fAtkRockTimes = element->FloatAttribute("atkrocktimes", 0.f);
    m_fAtkRockPre = element->FloatAttribute("atkrockpre", 0.f);
    m_fDamageRockTimes = element->FloatAttribute("damagerocktimes", 0.f);
    m_fDamageRockPre = element->FloatAttribute("damagerockpre", 0.f);
    m_bCenter = element->BoolAttribute("center", false);
    queryStringAttribute(element, "startsound", m_strStartSound);
    queryStringAttribute(element, "rotatesound", m_strRotateSound);
    queryStringAttribute(element, "fzsound", m_strFazhenSound);
    queryStringAttribute(element, "qssound", m_strQiShouSound);
    queryStringAttribute(element, "atksound", m_strAtkSound);
    return true;
}
