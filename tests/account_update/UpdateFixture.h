#pragma once

#include "EngineFixture.h"
#include "StandInZip.h"
#include "UpdateService.h"

#include "account/ZRN_UpdateResult.h"
#include "account/ZRN_UpdateShell.h"

#include <string>
#include <vector>

class ZRN_LayerDialogMessage;
class ZRN_UpdateSystem;

// The channel SDK object and the Java shell as a test sees them: scripted values, recorded calls.
class RecordingUpdateShell : public ZRN_UpdateShell
{
public:
    struct Record
    {
        std::string projectName = "com.zrn.test";
        std::string projectId = "7";
        std::string version = "1.0.9";
        int channel = 3;
        std::vector<std::string> installs;
        int reboots = 0;
    };

    explicit RecordingUpdateShell(Record& record) : m_record(record) {}
    std::string getProjectName() override { return m_record.projectName; }
    std::string getProjectID() override { return m_record.projectId; }
    std::string getVersion() override { return m_record.version; }
    int getSdkSrcType() override { return m_record.channel; }
    void installPackage(const std::string& path) override { m_record.installs.push_back(path); }
    void rebootApp() override { ++m_record.reboots; }

private:
    Record& m_record;
};

// The shipped resources (package resource version 1), a running scene for the boxes, the
// stand-in update service, and the update system pointed at it with a recording shell.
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
    RecordingUpdateShell::Record m_shell;

private:
    std::vector<ZRN_UpdateResult> m_results;
    bool m_initialised = false;
};
