#pragma once

#include <string>

#include "HomeFixture.h"

class ZRN_TutorialSystem;

// The guide over a running main scene connected to the stand-in game server, with a guide
// table and a story table of the test's own, written under the writable path and found
// before the shipped ones.
class GuideFixture : public ServerFixture
{
protected:
    void SetUp() override;
    void destroyExtraSingletons() override;

    // Writes config/<name> for this test; the guide and story tables are read from there.
    void writeConfig(const std::string& name, const std::string& xml);
    // A guide table of these "step" elements.
    void writeGuide(const std::string& steps);
    // The guide with the table loaded.
    ZRN_TutorialSystem* guide();
    // Runs frames until the guide's wait state is `state` (game time, at most `frames`).
    bool waitForState(int state, int frames = 600);
    // Clicks a node the way the engine does: its menu item or button activation.
    void press(engine::Node* node);
    // The home window's "more" button, which carries the guide tag 10101.
    engine::Node* moreButton(engine::Node* home);

    std::string m_configDir;
};
