/*
 * Sets up and tears down the process-wide state that the feature tests share, and gives them short
 * ways to act on it. Tests choose which files can be found, load the function table from them, and
 * push player levels through the role data's message handler as the server would. Others run the
 * main scene and look up its layers and floating messages. Teardown has to undo what those pushes
 * and scenes started, including network threads, before the UI singletons go.
 */
#include "FunctionsFixture.h"

#include "account/ZRN_SdkManager.h"
#include "account/ZRN_ServerList.h"
#include "account/ZRN_TalkingdataCenter.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/app/ZRN_MainSceneMsgQueue.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/windows/ZRN_ShowMessageWindow.h"
#include "framework/net/ZRN_SocketConnection.h"
#include "framework/windows/ZRN_Window.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "platform/FileUtils.h"
#include "player/ZRN_RoleLevelOpenManager.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_SystemAudio.h"
#include "player/ZRN_TutorialSystem.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Label.h"
#include "ui/UiSingletons.h"

#include <chrono>
#include <thread>

void FunctionsFixture::SetUp()
{
    EngineFixture::SetUp();
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(ZRN_RESOURCES_DIR "/");
}

void FunctionsFixture::destroyExtraSingletons()
{
    ZRN_FunctionManager::destroyInstance();
    ZRN_RoleData::destroyInstance();
    // The level-up window's table, kept for the process by the game.
    ZRN_RoleLevelOpenManager::destroyInstance();
    // A level push tells the guide and the platform, which reads the zone list.
    ZRN_Singleton<ZRN_TutorialSystem>::destroyInstance();
    ZRN_SdkManager::destroyInstance();
    ZRN_TalkingdataCenter::destroyInstance();
    ZRN_ServerList::destroyInstance();
    ZRN_FunctionConfigure::destroyInstance();
    ZRN_PartnerTemplateData::destroyInstance();
    ZRN_MainSceneMsgQueue::destroyInstance();
    // The main scene plays its music on entry.
    ZRN_Singleton<ZRN_SystemAudio>::destroyInstance();
    // A level push asks for the next coin value: wait until that attempt's threads are gone.
    if (ZRN_ClientSocket::isAlive())
        ZRN_ClientSocket::destroyInstance();
    // The wait is bounded, so a stuck connection costs five seconds and a failed check, not a
    // hang. The steady clock keeps a change of system time from altering that.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (ZRN_SocketConnection::liveCount() != 0 && std::chrono::steady_clock::now() < deadline)
    {
        // Frames keep running during the wait, so main-loop work goes on while the connection
        // threads end; the short sleep gives those threads time.
        director()->mainLoop(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // EXPECT, not ASSERT: a leftover connection is reported and the UI singletons below are still
    // destroyed.
    EXPECT_EQ(ZRN_SocketConnection::liveCount(), 0);
    // Comes after the wait because the frames run there may still use the UI singletons.
    engine::UiSingletons::destroyAll();
}

void FunctionsFixture::useFixtureTables()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setDefaultResourceRootPath(ZRN_RESOURCES_DIR "/");
    // Replaces the whole list, which also undoes useNoFiles or a folder added by a test. A file
    // missing from the fixtures falls through to the shipped one.
    files->setSearchPaths({ZRN_TESTS_DIR "/framework_functions/fixtures/", ZRN_RESOURCES_DIR "/"});
}

void FunctionsFixture::useNoFiles()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Root and search paths both have to change; either one left alone could still lead to the
    // shipped tables.
    files->setDefaultResourceRootPath(writablePath());
    files->setSearchPaths({});
}

void FunctionsFixture::loadFunctionTable()
{
    // Loading appends rows, so a second call in one test doubles them.
    ASSERT_TRUE(ZRN_FunctionConfigure::getInstance()->load());
}

void FunctionsFixture::pushRoleLevel(uint16_t level)
{
    ZRN_MsgBuffer body;
    body.writeU16(level);
    // The handler gets the address of a local buffer, which is valid only during this call. The
    // body must hold exactly the 16-bit level that message 10107 carries.
    ZRN_RoleData::getInstance()->onMsgDeliver(10107, &body);
}

void FunctionsFixture::pushRoleVip(uint8_t vip)
{
    ZRN_MsgBuffer body;
    // One byte here, unlike the 16-bit level above; the width written must match what the handler
    // reads.
    body.writeU8(vip);
    ZRN_RoleData::getInstance()->onMsgDeliver(10113, &body);
}

ZRN_SceneMain* FunctionsFixture::runMainScene()
{
    // With no pending function the scene opens no feature on entry, so tests start from empty
    // layers.
    ZRN_SceneMain* scene = ZRN_SceneMain::scene(ZRN_SceneMain::kNoPendingFunction);
    runScene(scene);
    return scene;
}

namespace
{
// Finds a layer by its z-order alone. The first child at that depth decides: if it is not a
// ZRN_Window the result is null, the same as for an empty layer.
ZRN_Window* layerAt(ZRN_SceneMain* scene, int z)
{
    for (engine::Node* child : scene->getChildren())
        if (child->getLocalZOrder() == z)
            return dynamic_cast<ZRN_Window*>(child);
    return nullptr;
}
} // namespace

ZRN_Window* FunctionsFixture::functionLayer(ZRN_SceneMain* scene)
{
    return layerAt(scene, ZRN_SceneMain::kZFunction);
}

ZRN_Window* FunctionsFixture::detailLayer(ZRN_SceneMain* scene)
{
    return layerAt(scene, ZRN_SceneMain::kZDetail);
}

std::vector<std::string> FunctionsFixture::floatingMessages() const
{
    std::vector<std::string> texts;
    // Before any scene runs there is nothing to collect, and the list stays empty.
    if (engine::Scene* scene = director()->getRunningScene())
        for (engine::Node* child : scene->getChildren())
            if (auto* message = dynamic_cast<ZRN_ShowMessageWindow*>(child))
                texts.push_back(message->getTextLabel() ? message->getTextLabel()->getString() : "");
    return texts;
}
