#ifndef ZRN_ACCOUNT_ZRN_ANDROIDSDKMI_H
#define ZRN_ACCOUNT_ZRN_ANDROIDSDKMI_H

#include "account/ZRN_AndroidSdkProxy.h"

// The Mi app-store channel (channel 9): the store answers "uid,token", checked by "loginmi".
class ZRN_AndroidSdkMi : public ZRN_AndroidSdkProxy
{
public:
    ZRN_AndroidSdkMi();
    ~ZRN_AndroidSdkMi() override;

    void onLoginStart(const std::string& answer) override;
    void onHttpLoginResult(bool ok) override;
    // The platform's game information, then the shell's onEnterGame.
    void onEnterGame() override;
    // The store's account centre; nothing in the game opens it.
    void onAccountCenter() override;
};

#endif
