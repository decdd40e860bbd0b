#ifndef ZRN_TESTS_GAME_SESSION_POPUPS_H
#define ZRN_TESTS_GAME_SESSION_POPUPS_H

#include <optional>
#include <string>
#include <vector>

// What the pop-up services put on the running scene, as a player would see it.
namespace PopUps
{
struct Box
{
    std::string title;
    std::string text;
    std::string button;
    // How the text stands out from the panel behind it: the contrast ratio of their colours,
    // 1 (none) to 21 (black on white); 4.5 and more reads.
    double contrast = 0;
};

bool hasLoading();
// Every floating message on the running scene, oldest first.
std::vector<std::string> floatingMessages();
// Whether one of them reads the text.
bool hasFloatingMessage(const std::string& text);
// The message boxes on the running scene, the topmost last.
std::vector<Box> messageBoxes();
// Presses the middle button of the topmost box; false when there is none.
bool pressTopBoxButton();

bool runningLoginBackground();
bool runningLoadingScene();
bool runningMainScene();
// An empty scene holding the guide's layer.
bool runningGuideScene();
}

#endif
