/*
 * Shows the next-day gift and counts down to its start time on a one-second timer. Each tick
 * compares the server clock with the start time, turns a pending gift claimable in the controller
 * and stops the timer when nothing is left to wait for. A redraw restarts the timer if the gift is
 * not yet claimable. A claim goes out through the controller, and its reply shows the rewards and
 * marks the window dirty.
 */
#include "activities/ZRN_ActivityLayerCrlq.h"

#include "activities/ZRN_FunctionCrlq.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/NSGameHelper.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

namespace
{
const char* const kCountKey = "next_day_count_down";
} // namespace

ZRN_ActivityLayerCrlq::ZRN_ActivityLayerCrlq()
{
    m_szResPath = kLayout;
    msgRegister(ZRN_FunctionCrlq::kInfoReply);
    msgRegister(ZRN_FunctionCrlq::kClaimReply);
}

ZRN_ActivityLayerCrlq::~ZRN_ActivityLayerCrlq() = default;

ZRN_ActivityLayerCrlq* ZRN_ActivityLayerCrlq::create(ZRN_FunctionCrlq* function)
{
    auto* window = new ZRN_ActivityLayerCrlq();
    // A null controller or one of another type is refused before the window is initialised, so the
    // window is deleted by hand here.
    if (!window->setFunctionInterface(function))
    {
        delete window;
        return nullptr;
    }
    return initialised(window);
}

bool ZRN_ActivityLayerCrlq::setFunctionInterface(ZRN_Function* function)
{
    if (!dynamic_cast<ZRN_FunctionCrlq*>(function))
        return false;
    return ZRN_OneTimeGiftLayer::setFunctionInterface(function);
}

ZRN_FunctionCrlq* ZRN_ActivityLayerCrlq::controller() const
{
    return dynamic_cast<ZRN_FunctionCrlq*>(m_pTargetFunction);
}

ZRN_OneTimeGift* ZRN_ActivityLayerCrlq::gift() const
{
    return controller();
}

bool ZRN_ActivityLayerCrlq::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target == this)
        ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTime);
    return ZRN_OneTimeGiftLayer::doAssignCCBMember(target, memberName, node);
}

void ZRN_ActivityLayerCrlq::onFinishedInitialize()
{
    playRoleSound();
    startCounting();
    onResetWnd();
}

bool ZRN_ActivityLayerCrlq::isCounting() const
{
    return isScheduled(kCountKey);
}

void ZRN_ActivityLayerCrlq::startCounting()
{
    // Redraws call this again while the count-down runs; the key keeps it to one timer.
    if (isCounting())
        return;
    schedule([this](float dt) { updateTime(dt); }, 1.0f, kCountKey);
    // Shows the time at once instead of a second later. It has to follow schedule, because it may
    // find the gift claimable already and remove the timer again.
    updateTime(0.f);
}

void ZRN_ActivityLayerCrlq::onResetWnd()
{
    ZRN_FunctionCrlq* gift = controller();
    if (!gift)
    {
        setButtonTitle("不可领取", engine::ControlState::Disabled);
        return;
    }
    showRewards(gift->getRewardData(), true);
    // Relies on the order of the status values: those below kClaimable still wait, and those from
    // kClaimed up are done.
    const bool claimed = gift->getStatus() >= ZRN_OneTimeGift::kClaimed;
    setButtonTitle(claimed ? "已领取" : "不可领取", engine::ControlState::Disabled);
    // A new info may bring a start time still ahead: the count-down runs again.
    if (gift->getStatus() < ZRN_OneTimeGift::kClaimable)
        startCounting();
    else
        updateTime(0.f);
}

void ZRN_ActivityLayerCrlq::updateTime(float)
{
    ZRN_FunctionCrlq* gift = controller();
    if (!gift)
    {
        unschedule(kCountKey);
        return;
    }
    // Without a socket the clock counts as 0, so a start time above 0 is still ahead.
    const uint32_t now = ZRN_ClientSocket::isAlive() ? ZRN_ClientSocket::getInstance()->getServerTime() : 0;
    // Tested before the subtraction, which is unsigned and would wrap round for a start time in
    // the past. A start at 1000 and a clock at 940 leave 60 seconds.
    if (now < gift->getStartTime())
    {
        if (m_pLabelTime)
            m_pLabelTime->setString(
                NSGameHelper::formatTimeStringHMS(static_cast<int>(gift->getStartTime() - now)) + "后可领取");
    }
    else if (gift->getStatus() == ZRN_OneTimeGift::kPending)
    {
        // Claimable from the start time on; a claimed gift stays claimed, and an unknown one
        // (no info yet) waits for the server.
        gift->setStatus(ZRN_OneTimeGift::kClaimable);
    }
    // A claimed gift ends the count-down just as a claimable one does; a lower status keeps the
    // timer running.
    if (gift->getStatus() >= ZRN_OneTimeGift::kClaimable)
    {
        if (m_pLabelTime)
            m_pLabelTime->setString("");
        unschedule(kCountKey);
    }
    if (m_pBtnLingqu)
        m_pBtnLingqu->setEnabled(gift->getStatus() == ZRN_OneTimeGift::kClaimable);
}

void ZRN_ActivityLayerCrlq::onLingquClick(engine::Ref*, engine::ControlEvent)
{
    ZRN_FunctionCrlq* gift = controller();
    if (!gift)
        return;
    showLoading(kLoadingSeconds, nullptr);
    gift->SendCirilingquEnter();
}

void ZRN_ActivityLayerCrlq::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    removeLoading();
    if (number == ZRN_FunctionCrlq::kClaimReply)
    {
        uint8_t result = 0;
        ZRN_FunctionCrlq* gift = controller();
        // The pop-up needs a readable result, the success code and a live controller. Any other
        // claim reply only leads to the redraw below.
        if (body && body->readU8(result) && result == ZRN_OneTimeGift::kClaimDone && gift)
        {
            if (ZRN_Window* popup = createRewardPopup(*gift))
                pushWindow(popup);
            if (m_pBtnLingqu)
                m_pBtnLingqu->setEnabled(false);
        }
    }
    if (number == ZRN_FunctionCrlq::kInfoReply || number == ZRN_FunctionCrlq::kClaimReply)
        dirtyWindow();
}
