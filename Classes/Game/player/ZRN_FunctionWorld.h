#pragma once

#include "base/Types.h"
#include "framework/functions/ZRN_Function.h"

// The controller of the challenge hall (function type 205). It keeps the hall's scroll offset
// across entries: coming back from a challenge restores it, entering from the bottom bar
// starts at the default position.
class ZRN_FunctionWorld : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 205;
    // The challenges the hall lists, in this order before sorting by open level.
    static constexpr int kChallengeTypes[] = {503, 502, 505, 507, 506, 504};

    ZRN_FunctionWorld();
    ~ZRN_FunctionWorld() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    // Any listed challenge's red dot.
    bool activated() override;
    // Remembers the offset unless the sender is a function entrance (the bottom-bar button).
    bool enter(engine::Ref* sender, void* data, ZRN_ResultDetail* detail, bool replace) override;

    const engine::Vec2& getOffset() const { return m_offset; }
    void setOffset(const engine::Vec2& offset) { m_offset = offset; }
    bool getRememberPos() const { return m_bRememberPos; }
    void setRememberPos(bool remember) { m_bRememberPos = remember; }

private:
    engine::Vec2 m_offset;
    bool m_bRememberPos = false;
};
