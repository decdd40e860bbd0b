/*
 * Supplies the check path "loginmi" for a store's login answer and leaves parsing, sending and
 * result handling to the ZRN_AndroidSdkProxy base.
 */
#include "account/ZRN_AndroidSdkMi.h"

ZRN_AndroidSdkMi::ZRN_AndroidSdkMi() = default;

ZRN_AndroidSdkMi::~ZRN_AndroidSdkMi() = default;

void ZRN_AndroidSdkMi::onLoginStart(const std::string& answer)
{
    sendUidSessionCheck(answer, "loginmi");
}

void ZRN_AndroidSdkMi::onHttpLoginResult(bool ok)
{
    onChannelCheckResult(ok);
}

void ZRN_AndroidSdkMi::onEnterGame()
{
    channelEnterGame();
}

void ZRN_AndroidSdkMi::onAccountCenter()
{
    channelAccountCenter();
}
