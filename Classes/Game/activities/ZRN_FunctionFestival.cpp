/*
 * Asks for the running festival on loading and keeps the fields of its reply for the getters. The
 * count at the head of the reply decides whether a festival runs, and the rest is read only when
 * it is not 0.
 */
#include "activities/ZRN_FunctionFestival.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/net/ZRN_OutgoingRequest.h"

ZRN_FunctionFestival::ZRN_FunctionFestival()
{
    msgRegister(kInfoReply);
}

ZRN_FunctionFestival::~ZRN_FunctionFestival() = default;

ZRN_Window* ZRN_FunctionFestival::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionFestival::createEntrance()
{
    return nullptr;
}

void ZRN_FunctionFestival::onLoading()
{
    SendFestivalInfo();
}

void ZRN_FunctionFestival::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (number == kInfoReply && body)
        RecvFestivalInfo(body);
}

bool ZRN_FunctionFestival::SendFestivalInfo()
{
    ZRN_OutgoingRequest request(kInfoRequest, kInfoReply);
    return request.send(false);
}

void ZRN_FunctionFestival::RecvFestivalInfo(ZRN_MsgBuffer* body)
{
    ZRN_MsgFieldReader reader(*body);
    // The count goes straight into the member, so a count of 0 ends the festival for actived()
    // while the other fields keep their previous values.
    if (!reader.into(m_nCount) || m_nCount == 0)
        return;
    // Fresh texts: an empty wire string empties them.
    std::string icon;
    std::string description;
    // The reads must follow the wire order, since each one starts where the last stopped.
    m_nFestivalID = reader.u16();
    reader.into(icon);
    reader.into(description);
    m_strIcon = icon;
    m_strDes = description;
    m_nEndTime = reader.u32();
    m_nExchangeID = reader.u16();
    m_nItemID = reader.u16();
    std::vector<uint16_t> ways;
    reader.readList([&] { ways.push_back(reader.u16()); });
    m_vWays = ways;
    m_bActived = true;
}
