#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_XmlData.h"

// One "effect" element of a timing action: the effect layout a fighter plays, when and for
// how long, its sound and how it is placed.
class ZRN_ActionEffect : public ZRN_XmlData
{
public:
    ZRN_ActionEffect();
    ~ZRN_ActionEffect() override;

    // Missing numbers read as 0, missing texts as "", missing flags as false.
    bool readXmlData(const tinyxml2::XMLElement* element) override;

    virtual const std::string& getEffectName() const { return m_strEffectName; }
    // Seconds.
    virtual float getEffectTime() const { return m_fEffectTime; }
    virtual float getEffectStartTime() const { return m_fEffectStartTime; }
    virtual const std::string& getSound() const { return m_strSound; }
    virtual bool getisMove() const { return m_bTurnMove; }
    // 0 at the actor, 1 flying to each target, 2 at the targets' centre, 3 flying to the centre.
    virtual uint8_t getEffectType() const { return m_nEffectType; }
    virtual bool getFlip() const { return m_bFlip; }

private:
    std::string m_strEffectName;
    float m_fEffectTime = 0.f;
    float m_fEffectStartTime = 0.f;
    std::string m_strSound;
    bool m_bTurnMove = false;
    uint8_t m_nEffectType = 0;
    bool m_bFlip = false;
};
