#include "activities/ZRN_FunctionBreakEgg.h"

#include "framework/net/ZRN_MsgBuffer.h"

ZRN_FunctionBreakEgg::ZRN_FunctionBreakEgg() : m_event(kActivityId, ZRN_LuckyEvent::kTypeBreakEgg)
{
    msgRegister(kInfoReply);
    msgRegister(kDrawReply);
}

ZRN_FunctionBreakEgg::~ZRN_FunctionBreakEgg() = default;

void ZRN_FunctionBreakEgg::onLoading()
{
    // The god-of-wealth controller asks for both events.
}

ZRN_Window* ZRN_FunctionBreakEgg::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionBreakEgg::createEntrance()
{
    return nullptr;
}

bool ZRN_FunctionBreakEgg::sendGetLuckyInfo()
{
    return ZRN_LuckyEvent::sendInfo();
}

bool ZRN_FunctionBreakEgg::sendLuckyDraw()
{
    return m_event.sendDraw();
}

void ZRN_FunctionBreakEgg::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    switch (number)
    {
    case kInfoReply:
        m_event.recvInfo(*body);
        break;
    case kDrawReply:
        m_event.recvDraw(*body, false);
        break;
    default:
        break;
    }
}
