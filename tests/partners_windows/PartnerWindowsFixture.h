#pragma once

#include "GameFixture.h"
#include "SamplePlayer.h"

#include "framework/functions/ZRN_RoleLevelSource.h"

#include <cstdint>
#include <string>

class ZRN_MsgDeliver;
class ZRN_PartnerData;
class ZRN_PartnerDataCenter;

namespace engine
{
class Label;
class Node;
}

// The player's level as the windows read it.
class FixedRoleLevel : public ZRN_RoleLevelSource
{
public:
    uint16_t getLevel() const override { return level; }
    uint8_t getVipLevel() const override { return 0; }
    uint16_t level = 23;
};

// Partner-window tests: the shipped partner, function and icon tables, the partner sources
// of the icons, the first sample player's roster in the partner store and a player level.
class PartnerWindowsFixture : public GameFixture
{
protected:
    void SetUp() override;
    void destroyExtraSingletons() override;

    static ZRN_PartnerDataCenter* store();
    static ZRN_PartnerData* partner(uint64_t uid);
    // The frame reaches the store first, then the window, as the dispatcher serves them.
    static void deliverToStoreThen(ZRN_MsgDeliver* window, const zrntest::GameFrame& frame);
    // The text of the label of that name under the node; "<none>" without one.
    static std::string textOf(engine::Node* node, const std::string& name);
    static std::string text(engine::Label* label);
    // Touches up inside the control button of that name under the node.
    static void press(engine::Node* node, const std::string& name);

    FixedRoleLevel m_level;
};
