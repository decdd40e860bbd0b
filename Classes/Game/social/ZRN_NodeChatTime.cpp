/*
 * Turns the time of a message into a short text relative to the server clock. setTime stores the
 * value and requests a redraw, and onResetWnd passes it with the current server time to timeText.
 * The text is worked out only at a redraw, so it does not age by itself.
 */
#include "social/ZRN_NodeChatTime.h"

#include <cstdio>
#include <ctime>
#include <new>

#include "framework/net/ZRN_ClientSocket.h"
#include "ui/Label.h"

ZRN_NodeChatTime::ZRN_NodeChatTime()
    : m_nTime(0)
{
    m_szResPath = kLayout;
}

ZRN_NodeChatTime::~ZRN_NodeChatTime() = default;

ZRN_NodeChatTime* ZRN_NodeChatTime::create()
{
    return initialised(new (std::nothrow) ZRN_NodeChatTime());
}

bool ZRN_NodeChatTime::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTime);
    return false;
}

void ZRN_NodeChatTime::setTime(uint64_t seconds)
{
    m_nTime = seconds;
    dirtyWindow();
}

engine::Size ZRN_NodeChatTime::getNodeSize() const
{
    return m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size();
}

std::string ZRN_NodeChatTime::timeText(uint64_t time, uint64_t now)
{
    // Subtracted as doubles, since the unsigned difference would wrap for a message ahead of now;
    // the negative result shows the plain time of day.
    const double days = (static_cast<double>(now) - static_cast<double>(time)) / 86400.0;
    // The limits are strict and count elapsed time, not calendar days: exactly 7 days still shows
    // the weekday, and 23:00 seen at 01:00 shows just "23:00".
    if (days > 14)
        return "2周前";
    if (days > 7)
        return "1周前";
    const std::time_t when = static_cast<std::time_t>(time);
    std::tm local{};
    if (!localtime_r(&when, &local))
        return std::string();
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", local.tm_hour, local.tm_min);
    if (days > 1)
    {
        // Sunday comes first, as tm_wday counts from 0 for Sunday.
        static const char* const kWeekdays[] = {"日", "一", "二", "三", "四", "五", "六"};
        return std::string("星期") + kWeekdays[local.tm_wday % 7] + " " + clock;
    }
    return clock;
}

void ZRN_NodeChatTime::onResetWnd()
{
    if (!m_pTime)
        return;
    ZRN_ClientSocket* socket = ZRN_ClientSocket::getInstance();
    // Without a socket now is 0, which leads to the plain time of day.
    m_pTime->setString(timeText(m_nTime, socket ? socket->getServerTime() : 0));
}
