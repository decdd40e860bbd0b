#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "battle/ZRN_SkillAction.h"
#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"

// The battle's timing tables: every timing action by id (config/battle_action.xml) and the
// extra pause between two consecutive steps by the pair of their action kinds
// (config/actiontime.xml). Main thread; loaded by the data centre, which outlives every
// battle, so steps may keep plain pointers to the actions.
class ZRN_ActionData : public ZRN_NativeData, public ZRN_Singleton<ZRN_ActionData>
{
public:
    static constexpr const char* kActionFile = "config/battle_action.xml";
    static constexpr const char* kActionTimeFile = "config/actiontime.xml";

    ZRN_ActionData();
    ~ZRN_ActionData() override;

    // Both files; always true.
    bool load() override;
    void destroy() override;
    // Replaces the actions; the first definition of an id wins. False when the file cannot
    // be read (the table is then empty).
    virtual bool loadAction(const std::string& path);
    // Replaces the pauses when the file can be read; the first definition of a pair wins.
    virtual bool loadActionTime(const std::string& path);

    // Empty when the id is absent.
    std::shared_ptr<ZRN_SkillAction> getActionByID(uint16_t id) const;
    // Seconds; 0 when the pair is absent.
    float getActionDelayTimeByType(uint8_t firstType, uint8_t secondType) const;

private:
    static uint16_t delayKey(uint8_t firstType, uint8_t secondType)
    {
        return static_cast<uint16_t>(firstType * 256 + secondType);
    }

    std::map<uint16_t, std::shared_ptr<ZRN_SkillAction>> m_mapActions;
    std::map<uint16_t, float> m_mapDelays;
};
