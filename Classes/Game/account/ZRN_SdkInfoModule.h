#ifndef ZRN_ACCOUNT_ZRN_SDKINFOMODULE_H
#define ZRN_ACCOUNT_ZRN_SDKINFOMODULE_H

#include <string>

// What the channel SDK object tells about the platform and the client, and what it reports
// back to the platform. The defaults here stand for a platform that has nothing to say.
class ZRN_SdkInfoModule
{
public:
    virtual ~ZRN_SdkInfoModule() = default;

    // The channel number.
    virtual int getSdkSrcType() = 0;
    // Hands the game information to the platform: 1 game entered, 2 role created, 3 level up.
    virtual void syncGameInfo(int type) { (void)type; }
    // The device id.
    virtual std::string getUnistring() { return "0"; }
    // The client version, digits separated by dots.
    virtual std::string getVersion() { return "0.0.0"; }
    virtual std::string getProjectID() { return "0"; }
    virtual std::string getProjectName() { return "null"; }
    virtual void goUpdateUrl(const char* url) { (void)url; }
    virtual bool checkNetwork() { return false; }
    virtual void onAccountCenter() {}
    virtual void onEnterGame() {}
    virtual void compileTransaction(signed char kind, const char* detail, signed char state)
    {
        (void)kind;
        (void)detail;
        (void)state;
    }
};

#endif
