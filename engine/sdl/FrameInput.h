#pragma once

#include "base/Vec2.h"
#include "events/EventKeyboard.h"
#include "events/TouchInput.h"

#include <string>

namespace engine {

// Input as the host gets it, at frame pixels (top-left origin, as a screenshot shows them),
// turned into the engine's touches, keys and typed text. The window and a replayed script both
// go through here. Main thread only; the director must exist.
class FrameInput {
public:
    // One finger per id.
    void pointerDown(int id, const Vec2& framePixel);
    void pointerMove(int id, const Vec2& framePixel);
    void pointerUp(int id, const Vec2& framePixel);
    void cancelAll() { m_touches.cancelAll(); }
    // Down and up at one point.
    void tap(const Vec2& framePixel);

    void key(EventKeyboard::KeyCode code, bool pressed);
    // The hardware back key pressed and released.
    void back();
    // To the text field the input method is attached to, if any.
    void typeText(const std::string& utf8);
    void deleteBackward();

    bool isDown(int id) const { return m_touches.isDown(id); }

private:
    static Vec2 toWorld(const Vec2& framePixel);

    TouchInput m_touches;
};

} // namespace engine
