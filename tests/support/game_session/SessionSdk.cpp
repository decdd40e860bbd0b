#include "SessionSdk.h"

void SessionSdk::syncGameInfo(int type)
{
    calls.push_back("syncGameInfo(" + std::to_string(type) + ")");
}

void SessionSdk::onEnterGame()
{
    calls.push_back("onEnterGame");
}

void SessionSdk::compileTransaction(signed char kind, const char* detail, signed char state)
{
    calls.push_back("compileTransaction(" + std::to_string(kind) + "," + (detail ? detail : "(null)") + "," +
                    std::to_string(state) + ")");
}

void SessionSdk::setDataLoaded(bool loaded)
{
    ZRN_AndroidSdkMain::setDataLoaded(loaded);
    calls.push_back(std::string("setDataLoaded(") + (loaded ? "1" : "0") + ")");
}

std::vector<std::string> SessionSdk::callsOf(const std::string& name) const
{
    std::vector<std::string> found;
    for (const std::string& call : calls)
        if (call.compare(0, name.size(), name) == 0)
            found.push_back(call);
    return found;
}
