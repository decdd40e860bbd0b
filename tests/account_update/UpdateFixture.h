#pragma once

#include "EngineFixture.h"
#include "StandInZip.h"
#include "UpdateService.h"

#include "account/ZRN_AndroidSdkMain.h"
#include "account/ZRN_UpdateResult.h"

#include <string>
#include <vector>

class ZRN_LayerDialogMessage;
class ZRN_UpdateSystem;

// The own-account SDK object with the values of the update request scripted. Installing and
// restarting go to the Java shell as in the game.
class ScriptedSdk : public ZRN_AndroidSdkMain
{
public:
    std::string getProjectName() override { return projectName; }
    std::string getProjectID() override { return projectId; }
    std::string getVersion() override { return version; }
    int getSdkSrcType() override { return channel; }

    std::string projectName = "com.zrn.test";
    std::string projectId = "7";
    std::string version = "1.0.9";
    int channel = 3;
};

// The shipped resources (package resource version 1), a running scene for the boxes, the
// stand-in update service, the scripted SDK object, and the update system pointed at the
// service.
class UpdateFixture : public EngineFixture
{
protected:
    void SetUp() override;
    void destroyExtraSingletons() override;

    // The update system, initialised, reporting into results().
    ZRN_UpdateSystem* updates();
    const std::vector<ZRN_UpdateResult>& results() const { return m_results; }
    // Frames until the n-th result arrived; false at the deadline.
    bool waitForResults(size_t count);
    // Frames until a message box is open; null at the deadline.
    ZRN_LayerDialogMessage* waitForBox();
    // The text shown in a box.
    static std::string boxText(ZRN_LayerDialogMessage* box);
    // Taps the visible button of the open box that bears this title; false when there is none.
    bool press(const std::string& title);

    // Absolute paths in the writable directory.
    std::string writable(const std::string& relative) const { return writablePath() + relative; }
    static bool exists(const std::string& path);
    static std::string readFile(const std::string& path);
    // A patch archive of resource version `resource` holding "res/<name>.txt" with `text`.
    static zrntest::StandInPatch patch(const std::string& resource, const std::string& name, const std::string& text);

    zrntest::UpdateService m_service;
    ScriptedSdk* m_pSdk = nullptr;

private:
    std::vector<ZRN_UpdateResult> m_results;
    bool m_initialised = false;
};
