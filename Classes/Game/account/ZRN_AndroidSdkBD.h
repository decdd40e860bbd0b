#ifndef ZRN_ACCOUNT_ZRN_ANDROIDSDKBD_H
#define ZRN_ACCOUNT_ZRN_ANDROIDSDKBD_H

#include "account/ZRN_AndroidSdkProxy.h"

// The BD app-store channel: the store answers "uid,token", checked by "loginbd". No channel
// number selects it.
class ZRN_AndroidSdkBD : public ZRN_AndroidSdkProxy
{
public:
    ZRN_AndroidSdkBD();
    ~ZRN_AndroidSdkBD() override;

    void onLoginStart(const std::string& answer) override;
    void onHttpLoginResult(bool ok) override;
    // The platform's game information, then the shell's onEnterGame.
    void onEnterGame() override;
    // The store's account centre; nothing in the game opens it.
    void onAccountCenter() override;
};

#endif
