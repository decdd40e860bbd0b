#pragma once

#include "framework/windows/ZRN_ResWindow.h"

// A drifting cloud: plays the layout's timelines one after another, each chosen at random.
//
// Layout "res/UI_FB_Yun_003.ccbi": no members, no handlers.
class ZRN_AdventureNodeCloud : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/UI_FB_Yun_003.ccbi";

    static ZRN_AdventureNodeCloud* create();

    void onFinishedInitialize() override;
    void onEnter() override;
    void onResetWnd() override {}

    void randomAnimation();

protected:
    ZRN_AdventureNodeCloud();

private:
    void startAnimations();
};
