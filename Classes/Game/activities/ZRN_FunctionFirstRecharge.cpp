/*
 * Fills in a one-time gift: the base class is given the starting status and both reply numbers at
 * construction, and gets the status reading and the record type from the overrides here. This
 * class also sends the two requests and creates the window and the entrance.
 */
#include "activities/ZRN_FunctionFirstRecharge.h"

#include "activities/ZRN_ActivityFirstRechargeNodeEntrance.h"
#include "activities/ZRN_ActivityLayerFirstRecharge.h"
#include "activities/ZRN_FirstRechargeData.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"

ZRN_FunctionFirstRecharge::ZRN_FunctionFirstRecharge() : ZRN_OneTimeGift(kPending, kInfoReply, kClaimReply)
{
}

ZRN_FunctionFirstRecharge::~ZRN_FunctionFirstRecharge() = default;

ZRN_FunctionFirstRecharge* ZRN_FunctionFirstRecharge::getInstance()
{
    // Checked before getInstance(), so the manager is not reached for when it is not alive. The
    // cast below gives null for a null result as well as for a controller of another class.
    if (!ZRN_FunctionManager::isAlive())
        return nullptr;
    return dynamic_cast<ZRN_FunctionFirstRecharge*>(
        ZRN_FunctionManager::getInstance()->queryFunctionByType(kFunctionType));
}

ZRN_Window* ZRN_FunctionFirstRecharge::createMainWindow(void*)
{
    return ZRN_ActivityLayerFirstRecharge::create();
}

engine::Node* ZRN_FunctionFirstRecharge::createEntrance()
{
    if (!actived())
        return nullptr;
    return ZRN_ActivityFirstRechargeNodeEntrance::create(this);
}

void ZRN_FunctionFirstRecharge::onLoading()
{
    SendFirstRechargeInfo();
}

void ZRN_FunctionFirstRecharge::SendFirstRechargeInfo()
{
    ZRN_OutgoingRequest request(kInfo, kInfoReply);
    request.send(false);
}

void ZRN_FunctionFirstRecharge::SendGetRewardEnter()
{
    ZRN_OutgoingRequest request(kClaim, kClaimReply);
    request.send(false);
}

bool ZRN_FunctionFirstRecharge::readInfoHead(ZRN_MsgBuffer& body)
{
    // Takes only the status byte and leaves the buffer at the reward count; without that byte the
    // held status stays as it was.
    uint8_t status = 0;
    if (!body.readU8(status))
        return false;
    setStatus(status);
    return true;
}

ZRN_GiftRewardData* ZRN_FunctionFirstRecharge::createRecord() const
{
    return ZRN_FirstRechargeData::create();
}
