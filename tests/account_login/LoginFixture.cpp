/*
 * Test set-up shared by the sign-in tests: it installs an SDK object in the manager, fills the
 * zone list and gives the test an account. sdk() asks the manager afresh on each call, so it
 * follows whatever useSdk installed last. GameLoginFixture builds on these helpers and starts its
 * server connection first, because the zone lines need the server's port.
 */
#include "LoginFixture.h"

#include "PopUps.h"

#include "account/ZRN_AndroidSdkProxy.h"
#include "account/ZRN_SdkManager.h"
#include "account/ZRN_ServerList.h"
#include "account/ZRN_UnitySdk.h"

void LoginFixture::destroyExtraSingletons()
{
    // The delegate is a member of this fixture, so the SDK object must let go of it before the
    // fixture dies. The pointer is null in tests that never called useRecordingSdk.
    if (recording != nullptr)
        recording->setDelegate(nullptr);
    GameFixture::destroyExtraSingletons();
}

ZRN_UnitySdk* LoginFixture::sdk()
{
    return ZRN_SdkManager::getSdkInstance();
}

void LoginFixture::useSdk(ZRN_UnitySdk* sdk)
{
    ZRN_SdkManager::setSdkInstance(sdk);
    // Drops the reference that came with new; the manager's hold keeps the object alive, which
    // useRecordingSdk relies on when it uses the pointer afterwards.
    sdk->release();
}

void LoginFixture::useRecordingSdk()
{
    recording = new RecordingSdk();
    useSdk(recording);
    recording->setDelegate(&delegate);
}

void LoginFixture::setZones(const std::string& lines, int selectedId)
{
    ZRN_ServerList* list = ZRN_ServerList::getInstance();
    list->resolvServerList(lines);
    list->setSelectedServerID(selectedId);
}

void LoginFixture::expectDefaultsOfAShellWithoutMethods()
{
    // Channel 0 chooses the own accounts.
    auto* main = dynamic_cast<ZRN_AndroidSdkMain*>(sdk());
    // ASSERT leaves only this helper, not the test that called it.
    ASSERT_NE(main, nullptr);
    // The shell's channel number; the own accounts report channel 1 whatever it says.
    EXPECT_EQ(main->ZRN_AndroidSdkProxy::getSdkSrcType(), 0);
    EXPECT_EQ(sdk()->getSdkSrcType(), 1);
    EXPECT_EQ(sdk()->getUnistring(), "0");
    EXPECT_EQ(sdk()->getVersion(), "0.0.0");
    EXPECT_EQ(sdk()->getProjectID(), "0");
    EXPECT_EQ(sdk()->getProjectName(), "com.tovanu.pelmora.vqkr.android");
    EXPECT_EQ(getMacAddressAndroid(), "00:00:00:00:00:00");
    EXPECT_TRUE(sdk()->checkNetwork());
    // Calls are skipped: nothing breaks, nothing is shown, nothing waits.
    ZRN_LoginModule::setSdkInited(true);
    // The qualified name bypasses virtual dispatch, so the proxy's own goLogin runs and not an
    // override.
    main->ZRN_AndroidSdkProxy::goLogin();
    sdk()->onEnterGame();
    sdk()->goUpdateUrl("http://127.0.0.1/update");
    ZRN_AndroidSdkProxy::installPackage("/tmp/a.apk");
    ZRN_AndroidSdkProxy::rebootApp();
    EXPECT_FALSE(sdk()->getLoginPending());
    EXPECT_TRUE(PopUps::floatingMessages().empty());
}

void GameLoginFixture::SetUp()
{
    LoginFixture::SetUp();
    connectTo(server);
    useRecordingSdk();
    const std::string port = std::to_string(server.port());
    setZones("2,一区,1,127.0.0.1," + port + "\n2,二区,2,127.0.0.1," + port + "\n1,维护区,3,127.0.0.1," + port + "\n", 2);
    // Tests compare the whole call list, so calls made during set-up must not stay in it.
    delegate.calls.clear();
    sdk()->setAccid(1234);
    sdk()->setTimeStamp(99);
    sdk()->setAccName("player");
    sdk()->setServerKey("ticket-abc");
}
