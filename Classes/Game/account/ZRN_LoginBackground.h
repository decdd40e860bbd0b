#ifndef ZRN_ACCOUNT_ZRN_LOGINBACKGROUND_H
#define ZRN_ACCOUNT_ZRN_LOGINBACKGROUND_H

#include "framework/ZRN_ResWindow.h"

namespace engine
{
class Scene;
}

// The start scene's window: the game starts here, and logout, account switch and a refused
// login come back here.
//
// Layout "res/login_layer_background.ccbi".
class ZRN_LoginBackground : public ZRN_ResWindow
{
public:
    static constexpr int kWindowTag = 1;

    ENGINE_CREATE_FUNC(ZRN_LoginBackground)
    // A new scene holding one start window with tag 1.
    static engine::Scene* scene();

    ZRN_LoginBackground();
    ~ZRN_LoginBackground() override;
};

#endif
