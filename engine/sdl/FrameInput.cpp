/*
 * Passes host input on to the engine: pointer positions are converted to world points and tracked
 * as touches by id, while keys go to the director's event dispatcher and text to the input
 * method's.
 */
#include "sdl/FrameInput.h"

#include "events/EventDispatcher.h"
#include "scene/Director.h"
#include "ui/ImeDispatcher.h"

namespace engine {

Vec2 FrameInput::toWorld(const Vec2& framePixel)
{
    return Director::getInstance()->convertFramePointToGL(framePixel);
}

void FrameInput::pointerDown(int id, const Vec2& framePixel)
{
    m_touches.began(id, toWorld(framePixel));
}

void FrameInput::pointerMove(int id, const Vec2& framePixel)
{
    m_touches.moved(id, toWorld(framePixel));
}

void FrameInput::pointerUp(int id, const Vec2& framePixel)
{
    m_touches.ended(id, toWorld(framePixel));
}

// Uses id 0, so it shares its touch with a pointer held under that id.
void FrameInput::tap(const Vec2& framePixel)
{
    pointerDown(0, framePixel);
    pointerUp(0, framePixel);
}

void FrameInput::key(EventKeyboard::KeyCode code, bool pressed)
{
    Director::getInstance()->getEventDispatcher()->dispatchEvent(EventKeyboard::create(code, pressed));
}

// Sends both halves, so listeners to either the press or the release respond.
void FrameInput::back()
{
    key(EventKeyboard::KeyCode::KEY_BACK, true);
    key(EventKeyboard::KeyCode::KEY_BACK, false);
}

void FrameInput::typeText(const std::string& utf8)
{
    ImeDispatcher::getInstance()->dispatchInsertText(utf8);
}

void FrameInput::deleteBackward()
{
    ImeDispatcher::getInstance()->dispatchDeleteBackward();
}

} // namespace engine
