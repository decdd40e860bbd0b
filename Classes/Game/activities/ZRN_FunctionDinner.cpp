/*
 * Requests the list of meal periods on loading, rebuilds it from each periods reply and answers
 * queries from that held list. Both take requests go through sendTake() and differ in one byte.
 * Their shared reply names a period type and what was taken, and marks the matching held period
 * without asking for the list again.
 */
#include "activities/ZRN_FunctionDinner.h"

#include "activities/ZRN_DinnerData.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"

ZRN_FunctionDinner::ZRN_FunctionDinner()
{
    msgRegister(kInfoReply);
    msgRegister(kTakeReply);
}

ZRN_FunctionDinner::~ZRN_FunctionDinner() = default;

ZRN_Window* ZRN_FunctionDinner::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionDinner::createEntrance()
{
    return nullptr;
}

void ZRN_FunctionDinner::onLoading()
{
    SendActivityEnergy();
}

// 11943: empty
bool ZRN_FunctionDinner::SendActivityEnergy()
{
    return ZRN_OutgoingRequest(kInfoRequest, kInfoReply).send(false);
}

// 10126: u8 what
bool ZRN_FunctionDinner::sendTake(uint8_t what)
{
    ZRN_OutgoingRequest request(kTakeRequest, kTakeReply);
    request.buffer().writeU8(what);
    return request.send(false);
}

bool ZRN_FunctionDinner::SendRoleGetEnery()
{
    return sendTake(kTakeEnergy);
}

bool ZRN_FunctionDinner::SendRoleGetJingLi()
{
    return sendTake(kTakeVigour);
}

void ZRN_FunctionDinner::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    switch (number)
    {
    case kInfoReply:
        RecvActivityEnergy(body);
        break;
    case kTakeReply:
        RecvRoleGetEnery(body);
        break;
    default:
        break;
    }
}

// 11944: u16 n, n periods; the list stops at the first period cut short.
void ZRN_FunctionDinner::RecvActivityEnergy(ZRN_MsgBuffer* body)
{
    // Emptied before the count is read, so a reply without a count leaves no periods, and a
    // repeated reply does not add to the old ones.
    m_vDinner.clear();
    uint16_t count = 0;
    if (!body->readU16(count))
        return;
    for (uint16_t i = 0; i < count; ++i)
    {
        ZRN_DinnerData* dinner = ZRN_DinnerData::create();
        if (!dinner->readMsgBuffer(*body))
            break;
        m_vDinner.pushBack(dinner);
    }
}

// 10127: u8 result; on 1: u8 period type, u8 what
void ZRN_FunctionDinner::RecvRoleGetEnery(ZRN_MsgBuffer* body)
{
    uint8_t result = 0;
    uint8_t type = 0;
    uint8_t what = 0;
    // The period type and what was taken are read only after a result of 1; another result, or a
    // reply cut short, changes no period.
    if (!body->readU8(result) || result != 1 || !body->readU8(type) || !body->readU8(what))
        return;
    for (ZRN_DinnerData* dinner : m_vDinner)
    {
        // Only the first period of the type is marked. For example, type 2 with what 1 marks that
        // period's energy as taken and leaves its vigour state alone.
        if (dinner->getType() != type)
            continue;
        if (what == kTakeEnergy)
            dinner->setEnergyrReceived(ZRN_DinnerData::kTaken);
        else if (what == kTakeVigour)
            dinner->setDiscoveryTimesReceived(ZRN_DinnerData::kTaken);
        return;
    }
}

ZRN_DinnerData* ZRN_FunctionDinner::getOpenDinner(uint32_t now) const
{
    for (ZRN_DinnerData* dinner : m_vDinner)
        if (dinner->isOpeningAt(now))
            return dinner;
    return nullptr;
}
