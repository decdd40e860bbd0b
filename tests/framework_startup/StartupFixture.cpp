/*
 * Puts the game's singletons into a known state for the start-up tests and takes them down again.
 * SetUp builds on the engine fixture and sets the resource root before it touches the game's own
 * objects, and TearDown undoes the guide before the engine goes. The helpers find message boxes
 * among the running scene's children and press their buttons with simulated taps.
 */
#include "StartupFixture.h"

#include "DialogButtons.h"

#include "account/ZRN_AndroidSdkMain.h"
#include "account/ZRN_SdkManager.h"
#include "account/ZRN_ServerList.h"
#include "account/ZRN_UpdateSystem.h"
#include "framework/app/ZRN_DataCenter.h"
#include "framework/app/ZRN_GameEventBoard.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_SystemAudio.h"

#include "network/HttpClient.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/UiSingletons.h"

using namespace engine;

void StartupFixture::SetUp()
{
    EngineFixture::SetUp();
    FileUtils::getInstance()->setDefaultResourceRootPath(ZRN_RESOURCES_DIR);
    useSdk(new ZRN_AndroidSdkMain());
    ZRN_UpdateSystem::getInstance()->setServiceUrl(m_service.baseUrl());
    ZRN_TutorialClickSink::install(&m_guide);
}

void StartupFixture::TearDown()
{
    // The sink was given a pointer to a member of this fixture, so the guide has to be taken out
    // before the fixture is destroyed.
    ZRN_TutorialClickSink::uninstall(&m_guide);
    EngineFixture::TearDown();
}

void StartupFixture::destroyExtraSingletons()
{
    ZRN_GameEventBoard::destroyInstance();
    ZRN_UpdateSystem::destroyInstance();
    HttpClient::destroyInstance();
    // The native data is released through the instance and so has to go first. A test that never
    // made a data center skips both steps.
    if (ZRN_Singleton<ZRN_DataCenter>::hasInstance())
    {
        ZRN_Singleton<ZRN_DataCenter>::getInstance()->destroyAllNativateData();
        ZRN_Singleton<ZRN_DataCenter>::destroyInstance();
    }
    ZRN_Singleton<ZRN_SystemAudio>::destroyInstance();
    // The debug scene's story reads the player's name.
    ZRN_RoleData::destroyInstance();
    if (ZRN_ClientSocket::isAlive())
        ZRN_ClientSocket::destroyInstance();
    ZRN_ServerList::destroyInstance();
    ZRN_SdkManager::destroyInstance();
    UiSingletons::destroyAll();
}

void StartupFixture::useSdk(ZRN_UnitySdk* sdk)
{
    ZRN_SdkManager::setSdkInstance(sdk);
    // Gives up the reference that came with new, so callers pass a fresh object and must not
    // release it themselves.
    sdk->release();
}

std::vector<ZRN_LayerDialogMessage*> StartupFixture::openBoxes()
{
    // Looks at direct children only and keeps their order; without a running scene the list stays
    // empty.
    std::vector<ZRN_LayerDialogMessage*> boxes;
    if (Scene* scene = Director::getInstance()->getRunningScene())
        for (Node* child : scene->getChildren())
            if (auto* box = dynamic_cast<ZRN_LayerDialogMessage*>(child))
                boxes.push_back(box);
    return boxes;
}

// Returns false without tapping when the box has no such button, so callers assert the result. The
// frame run after the tap lets its effects settle before the caller looks.
bool StartupFixture::press(ZRN_LayerDialogMessage* box, const char* title)
{
    Vec2 centre;
    if (!DialogButtons::centreOf(box, title, centre))
        return false;
    tap(centre);
    runFrames(1);
    return true;
}
