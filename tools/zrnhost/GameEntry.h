#pragma once

// The game library as the phone's shell starts it: the library's entry (JNI_OnLoad, called
// with no Java VM: the desktop has no Java shell, so every call into Java is skipped), then the
// launch handler of the application the entry created. A library without an entry, or an
// entry that creates no application, leaves the host to show its own scene.
class GameEntry {
public:
    // True when the library has an entry.
    static bool hasEntry();
    // Calls the entry once; true when an application then exists.
    static bool load();
    // The application's launch handler; false when there is none or it refused.
    static bool launch();
    static void enterBackground();
    static void enterForeground();
};
