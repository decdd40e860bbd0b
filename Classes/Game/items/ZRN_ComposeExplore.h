#pragma once

#include <functional>

#include "framework/windows/ZRN_ResWindow.h"

// The compose furnace: "Untitled Timeline" plays a compose and then calls back; "effect" is its
// idle flame.
//
// Layout "res/UI_HeCheng_Tx_000.ccbi": timelines "effect" and "Untitled Timeline".
class ZRN_ComposeExplore : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/UI_HeCheng_Tx_000.ccbi";
    static constexpr const char* kIdleTimeline = "effect";
    static constexpr const char* kComposeTimeline = "Untitled Timeline";

    // Null when the layout cannot be loaded. The owner is the window it stands in (not kept).
    static ZRN_ComposeExplore* create(engine::Ref* owner);

    void runUsualAnimation();
    // Plays the compose timeline and calls the callback when it ends (at once when the layout
    // has no such timeline).
    void runComposeAnimation(engine::Node* target, const std::function<void()>& callback);
    // Drops the completion callback.
    void reset();

protected:
    ZRN_ComposeExplore();
};
