/*
 * Runs the gift window around a single button whose title and action both follow the controller's
 * status. The controller is stored when the layout has loaded, and drawing and clicking each read
 * its status afresh. A claim goes out through the controller, and its reply returns to
 * onMsgDeliver, which shows the rewards on success and asks for a redraw.
 */
#include "activities/ZRN_ActivityLayerFirstRecharge.h"

#include "actions/CallFunc.h"
#include "activities/ZRN_FunctionFirstRecharge.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "ui/ControlButton.h"

ZRN_ActivityLayerFirstRecharge::ZRN_ActivityLayerFirstRecharge()
{
    m_szResPath = kLayout;
    msgRegister(ZRN_FunctionFirstRecharge::kInfoReply);
    msgRegister(ZRN_FunctionFirstRecharge::kClaimReply);
}

ZRN_ActivityLayerFirstRecharge::~ZRN_ActivityLayerFirstRecharge() = default;

ZRN_ActivityLayerFirstRecharge* ZRN_ActivityLayerFirstRecharge::create()
{
    return initialised(new ZRN_ActivityLayerFirstRecharge());
}

ZRN_FunctionFirstRecharge* ZRN_ActivityLayerFirstRecharge::controller() const
{
    // Gives null while no controller is set or when the stored function is of another class, so
    // callers have to test the result.
    return dynamic_cast<ZRN_FunctionFirstRecharge*>(m_pTargetFunction);
}

ZRN_OneTimeGift* ZRN_ActivityLayerFirstRecharge::gift() const
{
    return controller();
}

void ZRN_ActivityLayerFirstRecharge::onFinishedInitialize()
{
    playRoleSound();
    // Must precede onResetWnd, which reaches the controller through this member.
    m_pTargetFunction = ZRN_FunctionFirstRecharge::getInstance();
    onResetWnd();
}

void ZRN_ActivityLayerFirstRecharge::onResetWnd()
{
    ZRN_FunctionFirstRecharge* gift = controller();
    if (!gift)
    {
        setButtonTitle("不可领取", engine::ControlState::Disabled);
        return;
    }
    showRewards(gift->getRewardData(), false);
    const char* title = gift->getStatus() == ZRN_OneTimeGift::kPending ? "前往充值" : "领取";
    setButtonTitle(title, engine::ControlState::Normal);
    setButtonTitle(title, engine::ControlState::Selected);
    setButtonTitle("已领取", engine::ControlState::Disabled);
    // Relies on the pending and claimable statuses being ordered below kClaimed. Disabling the
    // button is also what brings up the title set for the Disabled state.
    if (m_pBtnLingqu)
        m_pBtnLingqu->setEnabled(gift->getStatus() < ZRN_OneTimeGift::kClaimed);
}

void ZRN_ActivityLayerFirstRecharge::onLingquClick(engine::Ref*, engine::ControlEvent)
{
    ZRN_FunctionFirstRecharge* gift = controller();
    if (!gift)
        return;
    // Only the pending and claimable statuses lead to an action; a click in any other status does
    // nothing.
    if (gift->getStatus() == ZRN_OneTimeGift::kPending)
    {
        runAction(engine::CallFunc::create([this] {
            // Keeps the window alive until the lambda ends, even if entering the function releases
            // it elsewhere.
            engine::RefPtr<ZRN_ActivityLayerFirstRecharge> keep(this);
            ZRN_FunctionManager::getInstance()->enterFunction(ZRN_FunctionManager::kRechargeType, this, nullptr,
                                                              nullptr, true);
        }));
    }
    else if (gift->getStatus() == ZRN_OneTimeGift::kClaimable)
    {
        showLoading(kLoadingSeconds, nullptr);
        gift->SendGetRewardEnter();
    }
}

void ZRN_ActivityLayerFirstRecharge::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    removeLoading();
    if (number == ZRN_FunctionFirstRecharge::kClaimReply)
    {
        uint8_t result = 0;
        ZRN_FunctionFirstRecharge* gift = controller();
        // The result is compared only after it was really read, so a missing or too short body
        // counts as a claim that did not succeed.
        if (body && body->readU8(result) && result == ZRN_OneTimeGift::kClaimDone && gift)
        {
            if (ZRN_Window* popup = createRewardPopup(*gift))
                ::pushDetailWindow(popup);
            // Greys the button at once; the redraw requested below then sets it again from the
            // controller's status.
            if (m_pBtnLingqu)
                m_pBtnLingqu->setEnabled(false);
        }
    }
    if (number == ZRN_FunctionFirstRecharge::kInfoReply || number == ZRN_FunctionFirstRecharge::kClaimReply)
        dirtyWindow();
}
