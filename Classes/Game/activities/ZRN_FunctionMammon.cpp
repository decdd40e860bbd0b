#include "activities/ZRN_FunctionMammon.h"

#include "framework/net/ZRN_MsgBuffer.h"

ZRN_FunctionMammon::ZRN_FunctionMammon() : m_event(kActivityId, ZRN_LuckyEvent::kTypeMammon)
{
    msgRegister(kInfoReply);
    msgRegister(kDrawReply);
}

ZRN_FunctionMammon::~ZRN_FunctionMammon() = default;

void ZRN_FunctionMammon::onLoading()
{
    sendGetLuckyInfo();
}

ZRN_Window* ZRN_FunctionMammon::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionMammon::createEntrance()
{
    return nullptr;
}

bool ZRN_FunctionMammon::sendGetLuckyInfo()
{
    return ZRN_LuckyEvent::sendInfo();
}

bool ZRN_FunctionMammon::sendLuckyDraw()
{
    return m_event.sendDraw();
}

void ZRN_FunctionMammon::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    switch (number)
    {
    case kInfoReply:
        m_event.recvInfo(*body);
        break;
    case kDrawReply:
        m_event.recvDraw(*body, true);
        break;
    default:
        break;
    }
}
