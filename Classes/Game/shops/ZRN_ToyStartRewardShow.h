#pragma once

#include <functional>

#include "framework/windows/ZRN_ResWindow.h"

// The start animation before a partner of four stars or more: when its layout's timeline
// ends it calls its callback and leaves its parent on the next frame.
//
// Layout "res/UI_Zhaomu_Tx_002.ccbi": an autoplaying timeline.
class ZRN_ToyStartRewardShow : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/UI_Zhaomu_Tx_002.ccbi";

    ENGINE_CREATE_FUNC(ZRN_ToyStartRewardShow)
    ~ZRN_ToyStartRewardShow() override;

    void onFinishedInitialize() override;
    void setAnimationCallBack(const std::function<void()>& callback) { m_animationCallback = callback; }
    // The end of the timeline.
    void onAnimationEnded();

protected:
    ZRN_ToyStartRewardShow();

private:
    std::function<void()> m_animationCallback;
};
