#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/ZRN_ActionEffect.h"
#include "framework/tables/ZRN_XmlData.h"

// One "action" element of config/battle_action.xml: a timing action a battle step names,
// with its duration, its kind (which picks the pause before the next step) and its effects.
class ZRN_SkillAction : public ZRN_XmlData
{
public:
    ZRN_SkillAction();
    ~ZRN_SkillAction() override;

    // Reads the attributes and replaces the effect list by the "effect" children in order.
    bool readXmlData(const tinyxml2::XMLElement* element) override;

    virtual uint16_t getActionID() const { return m_nActionID; }
    virtual const std::string& getActionName() const { return m_strActionName; }
    // Seconds the step lasts.
    virtual float getActionTime() const { return m_fActionTime; }
    virtual uint8_t getActionType() const { return m_nActionType; }
    float getHandsUpTime() const { return m_fHandsUpTime; }

    const std::vector<std::shared_ptr<ZRN_ActionEffect>>& getEffects() const { return m_vEffects; }

private:
    uint16_t m_nActionID = 0;
    std::string m_strActionName;
    float m_fActionTime = 0.f;
    uint8_t m_nActionType = 0;
    float m_fHandsUpTime = 0.f;
    std::vector<std::shared_ptr<ZRN_ActionEffect>> m_vEffects;
};
