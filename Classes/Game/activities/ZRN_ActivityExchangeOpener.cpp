/*
 * Leads to the exchange pop-up by two routes: open() pushes it at once, or notes the id and
 * requests the detail, and recvInfo() finishes the job when the reply comes. Only one id is
 * remembered, so a later open() that has to wait replaces the earlier one.
 */
#include "activities/ZRN_ActivityExchangeOpener.h"

#include "activities/ZRN_AcitivityData.h"
#include "activities/ZRN_ActivityLayerExchange.h"
#include "activities/ZRN_FunctionActivity.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace
{
constexpr int kLoadingSeconds = 15;
} // namespace

void ZRN_ActivityExchangeOpener::open(uint16_t activityId)
{
    ZRN_FunctionActivity* welfare = ZRN_FunctionActivity::getInstance();
    ZRN_AcitivityData* exchange = welfare ? welfare->queryActivityByID(activityId) : nullptr;
    if (!exchange)
        return;
    if (exchange->getHasDetailInfo())
    {
        // Drops an earlier wait, so its late reply cannot open a second pop-up.
        m_bWaiting = false;
        push(activityId);
        return;
    }
    m_bWaiting = true;
    m_nWaitingID = activityId;
    ZRN_ResWindow::showLoading(kLoadingSeconds, nullptr);
    welfare->SendActivityInfoGet(activityId);
}

bool ZRN_ActivityExchangeOpener::recvInfo(ZRN_MsgBuffer* body)
{
    uint16_t id = 0;
    // The flag is tested first, so nothing is read from the body unless a reply is awaited.
    if (!m_bWaiting || !body || !body->readU16(id) || id != m_nWaitingID)
        return false;
    // Cleared before either outcome, so one request is answered once.
    m_bWaiting = false;
    ZRN_FunctionActivity* welfare = ZRN_FunctionActivity::getInstance();
    if (!welfare || !welfare->queryActivityByID(id))
    {
        ZRN_ResWindow::showMessage("兑换活动暂未开启");
        return true;
    }
    push(id);
    return true;
}

void ZRN_ActivityExchangeOpener::push(uint16_t activityId)
{
    if (ZRN_ActivityLayerExchange* window = ZRN_ActivityLayerExchange::create(activityId))
        pushDetailWindow(window);
}
