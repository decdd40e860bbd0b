#ifndef ZRN_ACCOUNT_ZRN_ANDROIDSDKTESSARIN_H
#define ZRN_ACCOUNT_ZRN_ANDROIDSDKTESSARIN_H

#include "account/ZRN_AndroidSdkProxy.h"

// The multi-channel login SDK (channels 3, 6, 16, 22, 57 and 99).
class ZRN_AndroidSdkTESSARIN : public ZRN_AndroidSdkProxy
{
public:
    ZRN_AndroidSdkTESSARIN();
    ~ZRN_AndroidSdkTESSARIN() override;
};

#endif
