/*
 * Connects the update system under test to a scripted SDK object and a local service, and drives
 * it by pumping frames. The update system is set up on the first call of updates(), so a test can
 * script the service or the SDK before that. Results arrive through a callback and are collected,
 * while boxes are looked up in the running scene.
 */
#include "UpdateFixture.h"

#include "DialogButtons.h"
#include "RealTimeWait.h"

#include "account/ZRN_SdkManager.h"
#include "account/ZRN_ServerList.h"
#include "account/ZRN_UpdateSystem.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"

#include "network/HttpClient.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

using namespace engine;

void UpdateFixture::SetUp()
{
    EngineFixture::SetUp();
    FileUtils::getInstance()->setDefaultResourceRootPath(ZRN_RESOURCES_DIR);
    m_pSdk = new ScriptedSdk();
    ZRN_SdkManager::setSdkInstance(m_pSdk);
    // Gives up the fixture's own reference. From here m_pSdk is a plain pointer that lives only as
    // long as the manager keeps the object.
    m_pSdk->release();
    runScene();
}

void UpdateFixture::destroyExtraSingletons()
{
    ZRN_UpdateSystem::destroyInstance();
    HttpClient::destroyInstance();
    ZRN_ServerList::destroyInstance();
    ZRN_SdkManager::destroyInstance();
    m_pSdk = nullptr;
}

ZRN_UpdateSystem* UpdateFixture::updates()
{
    ZRN_UpdateSystem* system = ZRN_UpdateSystem::getInstance();
    if (!m_initialised)
    {
        m_initialised = true;
        system->setServiceUrl(m_service.baseUrl());
        // The callback captures the fixture, so the update system must be destroyed before the
        // fixture is; destroyExtraSingletons() sees to that.
        system->setUpdateComplateCallBack([this](const ZRN_UpdateResult& result) { m_results.push_back(result); });
        system->init();
    }
    return system;
}

bool UpdateFixture::waitForResults(size_t count)
{
    // Compares with the total since the test began, not with the results that arrive during this
    // wait.
    return zrntest::pumpFramesUntil([this, count] { return m_results.size() >= count; });
}

ZRN_LayerDialogMessage* UpdateFixture::waitForBox()
{
    ZRN_LayerDialogMessage* box = nullptr;
    zrntest::pumpFramesUntil([&box] {
        Scene* scene = Director::getInstance()->getRunningScene();
        // Assigned anew on each poll, so a missing scene, a missing child or a child of another
        // type leaves null.
        box = scene ? dynamic_cast<ZRN_LayerDialogMessage*>(scene->getChildByTag(201)) : nullptr;
        return box != nullptr;
    });
    return box;
}

std::string UpdateFixture::boxText(ZRN_LayerDialogMessage* box)
{
    auto* label = box && box->getScrollView() ? dynamic_cast<Label*>(box->getScrollView()->getContainer()) : nullptr;
    return label ? label->getString() : std::string();
}

bool UpdateFixture::press(const std::string& title)
{
    Vec2 centre;
    // Waits for the box itself, so a test may call press() straight after starting a check.
    if (!DialogButtons::centreOf(waitForBox(), title, centre))
        return false;
    tap(centre);
    runFrames(1);
    return true;
}

bool UpdateFixture::exists(const std::string& path)
{
    std::error_code ec;
    // The overload with an error code does not throw; a failed lookup counts as not existing.
    return std::filesystem::exists(path, ec);
}

std::string UpdateFixture::readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, the same as an empty file.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

zrntest::StandInPatch UpdateFixture::patch(const std::string& resource, const std::string& name,
                                           const std::string& text)
{
    zrntest::StandInPatch patch;
    patch.resource = resource;
    patch.fileName = "patch_" + resource + ".zip";
    patch.bytes = zrntest::StandInZip::patch("1.0.0", resource, {{"res/" + name + ".txt", text}});
    return patch;
}
