/*
 * Keeps the welfare activity records in step with the server and opens the windows that show them.
 * Requests only send; their results come back through onMsgDeliver, which passes each body to the
 * matching Recv method. The list message decides which records exist, while the detail, claim and
 * push messages look a record up by id and change it in place. The notice reply feeds the same
 * list and detail readers through recvNoticeWelfareList.
 */
#include "activities/ZRN_FunctionActivity.h"

#include <algorithm>
#include <vector>

#include "activities/ZRN_ActivityDraw.h"
#include "activities/ZRN_ActivityLayerMain.h"
#include "activities/ZRN_ActivityNodeEntrance.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/net/ZRN_OutgoingRequest.h"

namespace
{
// Set by the constructor and cleared by the destructor; it does not own the controller.
ZRN_FunctionActivity* s_pInstance = nullptr;
} // namespace

ZRN_FunctionActivity::ZRN_FunctionActivity()
{
    s_pInstance = this;
    for (int number : {kGetListReply, kInfoGetReply, kDrawReply, kDrawUpdate, kRecordUpdate})
        msgRegister(number);
}

ZRN_FunctionActivity::~ZRN_FunctionActivity()
{
    // If a newer controller was constructed before this one is destroyed, the pointer already
    // names the newer one and must stay.
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

ZRN_FunctionActivity* ZRN_FunctionActivity::getInstance()
{
    return s_pInstance;
}

ZRN_Window* ZRN_FunctionActivity::createMainWindow(void* data)
{
    ZRN_ActivityLayerMain* window = ZRN_ActivityLayerMain::create(this);
    if (!window)
        return nullptr;
    // The data must point to a uint16_t, as the cast cannot check it. Null and id 0 both open the
    // window without choosing an activity.
    const uint16_t id = data ? *static_cast<const uint16_t*>(data) : 0;
    if (id != 0)
    {
        window->direct(id);
        window->movetoShow(id);
    }
    return window;
}

engine::Node* ZRN_FunctionActivity::createEntrance()
{
    return ZRN_ActivityNodeEntrance::create(this);
}

void ZRN_FunctionActivity::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    switch (number)
    {
    case kGetListReply:
        RecvActivityGetList(body);
        break;
    case kInfoGetReply:
        RecvActivityInfoGet(body);
        break;
    case kDrawReply:
        RecvActivityDraw(body);
        break;
    case kDrawUpdate:
        RecvActivityUpdate(body);
        break;
    case kRecordUpdate:
        RecvActivityRecordUpdate(body);
        break;
    default:
        break;
    }
}

bool ZRN_FunctionActivity::activated()
{
    // Exchange activities are skipped, so a possible exchange alone never lights the entrance.
    for (ZRN_AcitivityData* activity : m_vActivities)
        if (!ZRN_AcitivityData::isExchangeType(activity->getActivityType()) && activity->actived())
            return true;
    return false;
}

ZRN_AcitivityData* ZRN_FunctionActivity::queryActivityByID(uint16_t id) const
{
    for (ZRN_AcitivityData* activity : m_vActivities)
        if (activity->getActivityID() == id)
            return activity;
    return nullptr;
}

void ZRN_FunctionActivity::RemoveActivityData(uint16_t id)
{
    for (std::size_t i = 0; i < m_vActivities.size(); ++i)
        if (m_vActivities.at(i)->getActivityID() == id)
        {
            m_vActivities.erase(i);
            // Returning at once matters, because the erase shifts the later elements. Only the
            // first record with the id is removed.
            return;
        }
}

// 11901: no body; awaits 11902.
bool ZRN_FunctionActivity::SendActivityGetList()
{
    ZRN_OutgoingRequest request(kGetList, kGetListReply);
    // The return value is the outcome of sending, not the server's answer, which arrives later as
    // a message.
    return request.send(false);
}

// 11910: u16 activity id; awaits 11911.
bool ZRN_FunctionActivity::SendActivityInfoGet(uint16_t id)
{
    ZRN_OutgoingRequest request(kInfoGet, kInfoGetReply);
    request.buffer().writeU16(id);
    return request.send(false);
}

// 11920: u16 activity id, u16 draw id; awaits 11921.
bool ZRN_FunctionActivity::SendActivityDraw(uint16_t activityId, uint16_t drawId)
{
    ZRN_OutgoingRequest request(kDraw, kDrawReply);
    // The order of the two writes is the wire order: activity first, then the row within it.
    request.buffer().writeU16(activityId);
    request.buffer().writeU16(drawId);
    return request.send(false);
}

