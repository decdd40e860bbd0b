/*
 * Translates SDL events into calls on a FrameInput and tells the host about quitting, hiding and
 * showing through the returned value. A press, its moves and its release form one sequence tied
 * together by `m_down`, so moves and releases without an accepted press are dropped.
 */
#include "sdl/SdlInput.h"

#include "sdl/FrameInput.h"

#include <SDL.h>

namespace engine {

SdlInput::SdlInput(FrameInput& input, ToFrame toFrame)
    : m_input(input), m_toFrame(std::move(toFrame))
{
}

SdlInput::Change SdlInput::handle(const SDL_Event& e)
{
    Vec2 at;
    switch (e.type) {
    case SDL_QUIT:
        return Change::Quit;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !m_hidden) {
            // Cancelling ends the touch in progress, and clearing `m_down` makes the button's
            // later release do nothing.
            m_hidden = true;
            m_down = false;
            m_input.cancelAll();
            return Change::Hidden;
        }
        // SDL may send both events for one return; clearing the flag lets only the first report
        // Shown. A window's first showing reports nothing.
        if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) && m_hidden) {
            m_hidden = false;
            return Change::Shown;
        }
        return Change::None;
    case SDL_MOUSEBUTTONDOWN:
        // A press on the bars is refused and leaves `m_down` false, so its drag is ignored too.
        if (e.button.button == SDL_BUTTON_LEFT && !m_down && m_toFrame(e.button.x, e.button.y, at)) {
            m_down = true;
            m_input.pointerDown(0, at);
        }
        return Change::None;
    case SDL_MOUSEMOTION:
        if (m_down) {
            // The result is ignored on purpose: a drag that runs onto the bars goes on with the
            // clamped position.
            m_toFrame(e.motion.x, e.motion.y, at);
            m_input.pointerMove(0, at);
        }
        return Change::None;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && m_down) {
            m_down = false;
            // A release counts wherever it happens, or the finger would stay down.
            m_toFrame(e.button.x, e.button.y, at);
            m_input.pointerUp(0, at);
        }
        return Change::None;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool pressed = e.type == SDL_KEYDOWN;
        switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // Auto-repeat is dropped, so a held key gives one press and one release.
            if (!e.key.repeat)
                m_input.key(EventKeyboard::KeyCode::KEY_BACK, pressed);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (!e.key.repeat)
                m_input.key(EventKeyboard::KeyCode::KEY_ENTER, pressed);
            break;
        case SDLK_BACKSPACE:
            // Repeats pass here, so holding the key goes on deleting; its release means nothing.
            if (pressed)
                m_input.deleteBackward();
            break;
        default:
            break;
        }
        return Change::None;
    }
    case SDL_TEXTINPUT:
        m_input.typeText(e.text.text);
        return Change::None;
    default:
        return Change::None;
    }
}

} // namespace engine
