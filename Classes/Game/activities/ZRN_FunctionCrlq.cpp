#include "activities/ZRN_FunctionCrlq.h"

#include "activities/ZRN_ActivityCrlqNodeEntrance.h"
#include "activities/ZRN_ActivityLayerCrlq.h"
#include "activities/ZRN_CiriLibaoData.h"
#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"

ZRN_FunctionCrlq::ZRN_FunctionCrlq() : ZRN_OneTimeGift(kUnknown)
{
    msgRegister(kInfoReply);
    msgRegister(kClaimReply);
}

ZRN_FunctionCrlq::~ZRN_FunctionCrlq() = default;

ZRN_FunctionCrlq* ZRN_FunctionCrlq::getInstance()
{
    if (!ZRN_FunctionManager::isAlive())
        return nullptr;
    return dynamic_cast<ZRN_FunctionCrlq*>(ZRN_FunctionManager::getInstance()->queryFunctionByType(kFunctionType));
}

ZRN_Window* ZRN_FunctionCrlq::createMainWindow(void*)
{
    return ZRN_ActivityLayerCrlq::create(this);
}

engine::Node* ZRN_FunctionCrlq::createEntrance()
{
    return ZRN_ActivityCrlqNodeEntrance::create(this);
}

void ZRN_FunctionCrlq::onLoading()
{
    SendCirilingquInfo();
}

void ZRN_FunctionCrlq::SendCirilingquInfo()
{
    setStatus(kUnknown);
    m_nStartTime = 0;
    ZRN_OutgoingRequest request(kInfo, kInfoReply);
    request.send(false);
}

void ZRN_FunctionCrlq::SendCirilingquEnter()
{
    ZRN_OutgoingRequest request(kClaim, kClaimReply);
    request.send(false);
}

void ZRN_FunctionCrlq::RecvCirilingquInfo() {}

void ZRN_FunctionCrlq::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    switch (number)
    {
    case kInfoReply:
    {
        uint8_t status = 0;
        uint32_t start = 0;
        if (!body->readU8(status) || !body->readU32(start))
            break;
        setStatus(status);
        m_nStartTime = start;
        engine::RefPtr<ZRN_CiriLibaoData> record(ZRN_CiriLibaoData::create());
        readRewards(*body, *record);
        break;
    }
    case kClaimReply:
        readClaim(*body);
        break;
    default:
        break;
    }
}
