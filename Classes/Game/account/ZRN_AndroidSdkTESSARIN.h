#ifndef ZRN_ACCOUNT_ZRN_ANDROIDSDKTESSARIN_H
#define ZRN_ACCOUNT_ZRN_ANDROIDSDKTESSARIN_H

#include "account/ZRN_AndroidSdkProxy.h"

// The multi-channel login kit (channels 3, 6, 16, 22, 57 and 99): the store answers
// "openid,token,userid", checked by "login_tovanu" with the channel number. A check answered
// while no login screen is shown (the kit switched the account inside the game) switches the
// account.
class ZRN_AndroidSdkTESSARIN : public ZRN_AndroidSdkProxy
{
public:
    ZRN_AndroidSdkTESSARIN();
    ~ZRN_AndroidSdkTESSARIN() override;

    void onLoginStart(const std::string& answer) override;
    void onHttpLoginResult(bool ok) override;
    // The platform's game information, then the shell's onEnterGame.
    void onEnterGame() override;
    // The store's account centre; nothing in the game opens it.
    void onAccountCenter() override;
};

#endif