// 11902 (and the head of the notice's tail): u16 n, n x (u16 id, str icon, str name).
// New ids are appended in message order, held ones keep everything they have, and held ids
// the message lacks are removed.
void ZRN_FunctionActivity::RecvActivityGetList(ZRN_MsgBuffer* body)
{
    Activities arrived;
    uint16_t count = 0;
    // The count is read ahead and the position put back, because readList reads the same count
    // again. It is kept to compare with the number of records that arrive.
    const uint32_t start = body->getReadPosition();
    body->readU16(count);
    body->setReadPosition(start);
    ZRN_MsgFieldReader reader(*body);
    bool complete = true;
    reader.readList([&] {
        ZRN_AcitivityData* activity = ZRN_AcitivityData::create();
        // The read stands on the left of && so that it runs even after an earlier record failed.
        complete = activity->readMsgBuffer(*body) && complete;
        arrived.pushBack(activity);
    });
    // A cut list changes nothing: a missing id would remove a live activity.
    if (!complete || !reader.isComplete() || arrived.size() != count)
        return;
    std::vector<uint16_t> listed;
    for (ZRN_AcitivityData* activity : arrived)
    {
        listed.push_back(activity->getActivityID());
        // Records appended earlier in this loop are found too, so an id repeated in the message is
        // added once. For a held id the new record is dropped and the old one keeps its details.
        if (!queryActivityByID(activity->getActivityID()))
            m_vActivities.pushBack(activity);
    }
    // The ids are gathered first, because removing a record while looping over the list would
    // upset the loop. With 5 and 7 held, a message of 9, 7 leaves 7, 9; a message with a count of
    // 0 removes them all.
    std::vector<uint16_t> missing;
    for (ZRN_AcitivityData* held : m_vActivities)
        if (std::find(listed.begin(), listed.end(), held->getActivityID()) == listed.end())
            missing.push_back(held->getActivityID());
    for (uint16_t id : missing)
        RemoveActivityData(id);
}

// 11911: u16 activity id, then the detail. An id not held is read into a scratch record so
// that what follows stays in place.
void ZRN_FunctionActivity::RecvActivityInfoGet(ZRN_MsgBuffer* body)
{
    uint16_t id = 0;
    if (!body->readU16(id))
        return;
    ZRN_AcitivityData* activity = queryActivityByID(id);
    if (!activity)
        activity = ZRN_AcitivityData::create();
    // The same record object is filled in, so a window that retains it sees the new detail without
    // fetching the record again.
    activity->readMsgBufferMoreInfo(*body);
}

// 11921: u8 result; 1: u16 activity id, u16 draw id, u16 already, u16 can-draw.
void ZRN_FunctionActivity::RecvActivityDraw(ZRN_MsgBuffer* body)
{
    uint8_t result = 0;
    uint16_t activityId = 0;
    uint16_t drawId = 0;
    uint16_t already = 0;
    uint16_t can = 0;
    // The checks run left to right, so a refusal stops after its single byte, and a success
    // changes nothing until both ids and both counts have been read.
    if (!body->readU8(result) || result != kDrawSuccess || !body->readU16(activityId) || !body->readU16(drawId) ||
        !body->readU16(already) || !body->readU16(can))
        return;
    if (ZRN_AcitivityData* activity = queryActivityByID(activityId))
        activity->UpdateActivityDraw(drawId, already, can);
}

// 11940: u16 activity id, u16 draw id, u16 can-draw.
void ZRN_FunctionActivity::RecvActivityUpdate(ZRN_MsgBuffer* body)
{
    uint16_t activityId = 0;
    uint16_t drawId = 0;
    uint16_t can = 0;
    if (!body->readU16(activityId) || !body->readU16(drawId) || !body->readU16(can))
        return;
    ZRN_AcitivityData* activity = queryActivityByID(activityId);
    // An unknown activity and an unknown row both end in null and the push is dropped. Only the
    // can-draw count changes here, whereas a claim reply also brings the already-drawn count.
    if (ZRN_ActivityDraw* draw = activity ? activity->queryAcitvityDraw(drawId) : nullptr)
        draw->setCanDrawTimes(can);
}

// 11941: u16 activity id, u32 type value.
void ZRN_FunctionActivity::RecvActivityRecordUpdate(ZRN_MsgBuffer* body)
{
    uint16_t activityId = 0;
    uint32_t value = 0;
    if (!body->readU16(activityId) || !body->readU32(value))
        return;
    // A value for an activity that is not held is dropped.
    if (ZRN_AcitivityData* activity = queryActivityByID(activityId))
        activity->setTypeValue(value);
}

void ZRN_FunctionActivity::recvNoticeWelfareList(ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    // The list must come first: it creates the records that the detail blocks look up, and it
    // moves the body's read position to the start of those blocks.
    RecvActivityGetList(body);
    ZRN_MsgFieldReader reader(*body);
    // Each round reads one id and detail straight from the shared body, so a block must be
    // consumed in full for the next to line up, even when its id is not held.
    reader.readList([this, body] { RecvActivityInfoGet(body); });
    reader.u16();
}
