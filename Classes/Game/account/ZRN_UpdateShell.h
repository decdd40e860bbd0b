#pragma once

#include <string>

// What the update check needs of the channel SDK object and the Java shell: the values of the
// update request, and installing a package and restarting. Main thread.
class ZRN_UpdateShell
{
public:
    virtual ~ZRN_UpdateShell() = default;

    virtual std::string getProjectName() = 0;
    virtual std::string getProjectID() = 0;
    // The client version, digits separated by dots.
    virtual std::string getVersion() = 0;
    // The channel number.
    virtual int getSdkSrcType() = 0;
    virtual void installPackage(const std::string& path) = 0;
    virtual void rebootApp() = 0;
};
