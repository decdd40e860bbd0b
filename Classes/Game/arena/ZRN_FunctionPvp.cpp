#include "arena/ZRN_FunctionPvp.h"

#include "framework/net/ZRN_OutgoingRequest.h"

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
    ZRN_OutgoingRequest(kPvpListRequest, kPvpListReply).send(false);
}
