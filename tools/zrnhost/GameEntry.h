#pragma once

#include <string>

// The game library as the phone's shell starts it: the library's entry (JNI_OnLoad, called
// with no Java VM: the desktop has no Java shell, so every call into Java is skipped), the
// application's drawing-context attributes before the window exists, then its launch handler.
// A library without an entry, or an entry that creates no application, leaves the host to
// show its own scene.
class GameEntry {
public:
    // True when the library has an entry.
    static bool hasEntry();
    // Calls the entry once and asks the application it created for its drawing-context
    // attributes; true when an application exists.
    static bool load();
    // Before the launch: the base addresses of the account and update services the game is to
    // use ("" leaves the game's own), handed over as the application's launch values.
    static void setServiceAddresses(const std::string& account, const std::string& update);
    // The application's launch handler; false when there is none or it refused.
    static bool launch();
    static void enterBackground();
    static void enterForeground();
};
