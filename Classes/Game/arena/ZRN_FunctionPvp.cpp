#include "arena/ZRN_FunctionPvp.h"

#include "framework/ZRN_ClientSocket.h"
#include "framework/ZRN_SocketRequest.h"

ZRN_FunctionPvp::ZRN_FunctionPvp() = default;

ZRN_FunctionPvp::~ZRN_FunctionPvp() = default;

ZRN_Window* ZRN_FunctionPvp::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionPvp::createEntrance()
{
    return nullptr;
}

void ZRN_FunctionPvp::SendPvpList()
{
    auto* request = new ZRN_SocketRequest();
    ZRN_MsgBuffer* buffer = request->getMsgBuffer();
    buffer->writeBegin();
    buffer->writeU8(0);
    buffer->writeU16(kPvpListRequest);
    buffer->writeEnd();
    request->setResponseProtocol(kPvpListReply);
    ZRN_ClientSocket::getInstance()->Send(request, false);
    request->release();
}
