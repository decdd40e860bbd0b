/*
 * Shows, counts down and hides the icon, driven by server messages and a one-second timer. An info
 * reply marks the window dirty, and onResetWnd() then starts the count-down again if the start
 * time is still ahead. A claim reply sets the visibility directly. The timer calls updateTime(),
 * which writes the remaining time and unschedules itself once the start is reached.
 */
#include "activities/ZRN_ActivityCrlqNodeEntrance.h"

#include "activities/ZRN_FunctionCrlq.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_Fonts.h"
#include "ui/Label.h"

namespace
{
const char* const kCountKey = "next_day_count_down";

// Reads 0 without a live socket, so a start time above 0 then counts as still ahead.
uint32_t serverTime()
{
    return ZRN_ClientSocket::isAlive() ? ZRN_ClientSocket::getInstance()->getServerTime() : 0;
}
} // namespace

ZRN_ActivityCrlqNodeEntrance::ZRN_ActivityCrlqNodeEntrance()
{
    msgRegister(ZRN_FunctionCrlq::kInfoReply);
    msgRegister(ZRN_FunctionCrlq::kClaimReply);
}

ZRN_ActivityCrlqNodeEntrance::~ZRN_ActivityCrlqNodeEntrance() = default;

// The gift is bound before initialised() because onFinishedInitialize() reads it. When binding
// fails, the entrance has not been handed on yet and is deleted here.
ZRN_ActivityCrlqNodeEntrance* ZRN_ActivityCrlqNodeEntrance::create(ZRN_FunctionCrlq* function)
{
    auto* entrance = new ZRN_ActivityCrlqNodeEntrance();
    if (!entrance->setFunctionInterface(function))
    {
        delete entrance;
        return nullptr;
    }
    return initialised(entrance);
}

// Null when no gift is bound or it is of another class, so callers check it at each use.
ZRN_FunctionCrlq* ZRN_ActivityCrlqNodeEntrance::controller() const
{
    return dynamic_cast<ZRN_FunctionCrlq*>(gift());
}

void ZRN_ActivityCrlqNodeEntrance::onFinishedInitialize()
{
    ZRN_FunctionEntrance::onFinishedInitialize();
    m_pLabelTime = engine::Label::createWithSystemFont("", MESSAGEFONT, kLabelFontSize);
    NSGameHelper::setLabelOutLineColor(m_pLabelTime.get(), 0, 2);
    m_pLabelTime->setTextColor(engine::Color4B(255, 0, 0, 255));
    // Below the icon, whose layout stands centred on the entrance's origin.
    m_pLabelTime->setPosition(engine::Vec2(0.f, kLabelY));
    addChild(m_pLabelTime.get());
    // The label exists by now even if the gift is not open, so a later onResetWnd() can start
    // counting on it.
    ZRN_FunctionCrlq* gift = controller();
    if (!gift || !gift->getIsOpened())
        return;
    setVisible(gift->getStatus() < ZRN_OneTimeGift::kClaimed);
    startCounting();
}

bool ZRN_ActivityCrlqNodeEntrance::isCounting() const
{
    return isScheduled(kCountKey);
}

void ZRN_ActivityCrlqNodeEntrance::startCounting()
{
    ZRN_FunctionCrlq* gift = controller();
    if (!gift || gift->getStatus() > ZRN_OneTimeGift::kClaimable || isCounting())
        return;
    schedule([this](float dt) { updateTime(dt); }, 1.0f, kCountKey);
    // Draws the first text without waiting for a tick. It must follow schedule(): if the start
    // time has passed, this call removes the timer again.
    updateTime(0.f);
}

void ZRN_ActivityCrlqNodeEntrance::updateTime(float)
{
    ZRN_FunctionCrlq* gift = controller();
    if (!gift)
    {
        unschedule(kCountKey);
        return;
    }
    setVisible(gift->getStatus() < ZRN_OneTimeGift::kClaimed);
    if (gift->getStatus() == ZRN_OneTimeGift::kClaimed)
        return;
    // The subtraction is unsigned and relies on the comparison before it. With now 1000 and a
    // start time of 4661, 3661 seconds remain and the label reads 01:01:01.
    const uint32_t now = serverTime();
    if (now < gift->getStartTime())
    {
        if (m_pLabelTime)
            m_pLabelTime->setString(NSGameHelper::formatTimeStringHMS_colon(static_cast<int>(gift->getStartTime() - now)));
        return;
    }
    if (m_pLabelTime)
        m_pLabelTime->setString("");
    unschedule(kCountKey);
}

void ZRN_ActivityCrlqNodeEntrance::onResetWnd()
{
    ZRN_OneTimeGiftEntrance::onResetWnd();
    // The info may come after the count-down stopped on the start time it had before (none).
    ZRN_FunctionCrlq* gift = controller();
    // startCounting() does not compare times itself; without this test, a redraw after the start
    // could schedule a timer that stops at once.
    if (m_pLabelTime && gift && gift->getIsOpened() && serverTime() < gift->getStartTime())
        startCounting();
}

void ZRN_ActivityCrlqNodeEntrance::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    switch (number)
    {
    case ZRN_FunctionCrlq::kInfoReply:
        dirtyWindow();
        break;
    case ZRN_FunctionCrlq::kClaimReply:
    {
        uint8_t result = 0;
        // A missing or unreadable result leaves the visibility alone; a result other than
        // kClaimDone shows the icon.
        if (body && body->readU8(result))
            setVisible(result != ZRN_OneTimeGift::kClaimDone);
        break;
    }
    default:
        break;
    }
}
