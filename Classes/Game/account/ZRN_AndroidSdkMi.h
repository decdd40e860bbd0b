#ifndef ZRN_ACCOUNT_ZRN_ANDROIDSDKMI_H
#define ZRN_ACCOUNT_ZRN_ANDROIDSDKMI_H

#include "account/ZRN_AndroidSdkProxy.h"

// The Xiaomi app-store channel (channel 9).
class ZRN_AndroidSdkMi : public ZRN_AndroidSdkProxy
{
public:
    ZRN_AndroidSdkMi();
    ~ZRN_AndroidSdkMi() override;
};

#endif
