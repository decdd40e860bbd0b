#ifndef ZRN_ACCOUNT_ZRN_UNITYSDK_H
#define ZRN_ACCOUNT_ZRN_UNITYSDK_H

#include "account/ZRN_LoginModule.h"
#include "account/ZRN_PayModule.h"
#include "account/ZRN_SdkInfoModule.h"

#include <string>

// The channel SDK object: sign-in, payment and platform information in one, reached through
// ZRN_SdkManager::getSdkInstance(). Main thread only.
class ZRN_UnitySdk : public ZRN_LoginModule, public ZRN_PayModule, public ZRN_SdkInfoModule
{
public:
    ZRN_UnitySdk();
    ~ZRN_UnitySdk() override;

    // True only for the game's own account service.
    virtual bool isAppStore() { return false; }
    virtual bool initialize(void* arg);
    virtual bool initializeSdk(void* arg) = 0;
    virtual const std::string& getInviteCode() const { return m_strInviteCode; }
    virtual void setInviteCode(const std::string& code) { m_strInviteCode = code; }

private:
    std::string m_strInviteCode;
};

#endif
