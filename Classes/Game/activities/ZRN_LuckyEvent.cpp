/*
 * Keeps the state of one gold lottery, picked by event type out of replies that serve two.
 * recvInfo fills the times, limits and cost and adopts the activity id from the server; sendDraw
 * then sends that id, and recvDraw accepts a result only if it carries the same one. So the info
 * reply has to be read before a draw can be matched to the current activity.
 */
#include "activities/ZRN_LuckyEvent.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/windows/NSGameHelper.h"

ZRN_LuckyEvent::ZRN_LuckyEvent(uint16_t id, uint8_t eventType) : activityId(id), type(eventType) {}

void ZRN_LuckyEvent::recvInfo(ZRN_MsgBuffer& body)
{
    uint8_t mammonStatus = 0;
    uint8_t eggStatus = 0;
    if (!body.readU8(mammonStatus) || !body.readU8(eggStatus))
        return;
    // Stored before the list is read, so the status is updated even when no own record follows.
    status = (type == kTypeMammon ? mammonStatus : eggStatus) != 0;
    uint16_t count = 0;
    if (!body.readU16(count))
        return;
    for (uint16_t i = 0; i < count; ++i)
    {
        uint16_t id = 0;
        uint8_t recordType = 0;
        if (!body.readU16(id) || !body.readU8(recordType))
            return;
        if (recordType != type)
        {
            // The tail is 4 + 4 + 2 + 2 + 4 + 4 + 1 = 21 bytes; skipping fewer would make the next
            // id start inside this record.
            body.skipByte(kRecordTail);
            continue;
        }
        // Read whole before anything is kept: a cut record changes nothing.
        uint32_t start = 0, end = 0, nextCost = 0, nextMax = 0;
        uint16_t maxT = 0, leftT = 0;
        uint8_t control = 0;
        if (!body.readU32(start) || !body.readU32(end) || !body.readU16(maxT) || !body.readU16(leftT) ||
            !body.readU32(nextCost) || !body.readU32(nextMax) || !body.readU8(control))
            return;
        activityId = id;
        startTime = start;
        endTime = end;
        maxTimes = maxT;
        leftTimes = leftT;
        cost = nextCost;
        maxGold = nextMax;
        // The god of wealth's record ends in a byte it does not use.
        if (type == kTypeBreakEgg)
            eggControl = control;
        return;
    }
}

bool ZRN_LuckyEvent::recvDraw(ZRN_MsgBuffer& body, bool countsDown)
{
    uint8_t result = 0;
    uint16_t id = 0;
    uint32_t nextMax = 0, won = 0, nextCost = 0;
    if (!body.readU8(result) || result != kDrawn || !body.readU16(id) || id != activityId)
        return false;
    // The gold won is read just to reach the next cost behind it; fields change after all three
    // reads succeed.
    if (!body.readU32(nextMax) || !body.readU32(won) || !body.readU32(nextCost))
        return false;
    // At 0 the unsigned counter would wrap to 65535.
    if (countsDown && leftTimes > 0)
        --leftTimes;
    maxGold = nextMax;
    cost = nextCost;
    return true;
}

// 11966 (empty)
bool ZRN_LuckyEvent::sendInfo()
{
    ZRN_OutgoingRequest request(11966, 11967);
    return request.send(false);
}

// 11969 u16 activity id
bool ZRN_LuckyEvent::sendDraw() const
{
    ZRN_OutgoingRequest request(11969, 11970);
    request.buffer().writeU16(activityId);
    return request.send(false);
}

std::string ZRN_LuckyEvent::countDownText(uint32_t now) const
{
    // The start counts as running, the end as over: with 100 to 160, time 100 formats 60 seconds
    // and time 160 reads as ended.
    if (now < startTime)
        return "活动还未开始";
    if (now < endTime)
        return NSGameHelper::formatTimeStringDHMS(static_cast<int>(endTime - now));
    return "活动已结束";
}

const char* ZRN_LuckyEvent::drawFailureText(uint8_t result)
{
    switch (result)
    {
    case 2: return "活动已结束";
    case 3: return "次数不足";
    case 4: return "元宝不足";
    default: return "";
    }
}
