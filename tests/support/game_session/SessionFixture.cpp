#include "SessionFixture.h"

#include "account/ZRN_SdkManager.h"
#include "account/ZRN_TalkingdataCenter.h"

void SessionFixture::SetUp()
{
    GameFixture::SetUp();
    sdk = new SessionSdk();
    ZRN_SdkManager::setSdkInstance(sdk);
    sdk->release();
    // Signed in: the analytics facade holds the account.
    ZRN_TalkingdataCenter::getInstance()->setSink(analytics);
    ZRN_TalkingdataCenter::getInstance()->setAccount("1234");
    analytics->calls.clear();
}

void SessionFixture::destroyExtraSingletons()
{
    sdk = nullptr;
    GameFixture::destroyExtraSingletons();
}
