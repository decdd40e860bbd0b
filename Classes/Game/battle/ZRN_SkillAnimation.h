/*
 * Holds the settings of one animation row as plain values. readXmlData fills them in one pass, and
 * the getters return them unchanged, without rounding or checks. A reader therefore has to load
 * the row first, or it gets the initial values.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_XmlData.h"

// One cut-in animation of config/combineSkill.xml (an "item" of an "ht" group): its layouts,
// attack timing, screen shakes and sounds. Counts are kept as read and made whole where used.
class ZRN_SkillAnimation : public ZRN_XmlData
{
public:
    ZRN_SkillAnimation();
    ~ZRN_SkillAnimation() override;

    // Missing numbers read as 0 (the attack delay as 1.0), missing texts as "".
    bool readXmlData(const tinyxml2::XMLElement* element) override;
    virtual bool getCenter() const { return m_bCenter; }
    virtual uint16_t getSN() const { return m_nSn; }
    // The five layout texts come from the attributes start, fz, atk, atkl and qs. The references
    // point into this object, so they must not outlive it, and a new read changes what they show.
    virtual const std::string& getStartAni() const { return m_strStartAni; }
    virtual const std::string& getFaZhenAni() const { return m_strFaZhenAni; }
    virtual const std::string& getAtkUpperAni() const { return m_strAtkUpperAni; }
    virtual const std::string& getAtkLowerAni() const { return m_strAtkLowerAni; }
    virtual const std::string& getQsAni() const { return m_strQsAni; }
    virtual bool getFlip() const { return m_bFlip; }
    // The value of atkdelay, or 1.0 when the row has none.
    virtual float getAtkDelay() const { return m_fAtkDelay; }
    virtual float getAtkRock() const { return m_fAtkRock; }
    virtual float getHurtRock() const { return m_fHurtRock; }
    // A float although it is a count: a row with 2.5 gives 2.5, and the caller decides how to make
    // it whole.
    virtual float getAtkRockTimes() const { return m_fAtkRockTimes; }
    virtual float getAtkRockPre() const { return m_fAtkRockPre; }
    virtual float getDamageRockTimes() const { return m_fDamageRockTimes; }
    virtual float getDamageRockPre() const { return m_fDamageRockPre; }
    // Returns the startsound text: the getter says enter where the field and the attribute say
    // start.
    virtual const std::string& getEnterSound() const { return m_strStartSound; }
    virtual const std::string& getRotateSound() const { return m_strRotateSound; }
    virtual const std::string& getFazhenSound() const { return m_strFazhenSound; }
    virtual const std::string& getQiShouSound() const { return m_strQiShouSound; }
    virtual const std::string& getAtkSound() const { return m_strAtkSound; }

private:
    // These initial values equal the reader's fallbacks, so a new object and one read from a row
    // without attributes hold the same numbers and flags.
    bool m_bCenter = false;
    uint16_t m_nSn = 0;
    std::string m_strStartAni;
    std::string m_strFaZhenAni;
    std::string m_strAtkUpperAni;
    std::string m_strAtkLowerAni;
    std::string m_strQsAni;
    bool m_bFlip = false;
    float m_fAtkDelay = 1.0f;
    float m_fAtkRock = 0.f;
    float m_fHurtRock = 0.f;
    float m_fAtkRockTimes = 0.f;
    float m_fAtkRockPre = 0.f;
    float m_fDamageRockTimes = 0.f;
    float m_fDamageRockPre = 0.f;
    std::string m_strStartSound;
    std::string m_strRotateSound;
    std::string m_strFazhenSound;
    std::string m_strQiShouSound;
    std::string m_strAtkSound;
};
