#ifndef ZRN_FRAMEWORK_ZRN_CRASHREPORTER_H
#define ZRN_FRAMEWORK_ZRN_CRASHREPORTER_H

#include <string>

// The crash reporter of the Java shell: the shell's helper method "initCrashReport" with the
// application key the crash-report service issued and the channel's name. Main thread.
class ZRN_CrashReporter
{
public:
    // Nothing (false) when the key is empty; otherwise true when the shell was called.
    static bool start(const std::string& appKey, const std::string& channel);
};

#endif
