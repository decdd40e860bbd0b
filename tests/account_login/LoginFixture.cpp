#include "LoginFixture.h"

#include "PopUps.h"

#include "account/ZRN_AndroidSdkProxy.h"
#include "account/ZRN_LoginBackground.h"
#include "account/ZRN_SdkManager.h"
#include "account/ZRN_ServerList.h"
#include "account/ZRN_TalkingdataCenter.h"
#include "account/ZRN_UnitySdk.h"
#include "account/ZRN_UpdateSystem.h"
#include "framework/ZRN_ClientSocket.h"
#include "framework/ZRN_DataCenter.h"
#include "framework/ZRN_MainSceneMsgQueue.h"
#include "framework/ZRN_SocketConnection.h"
#include "network/HttpClient.h"
#include "platform/FileUtils.h"
#include "player/ZRN_SystemAudio.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/UiSingletons.h"

#include <thread>

void LoginFixture::SetUp()
{
    EngineFixture::SetUp();
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(ZRN_RESOURCES_DIR);
    ZRN_LoginModule::setSdkInited(false);
    runScene();
}

void LoginFixture::destroyExtraSingletons()
{
    // The start window and its update check go first: nothing of theirs runs in the frames
    // below, after the SDK object is gone.
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        scene->removeChildByTag(ZRN_LoginBackground::kWindowTag, true);
    ZRN_UpdateSystem::destroyInstance();
    if (recording != nullptr)
        recording->setDelegate(nullptr);
    // The player's stores and the tables go as at logout. Receivers unregister through the
    // client when they go, so the client goes last.
    ZRN_DataCenter* dataCenter = ZRN_Singleton<ZRN_DataCenter>::getInstance();
    dataCenter->destroyLoadingInstance();
    dataCenter->destroyAllNativateData();
    ZRN_Singleton<ZRN_DataCenter>::destroyInstance();
    ZRN_SdkManager::destroyInstance();
    ZRN_TalkingdataCenter::destroyInstance();
    ZRN_Singleton<ZRN_SystemAudio>::destroyInstance();
    ZRN_ServerList::destroyInstance();
    engine::HttpClient::destroyInstance();
    ZRN_ClientSocket::destroyInstance();
    EXPECT_TRUE(pumpUntil([] { return ZRN_SocketConnection::liveCount() == 0; }));
    ZRN_ClientSocket::destroyInstance();
    ZRN_ClientSocket::setServerIP("");
    ZRN_ClientSocket::setServerPort(0);
    ZRN_LoginModule::setSdkInited(false);
    ZRN_MainSceneMsgQueue::destroyInstance();
    engine::UiSingletons::destroyAll();
}

ZRN_UnitySdk* LoginFixture::sdk()
{
    return ZRN_SdkManager::getSdkInstance();
}

void LoginFixture::useSdk(ZRN_UnitySdk* sdk)
{
    ZRN_SdkManager::setSdkInstance(sdk);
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

void LoginFixture::stepFrame()
{
    engine::Director::getInstance()->mainLoop(kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool LoginFixture::pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        stepFrame();
    }
    return true;
}

void LoginFixture::pumpFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        stepFrame();
}

void LoginFixture::expectDefaultsOfAShellWithoutMethods()
{
    // Channel 0 chooses the own accounts.
    auto* main = dynamic_cast<ZRN_AndroidSdkMain*>(sdk());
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
    main->ZRN_AndroidSdkProxy::goLogin();
    sdk()->onLoginOut();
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
    ZRN_ClientSocket::setServerIP("127.0.0.1");
    ZRN_ClientSocket::setServerPort(server.port());
    useRecordingSdk();
    const std::string port = std::to_string(server.port());
    setZones("2,一区,1,127.0.0.1," + port + "\n2,二区,2,127.0.0.1," + port + "\n1,维护区,3,127.0.0.1," + port + "\n", 2);
    delegate.calls.clear();
    sdk()->setAccid(1234);
    sdk()->setTimeStamp(99);
    sdk()->setAccName("player");
    sdk()->setServerKey("ticket-abc");
}
