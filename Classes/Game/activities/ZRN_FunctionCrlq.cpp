/*
 * Requests the state of a one-time gift, sends its claim and reads the start of the information
 * reply. The reply numbers go to the base class at construction, and the base is given the status,
 * through setStatus, and the record type. Loading the function sends the first information
 * request.
 */
#include "activities/ZRN_FunctionCrlq.h"

#include "activities/ZRN_ActivityCrlqNodeEntrance.h"
#include "activities/ZRN_ActivityLayerCrlq.h"
#include "activities/ZRN_CiriLibaoData.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"

ZRN_FunctionCrlq::ZRN_FunctionCrlq() : ZRN_OneTimeGift(kUnknown, kInfoReply, kClaimReply) {}

ZRN_FunctionCrlq::~ZRN_FunctionCrlq() = default;

ZRN_FunctionCrlq* ZRN_FunctionCrlq::getInstance()
{
    if (!ZRN_FunctionManager::isAlive())
        return nullptr;
    // The result is null when the manager is gone, holds no function of this type or holds one of
    // another class.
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
    // The old status and start time are dropped before asking, so they cannot pass for current
    // while the reply is awaited.
    setStatus(kUnknown);
    m_nStartTime = 0;
    ZRN_OutgoingRequest request(kInfo, kInfoReply);
    request.send(false);
}

void ZRN_FunctionCrlq::SendCirilingquEnter()
{
    // The status stays untouched here; sending a claim does not mark the gift as taken.
    ZRN_OutgoingRequest request(kClaim, kClaimReply);
    request.send(false);
}

void ZRN_FunctionCrlq::RecvCirilingquInfo() {}

bool ZRN_FunctionCrlq::readInfoHead(ZRN_MsgBuffer& body)
{
    uint8_t status = 0;
    uint32_t start = 0;
    // Both fields must be read before either is stored, so a short body leaves the status and
    // start time as they were.
    if (!body.readU8(status) || !body.readU32(start))
        return false;
    setStatus(status);
    m_nStartTime = start;
    return true;
}

ZRN_GiftRewardData* ZRN_FunctionCrlq::createRecord() const
{
    return ZRN_CiriLibaoData::create();
}
