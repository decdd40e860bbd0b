/*
 * Brings a game session up for a test, takes it down again, and lets the test body feed messages,
 * tap nodes and run frames in between. Teardown works through the singletons in a fixed order and
 * pumps frames until no socket connection is left. Waiting goes through stepFrame, so the engine
 * loop and other threads both advance while a condition is polled. Messages handed to a receiver
 * are first encoded as a full frame.
 */
#include "GameFixture.h"

#include "GameServer.h"

#include "account/ZRN_LoginBackground.h"
#include "account/ZRN_LoginModule.h"
#include "account/ZRN_SdkManager.h"
#include "account/ZRN_ServerList.h"
#include "account/ZRN_TalkingdataCenter.h"
#include "account/ZRN_UpdateSystem.h"
#include "actions/ActionManager.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/app/ZRN_DataCenter.h"
#include "framework/app/ZRN_MainSceneMsgQueue.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgDeliver.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "framework/net/ZRN_SocketConnection.h"
#include "network/HttpClient.h"
#include "platform/FileUtils.h"
#include "player/ZRN_RoleLevelOpenManager.h"
#include "player/ZRN_SystemAudio.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/UiSingletons.h"

#include <thread>

void GameFixture::SetUp()
{
    EngineFixture::SetUp();
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(ZRN_RESOURCES_DIR);
    ZRN_LoginModule::setSdkInited(false);
    runScene();
}

void GameFixture::destroyExtraSingletons()
{
    // The start window and its update check go first: nothing of theirs runs in the frames
    // below, after the SDK object is gone.
    if (engine::Scene* scene = director()->getRunningScene())
        scene->removeChildByTag(ZRN_LoginBackground::kWindowTag, true);
    ZRN_UpdateSystem::destroyInstance();
    // The frames below wait for socket threads; nothing a scene left queued may start then (a
    // loading scene would start the loading burst).
    director()->getActionManager()->removeAllActions();
    ZRN_DataCenter* dataCenter = ZRN_Singleton<ZRN_DataCenter>::getInstance();
    // Both calls need the live data center, so they come before its destroyInstance.
    dataCenter->destroyLoadingInstance();
    dataCenter->destroyAllNativateData();
    ZRN_Singleton<ZRN_DataCenter>::destroyInstance();
    ZRN_SdkManager::destroyInstance();
    ZRN_Singleton<ZRN_SystemAudio>::destroyInstance();
    // Kept for the process by the game; a test ends it.
    ZRN_RoleLevelOpenManager::destroyInstance();
    ZRN_TalkingdataCenter::destroyInstance();
    ZRN_ServerList::destroyInstance();
    engine::HttpClient::destroyInstance();
    // Receivers unregister through the client when they go, so the client goes last.
    ZRN_ClientSocket::destroyInstance();
    // An EXPECT, not an ASSERT: connections that outlast the deadline fail the test, yet the rest
    // of the teardown still runs and the server address is not left set for the next test.
    EXPECT_TRUE(pumpUntil([] { return ZRN_SocketConnection::liveCount() == 0; }));
    // Frames have run since the first call, so a client created during them goes too.
    ZRN_ClientSocket::destroyInstance();
    ZRN_ClientSocket::setServerIP("");
    ZRN_ClientSocket::setServerPort(0);
    ZRN_LoginModule::setSdkInited(false);
    ZRN_MainSceneMsgQueue::destroyInstance();
    engine::UiSingletons::destroyAll();
}

void GameFixture::connectTo(const zrntest::GameServer& server)
{
    ZRN_ClientSocket::setServerIP("127.0.0.1");
    ZRN_ClientSocket::setServerPort(server.port());
}

void GameFixture::deliver(ZRN_MsgDeliver* receiver, const zrntest::GameFrame& frame)
{
    deliver(receiver, frame.number, frame.body);
}

void GameFixture::deliver(ZRN_MsgDeliver* receiver, uint16_t number, const zrntest::Bytes& body)
{
    // The receiver gets a buffer that holds the whole frame with its read position moved past
    // kHeaderSize, so its first read starts at the body. If the frame is refused, the ASSERT
    // leaves only this function: nothing is delivered and the caller goes on.
    const zrntest::Bytes wire = zrntest::GameFrame{number, 0, body}.encode();
    ZRN_MsgBuffer buffer;
    ASSERT_TRUE(buffer.setReceivedFrame(wire.data(), wire.size()));
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    receiver->onMsgDeliver(number, &buffer);
}

engine::Node* GameFixture::findNode(engine::Node* node, const std::string& name)
{
    if (!node)
        return nullptr;
    if (node->getName() == name)
        return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = findNode(child, name))
            return found;
    return nullptr;
}

void GameFixture::tapNamed(ZRN_ResWindow* window, const std::string& name)
{
    engine::Node* node = findNode(window->getRootNode(), name);
    ASSERT_NE(node, nullptr) << name;
    // The middle is taken in the node's own space and then converted: a 200 x 80 node gives (100,
    // 40) before its place in the window is applied.
    const engine::Size size = node->getContentSize();
    tap(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
}

void GameFixture::stepFrame()
{
    engine::Director::getInstance()->mainLoop(kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool GameFixture::pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // met by the last frame still counts after the deadline.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        stepFrame();
    }
    return true;
}

void GameFixture::pumpFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        stepFrame();
}
