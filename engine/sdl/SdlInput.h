#pragma once

#include "base/Vec2.h"

#include <functional>

union SDL_Event;

namespace engine {

class FrameInput;

// SDL events as the phone's input: the left mouse button as one finger, Escape as the
// hardware back key, Enter as the enter key, Backspace and typed text for the input method.
class SdlInput {
public:
    // What an event means for the host beyond input.
    enum class Change { None, Quit, Hidden, Shown };
    // Maps window coordinates to frame pixels (clamped); false on the window's bars.
    using ToFrame = std::function<bool(float windowX, float windowY, Vec2& framePixel)>;

    SdlInput(FrameInput& input, ToFrame toFrame);

    Change handle(const SDL_Event& event);

private:
    FrameInput& m_input;
    ToFrame m_toFrame;
    bool m_down = false;
    bool m_hidden = false;
};

} // namespace engine
