/*
 * Event that carries one key code and whether the key is pressed. The constructor is private and
 * there are no setters, so outside code goes through create and the values stay fixed. Its
 * Keyboard type is what makes the dispatcher pick the keyboard listeners.
 */
#pragma once

#include "events/Event.h"

namespace engine {

class EventKeyboard : public Event {
public:
    enum class KeyCode {
        // Value of m_key until create stores the real one.
        KEY_NONE,
        KEY_BACK, // the hardware back key
        KEY_MENU,
        KEY_ESCAPE,
        KEY_ENTER,
        KEY_SPACE,
        KEY_BACKSPACE,
        KEY_TAB,
        KEY_LEFT_ARROW,
        KEY_RIGHT_ARROW,
        KEY_UP_ARROW,
        KEY_DOWN_ARROW,
        KEY_0, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9,
        KEY_A, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I, KEY_J, KEY_K, KEY_L, KEY_M,
        KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R, KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z,
    };

    static EventKeyboard* create(KeyCode key, bool pressed);

    KeyCode getKeyCode() const { return m_key; }
    bool isPressed() const { return m_pressed; }

private:
    EventKeyboard() : Event(Type::Keyboard) {}
    KeyCode m_key = KeyCode::KEY_NONE;
    bool m_pressed = true;
};

} // namespace engine
