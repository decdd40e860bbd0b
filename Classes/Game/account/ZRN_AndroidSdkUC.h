#ifndef ZRN_ACCOUNT_ZRN_ANDROIDSDKUC_H
#define ZRN_ACCOUNT_ZRN_ANDROIDSDKUC_H

#include "account/ZRN_AndroidSdkProxy.h"

// The UC app-store channel: the whole store answer is the token, checked by "loginuc". No
// channel number selects it.
class ZRN_AndroidSdkUC : public ZRN_AndroidSdkProxy
{
public:
    ZRN_AndroidSdkUC();
    ~ZRN_AndroidSdkUC() override;

    void onLoginStart(const std::string& answer) override;
    void onHttpLoginResult(bool ok) override;
    // The platform's game information, then the shell's onEnterGame.
    void onEnterGame() override;
    // The store's account centre; nothing in the game opens it.
    void onAccountCenter() override;
};

#endif
