#ifndef ZRN_ACCOUNT_ZRN_ANDROIDSDKMAIN_H
#define ZRN_ACCOUNT_ZRN_ANDROIDSDKMAIN_H

#include "account/ZRN_AndroidSdkProxy.h"

// The game's own account service: guest and account logins over HTTP.
class ZRN_AndroidSdkMain : public ZRN_AndroidSdkProxy
{
public:
    ZRN_AndroidSdkMain();
    ~ZRN_AndroidSdkMain() override;
    bool isAppStore() override { return true; }
};

#endif
