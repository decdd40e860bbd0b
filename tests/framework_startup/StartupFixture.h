#pragma once

#include "EngineFixture.h"
#include "UpdateService.h"

#include "GuideClicks.h"

#include <vector>

class ZRN_LayerDialogMessage;
class ZRN_UnitySdk;

// The shipped resources, the stand-in update service with nothing to update, the update
// system pointed at it, the own-account SDK object (the app store's, with the back key) and a
// recording guide.
class StartupFixture : public EngineFixture
{
protected:
    void SetUp() override;
    void TearDown() override;
    void destroyExtraSingletons() override;

    // Replaces the SDK object (the manager keeps it).
    static void useSdk(ZRN_UnitySdk* sdk);
    // The message boxes open in the running scene.
    static std::vector<ZRN_LayerDialogMessage*> openBoxes();
    // Taps the visible button of the box that bears this title.
    bool press(ZRN_LayerDialogMessage* box, const char* title);

    zrntest::UpdateService m_service;
    GuideClicks m_guide;
};
