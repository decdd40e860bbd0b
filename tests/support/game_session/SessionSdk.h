#ifndef ZRN_TESTS_GAME_SESSION_SESSIONSDK_H
#define ZRN_TESTS_GAME_SESSION_SESSIONSDK_H

#include "account/ZRN_AndroidSdkMain.h"

#include <string>
#include <vector>

// The own-account SDK object with what the game reports to the platform recorded, one line
// per call: "syncGameInfo(3)", "onEnterGame", "compileTransaction(1,tx,0)", "setDataLoaded(1)".
// The account service's address can be set.
class SessionSdk : public ZRN_AndroidSdkMain
{
public:
    void syncGameInfo(int type) override;
    void onEnterGame() override;
    void compileTransaction(signed char kind, const char* detail, signed char state) override;
    void setDataLoaded(bool loaded) override;
    std::string accountServiceBase() const override { return serviceBase; }

    // The calls of one kind, in order.
    std::vector<std::string> callsOf(const std::string& name) const;

    std::string serviceBase = "http://127.0.0.1:9/";
    std::vector<std::string> calls;
};

#endif
