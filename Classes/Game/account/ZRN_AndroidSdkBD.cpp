/*
 * Routes a store's login answer, check result, game entry and account centre to the shared steps
 * of ZRN_AndroidSdkProxy, adding only its check path.
 */
#include "account/ZRN_AndroidSdkBD.h"

ZRN_AndroidSdkBD::ZRN_AndroidSdkBD() = default;

ZRN_AndroidSdkBD::~ZRN_AndroidSdkBD() = default;

void ZRN_AndroidSdkBD::onLoginStart(const std::string& answer)
{
    sendUidSessionCheck(answer, "loginbd");
}

void ZRN_AndroidSdkBD::onHttpLoginResult(bool ok)
{
    onChannelCheckResult(ok);
}

void ZRN_AndroidSdkBD::onEnterGame()
{
    channelEnterGame();
}

void ZRN_AndroidSdkBD::onAccountCenter()
{
    channelAccountCenter();
}
