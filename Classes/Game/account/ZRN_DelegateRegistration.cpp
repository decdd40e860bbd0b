/*
 * Registers the screen on construction and compares pointers on destruction: if screen B registers
 * before the registration of screen A dies, B stays the delegate.
 */
#include "account/ZRN_DelegateRegistration.h"

#include "account/ZRN_SdkManager.h"
#include "account/ZRN_UnitySdk.h"

ZRN_DelegateRegistration::ZRN_DelegateRegistration(ZRN_LoginDelegate* delegate)
    : m_pDelegate(delegate)
{
    ZRN_SdkManager::getSdkInstance()->setDelegate(delegate);
}

ZRN_DelegateRegistration::~ZRN_DelegateRegistration()
{
    if (!ZRN_SdkManager::hasSdkInstance())
        return;
    ZRN_UnitySdk* sdk = ZRN_SdkManager::getSdkInstance();
    if (sdk->getDelegate() == m_pDelegate)
        sdk->setDelegate(nullptr);
}
