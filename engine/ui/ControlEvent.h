#pragma once

namespace engine {

// Events of controls; values are bits so handlers can be added for several at once.
enum class ControlEvent : unsigned {
    TouchDown = 1 << 0,
    DragInside = 1 << 1,
    DragOutside = 1 << 2,
    DragEnter = 1 << 3,
    DragExit = 1 << 4,
    TouchUpInside = 1 << 5,
    TouchUpOutside = 1 << 6,
    TouchCancel = 1 << 7,
    ValueChanged = 1 << 8,
};

inline ControlEvent operator|(ControlEvent a, ControlEvent b) {
    return static_cast<ControlEvent>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
inline bool hasEvent(ControlEvent set, ControlEvent e) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(e)) != 0;
}

}  // namespace engine
