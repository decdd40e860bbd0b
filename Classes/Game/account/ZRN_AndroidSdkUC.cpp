/*
 * Sends the store's answer unsplit, with device id and version, to the account service, so no part
 * count is checked. The result goes straight to the shared channel handling, with no extra step
 * for in-game account switches.
 */
#include "account/ZRN_AndroidSdkUC.h"

#include "account/ZRN_HttpQuery.h"

ZRN_AndroidSdkUC::ZRN_AndroidSdkUC() = default;

ZRN_AndroidSdkUC::~ZRN_AndroidSdkUC() = default;

void ZRN_AndroidSdkUC::onLoginStart(const std::string& answer)
{
    // The token is sent whole, commas and all.
    const ZRN_HttpQuery query =
        ZRN_HttpQuery().add("sessionID", answer).add("devid", getUnistring()).add("version", getVersion());
    sendChannelCheck("loginuc", query.str());
}

void ZRN_AndroidSdkUC::onHttpLoginResult(bool ok)
{
    onChannelCheckResult(ok);
}

void ZRN_AndroidSdkUC::onEnterGame()
{
    channelEnterGame();
}

void ZRN_AndroidSdkUC::onAccountCenter()
{
    channelAccountCenter();
}
