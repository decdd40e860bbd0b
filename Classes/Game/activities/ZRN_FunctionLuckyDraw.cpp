/*
 * Feeds one lottery record from the two shared replies, 11967 and 11970, and forwards the
 * requests; a message with no body is dropped before the record sees it.
 */
#include "activities/ZRN_FunctionLuckyDraw.h"

#include "framework/net/ZRN_MsgBuffer.h"

ZRN_FunctionLuckyDraw::ZRN_FunctionLuckyDraw(uint16_t activityId, uint8_t type, bool drawsCountDown)
    : m_event(activityId, type), m_bDrawsCountDown(drawsCountDown)
{
    msgRegister(kInfoReply);
    msgRegister(kDrawReply);
}

ZRN_FunctionLuckyDraw::~ZRN_FunctionLuckyDraw() = default;

ZRN_Window* ZRN_FunctionLuckyDraw::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionLuckyDraw::createEntrance()
{
    return nullptr;
}

bool ZRN_FunctionLuckyDraw::sendGetLuckyInfo()
{
    // Called on the class, not on m_event: the request names no activity, so it is the same for
    // both lotteries.
    return ZRN_LuckyEvent::sendInfo();
}

bool ZRN_FunctionLuckyDraw::sendLuckyDraw()
{
    return m_event.sendDraw();
}

void ZRN_FunctionLuckyDraw::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    switch (number)
    {
    case kInfoReply:
        m_event.recvInfo(*body);
        break;
    case kDrawReply:
        m_event.recvDraw(*body, m_bDrawsCountDown);
        break;
    default:
        break;
    }
}
