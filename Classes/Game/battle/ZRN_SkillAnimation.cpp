/*
 * Copies the attributes of one XML row into the fields that the getters hand out, with a fallback
 * for each missing number or flag.
 */
#include "battle/ZRN_SkillAnimation.h"

ZRN_SkillAnimation::ZRN_SkillAnimation() = default;

ZRN_SkillAnimation::~ZRN_SkillAnimation() = default;

bool ZRN_SkillAnimation::readXmlData(const tinyxml2::XMLElement* element)
{
    // Without an element the fields keep whatever they held before.
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    // The number is cut to 16 bits, so it has to stay below 65536.
    m_nSn = static_cast<uint16_t>(row.UnsignedAttribute("sn", 0));
    queryStringAttribute(row, "start", m_strStartAni);
    queryStringAttribute(row, "fz", m_strFaZhenAni);
    queryStringAttribute(row, "atk", m_strAtkUpperAni);
    queryStringAttribute(row, "atkl", m_strAtkLowerAni);
    queryStringAttribute(row, "qs", m_strQsAni);
    m_bFlip = row.BoolAttribute("flip", false);
    // The fallback is 1.0 here, unlike the other numbers; it matches the field's initial value in
    // the header, and the two should change together.
    m_fAtkDelay = row.FloatAttribute("atkdelay", 1.0f);
    m_fAtkRock = row.FloatAttribute("atkrock", 0.f);
    m_fHurtRock = row.FloatAttribute("hurtrock", 0.f);
    m_fAtkRockTimes = row.FloatAttribute("atkrocktimes", 0.f);
    m_fAtkRockPre = row.FloatAttribute("atkrockpre", 0.f);
    m_fDamageRockTimes = row.FloatAttribute("damagerocktimes", 0.f);
    m_fDamageRockPre = row.FloatAttribute("damagerockpre", 0.f);
    m_bCenter = row.BoolAttribute("center", false);
    queryStringAttribute(row, "startsound", m_strStartSound);
    queryStringAttribute(row, "rotatesound", m_strRotateSound);
    queryStringAttribute(row, "fzsound", m_strFazhenSound);
    queryStringAttribute(row, "qssound", m_strQiShouSound);
    queryStringAttribute(row, "atksound", m_strAtkSound);
    return true;
}
