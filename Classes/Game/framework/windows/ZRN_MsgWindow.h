#ifndef ZRN_FRAMEWORK_ZRN_MSGWINDOW_H
#define ZRN_FRAMEWORK_ZRN_MSGWINDOW_H

#include "framework/net/ZRN_MsgDeliver.h"
#include "framework/windows/ZRN_ResWindow.h"

// A layout window that sends requests and reads their replies itself. Its bases are
// destroyed in reverse order, so the receiver part (which unregisters every number the
// window registered, dropping replies still queued for it) goes before the window part.
class ZRN_MsgWindow : public ZRN_ResWindow, public ZRN_MsgDeliver {
protected:
    ZRN_MsgWindow() = default;
};

#endif
