#pragma once

#include <cstdint>

#include "framework/net/ZRN_MsgDeliver.h"

namespace engine
{
class Node;
class Ref;
} // namespace engine
class ZRN_ResultDetail;
class ZRN_Window;

// A feature controller: one per function type, created once by the function manager. It makes
// the feature's main window and entrance, tells whether the player may enter, and hears of the
// player's level, VIP and day changes. Main thread only.
class ZRN_Function : public ZRN_MsgDeliver
{
public:
    ZRN_Function();
    ~ZRN_Function() override;

    // Registers no message by default; nothing arrives here.
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // The feature's main window, not yet shown, or null. `data` is the caller's entry data.
    virtual ZRN_Window* createMainWindow(void* data) = 0;
    // The feature's entrance node, not yet placed, or null.
    virtual engine::Node* createEntrance() = 0;
    virtual int getFunctionType() const = 0;
    // Open unless the function table gives the type a need level above the player's level.
    virtual bool getIsOpened();
    virtual void onDayPassed();
    // The red dot.
    virtual bool activated();
    // Puts the main window into the main scene's function layer, replacing what it holds or
    // pushed above it; fills the detail, when given, with the outcome.
    virtual bool enter(engine::Ref* sender, void* data, ZRN_ResultDetail* detail, bool replace);
    virtual void onRoleLevelUp(uint32_t level);
    virtual void onRoleVipLevelChanged(uint32_t vip);
};
