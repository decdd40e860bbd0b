/*
 * Turns a store answer such as "a,b,c" into a check request with openid a, token b and userid c,
 * plus device id, version and channel number. The answer to that check ends in onHttpLoginResult,
 * which lets the shared channel handling run first and then acts again only when no login screen
 * was registered.
 */
#include "account/ZRN_AndroidSdkTESSARIN.h"

#include "account/ZRN_HttpQuery.h"

#include <vector>

ZRN_AndroidSdkTESSARIN::ZRN_AndroidSdkTESSARIN() = default;

ZRN_AndroidSdkTESSARIN::~ZRN_AndroidSdkTESSARIN() = default;

void ZRN_AndroidSdkTESSARIN::onLoginStart(const std::string& answer)
{
    std::vector<std::string> parts;
    if (!splitStoreAnswer(answer, 3, parts))
        return;
    const ZRN_HttpQuery query = ZRN_HttpQuery()
                                    .add("openid", parts[0])
                                    .add("token", parts[1])
                                    .add("userid", parts[2])
                                    .add("devid", getUnistring())
                                    .add("version", getVersion())
                                    .add("srcid", std::to_string(getSdkSrcType()));
    sendChannelCheck("login_tovanu", query.str());
}

void ZRN_AndroidSdkTESSARIN::onHttpLoginResult(bool ok)
{
    // Read before the shared handling runs, so the choice below rests on the screen that was there
    // when the answer came.
    const bool loginScreen = m_pDelegate != nullptr;
    onChannelCheckResult(ok);
    if (loginScreen)
        return;
    // The kit signed a player in inside the game: back to the start scene, signed in only when
    // the check succeeded.
    if (ok)
    {
        switchAccount("");
        return;
    }
    m_bSwitchAccount = false;
    leaveSession(true);
}

void ZRN_AndroidSdkTESSARIN::onEnterGame()
{
    channelEnterGame();
}

void ZRN_AndroidSdkTESSARIN::onAccountCenter()
{
    channelAccountCenter();
}
