#ifndef ZRN_FRAMEWORK_ZRN_SHOWLOADINGWINDOW_H
#define ZRN_FRAMEWORK_ZRN_SHOWLOADINGWINDOW_H

#include "framework/windows/ZRN_ResWindow.h"

// The modal loading overlay behind ZRN_ResWindow::showLoading: a full-screen blocker under a
// small panel centred on the screen.
//
// Layout "res/loading_node_tips.ccbi": no members or handlers; the timeline
// "Default Timeline" is replayed by reset().
class ZRN_ShowLoadingWindow : public ZRN_ResWindow {
public:
    ENGINE_CREATE_FUNC(ZRN_ShowLoadingWindow)

    ZRN_ShowLoadingWindow();

    void onFinishedInitialize() override;
    // A wait of a moment, not a pop-up: the pop-up waiting on the reply stays shown under it.
    bool isPopup() const override { return false; }
    // Stops every action of the window (a pending time-out with it) and replays the timeline.
    void reset();
};

#endif
