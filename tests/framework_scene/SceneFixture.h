/*
 * Sets up the resource paths for tests that run real scenes, and destroys the singletons such
 * tests touch, so that queued messages or registered controllers do not carry over into the next
 * test. runMainScene is the shortcut for tests that need a running main scene.
 */
#pragma once

#include "EngineFixture.h"
#include "base/RefPtr.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/app/ZRN_MainSceneMsgQueue.h"
#include "framework/app/ZRN_SceneMain.h"
#include "platform/FileUtils.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_SystemAudio.h"
#include "social/ZRN_NoticeData.h"
#include "ui/UiSingletons.h"

// The shipped Resources/ as the resource root, with the suite's fixtures searched first.
class SceneFixture : public EngineFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, before FileUtils is asked for and given its paths.
        EngineFixture::SetUp();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(ZRN_RESOURCES_DIR);
        files->addSearchPath(ZRN_TESTS_DIR "/framework_scene/fixtures", true);
    }

    void destroyExtraSingletons() override
    {
        ZRN_MainSceneMsgQueue::destroyInstance();
        ZRN_Singleton<ZRN_SystemAudio>::destroyInstance();
        ZRN_NoticeData::destroyInstance();
        ZRN_FunctionManager::destroyInstance();
        ZRN_FunctionConfigure::destroyInstance();
        ZRN_RoleData::destroyInstance();
        // The socket is destroyed only when one is alive, unlike the other singletons here, which
        // are destroyed unconditionally.
        if (ZRN_ClientSocket::isAlive())
            ZRN_ClientSocket::destroyInstance();
        engine::UiSingletons::destroyAll();
    }

    // A main scene made the way the data centre makes it, running after one frame.
    ZRN_SceneMain* runMainScene(int functionType = ZRN_SceneMain::kHomeFunction)
    {
        // The default opens the home function on entry; tests that want an empty function layer
        // pass kNoPendingFunction.
        ZRN_SceneMain* main = ZRN_SceneMain::scene(functionType);
        runScene(main);
        return main;
    }
};
