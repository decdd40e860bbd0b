/*
 * Keeps the carnival as a list of day records that 20402 fills as a whole and later replies and
 * pushes patch in place. A handler that patches a day reads the wire fields in order, finds the
 * record by its day, then the task, draw or offer inside it, and changes nothing when one of these
 * is not held. The red-dot and scroll queries compute from the records on each call, so nothing
 * has to be refreshed after a patch. A 20402 with days rebuilds the list, so look records up again
 * instead of holding pointers across messages.
 */
#include "activities/ZRN_FunctionMerryOpenService.h"

#include "activities/ZRN_ActivityDraw.h"
#include "activities/ZRN_MerryActivityDraw.h"
#include "activities/ZRN_MerryOpenServiceData.h"
#include "activities/ZRN_MerryOpenServiceEntrance.h"
#include "activities/ZRN_MerryOpenServiceLayer.h"
#include "activities/ZRN_RevelryActivityData.h"
#include "activities/ZRN_RevelryDiscount.h"
#include "activities/ZRN_RevelryTaskInfo.h"
#include "base/Log.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/tables/ZRN_RewardInfo.h"
#include "player/ZRN_TaskData.h"

// recvHelpDes reads into m_pHelpRewards without a test, so the object is made here and later only
// refilled.
ZRN_FunctionMerryOpenService::ZRN_FunctionMerryOpenService() : m_pHelpRewards(ZRN_RewardInfo::create())
{
    for (int number : {kRevelryInfoReply, kShopInfoReply, kShopBuyReply, kTaskSubmitReply, kTaskChangePush,
                       kRevelryDrawReply, kTotalGoldPush, kActivityUpdatePush, kHelpDesReply})
        msgRegister(number);
}

ZRN_FunctionMerryOpenService::~ZRN_FunctionMerryOpenService() = default;

ZRN_FunctionMerryOpenService* ZRN_FunctionMerryOpenService::getInstance()
{
    // isAlive is asked first so that a call made without a live manager ends in null. The cast
    // also gives null when no controller, or one of another class, is found under type 319.
    if (!ZRN_FunctionManager::isAlive())
        return nullptr;
    return dynamic_cast<ZRN_FunctionMerryOpenService*>(
        ZRN_FunctionManager::getInstance()->queryFunctionByType(kFunctionType));
}

ZRN_Window* ZRN_FunctionMerryOpenService::createMainWindow(void*)
{
    return ZRN_MerryOpenServiceLayer::create(this);
}

engine::Node* ZRN_FunctionMerryOpenService::createEntrance()
{
    return ZRN_MerryOpenServiceEntrance::create(this);
}

void ZRN_FunctionMerryOpenService::onLoading()
{
    sendRevelryInfo();
}

// The sender, the detail and the replace flag are ignored, so a refusal leaves detail unfilled.
// The window is created only once there is one below to push it on.
bool ZRN_FunctionMerryOpenService::enter(engine::Ref*, void* data, ZRN_ResultDetail*, bool)
{
    ZRN_SceneMain* scene = ZRN_SceneMain::getCurrentInstance();
    ZRN_Window* below = scene ? scene->getCurrentFunctionWindow() : nullptr;
    if (!below)
        return false;
    ZRN_Window* window = createMainWindow(data);
    if (!window)
        return false;
    below->pushWindow(window);
    return true;
}

void ZRN_FunctionMerryOpenService::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    switch (number)
    {
    case kRevelryInfoReply:
        recvRevelryInfo(body);
        break;
    case kShopInfoReply:
        recvShopInfo(body);
        break;
    case kShopBuyReply:
        recvShopBuy(body);
        break;
    case kTaskSubmitReply:
        recvTaskReward(body);
        break;
    case kTaskChangePush:
        recvTaskChangeNotify(body);
        break;
    case kRevelryDrawReply:
        recvRevelryDraw(body);
        break;
    case kActivityUpdatePush:
        recvActivityUpdate(body);
        break;
    case kTotalGoldPush:
        recvTotalGold(body);
        break;
    case kHelpDesReply:
        recvHelpDes(body);
        break;
    default:
        break;
    }
}

// The search goes by the day number each record carries, not by position, so days may arrive in
// any order. If two records carried the same day, this would reach only the first, while getFlag
// for day 0 would still see both.
ZRN_MerryOpenServiceData* ZRN_FunctionMerryOpenService::getMerryOpenServiceDataByDay(uint8_t day) const
{
    for (ZRN_MerryOpenServiceData* record : m_days)
        if (record->getDay() == day)
            return record;
    return nullptr;
}

// Both tests are needed: before the first 20402 the current day is its initial 1, which would pass
// alone, and after day 7 records may still be held. With records, day 7 gives true and day 8
// false.
bool ZRN_FunctionMerryOpenService::actived() const
{
    return !m_days.empty() && m_nCurDay < 8;
}

namespace
{
bool anyFlag(const ZRN_MerryOpenServiceData& day)
{
    return day.getActivityData()->haveflag() || day.getMainTask()->haveflag() || day.getDailyTask()->haveflag() ||
           day.getDisCountData()->haveflag();
}

// Rows from the top to the last entry that satisfies `wanted`, scanning from the end.
template <class List, class Pred>
int lastFromTop(const List& list, Pred wanted)
{
    // Five entries whose last match is at index 3 give 5 - 1 - 3 = 1. A match in the final entry
    // gives 0, the same as an empty list or no match, so callers cannot tell these apart.
    const int n = static_cast<int>(list.size());
    for (int i = n - 1; i >= 0; --i)
        if (wanted(list.at(static_cast<std::size_t>(i))))
            return n - 1 - i;
    return 0;
}
} // namespace

bool ZRN_FunctionMerryOpenService::getFlag(int day, int page) const
{
    // The range is checked before the cast to uint8_t further down, where 257 would turn into day
    // 1. A bad page is refused for day 0 too, although that branch does not use the page.
    if (day < 0 || day > kLastDay || page < 0 || page > kLastPage)
    {
        engine::logf(engine::LogLevel::Error, "carnival flag of day %d page %d is out of range", day, page);
        return false;
    }
    if (day == 0)
    {
        for (ZRN_MerryOpenServiceData* record : m_days)
            if (anyFlag(*record))
                return true;
        return false;
    }
    ZRN_MerryOpenServiceData* record = getMerryOpenServiceDataByDay(static_cast<uint8_t>(day));
    if (!record)
        return false;
    switch (page)
    {
    case 0:
        return anyFlag(*record);
    case 1:
        return record->getActivityData()->haveflag();
    case 2:
        return record->getMainTask()->haveflag();
    case 3:
        return record->getDailyTask()->haveflag();
    case 4:
        return record->getDisCountData()->haveflag();
    default:
        return false;
    }
}

int ZRN_FunctionMerryOpenService::getVisibleIdx(int day, int page) const
{
    if (day < 0 || day > kLastDay || page < 0 || page > kLastPage)
    {
        engine::logf(engine::LogLevel::Error, "carnival visible row of day %d page %d is out of range", day, page);
        return 0;
    }
    // Day 0 has no special meaning here, unlike in getFlag: it is looked up as an ordinary day and
    // gives 0 when no record carries it.
    ZRN_MerryOpenServiceData* record = getMerryOpenServiceDataByDay(static_cast<uint8_t>(day));
    if (!record)
        return 0;
    // Tasks in progress count as well as claimable ones, so a list with no claim waiting still
    // scrolls to work left to do.
    const auto actionable = [](ZRN_TaskData* task) {
        return task->getStatus() == ZRN_TaskData::kClaimable || task->getStatus() == ZRN_TaskData::kInProgress;
    };
    switch (page)
    {
    case 1:
        return lastFromTop(record->getActivityData()->getGroups(),
                           [](ZRN_MerryActivityDraw* group) { return group->haveflag(); });
    case 2:
        return lastFromTop(record->getMainTask()->getTasks(), actionable);
    case 3:
        return lastFromTop(record->getDailyTask()->getTasks(), actionable);
    default:
        return 0;
    }
}

// A missing day, group or draw ends the chain in null, so the handlers ignore a late reply for
// something no longer held.
ZRN_ActivityDraw* ZRN_FunctionMerryOpenService::findDraw(uint8_t day, uint16_t activityId, uint16_t drawId) const
{
    ZRN_MerryOpenServiceData* record = getMerryOpenServiceDataByDay(day);
    ZRN_MerryActivityDraw* group = record ? record->getActivityData()->getMerryDrawDataByID(activityId) : nullptr;
    return group ? group->getDrawDataByID(drawId) : nullptr;
}

void ZRN_FunctionMerryOpenService::setActivityData(uint8_t day, ZRN_ActivityDraw* draw)
{
    if (!draw)
    {
        clearActivityData();
        return;
    }
    m_selectedDraw = SelectedDraw{true, day, draw->getActivityID(), draw->getDrawID()};
}

ZRN_ActivityDraw* ZRN_FunctionMerryOpenService::getActivityData() const
{
    if (!m_selectedDraw.set)
        return nullptr;
    return findDraw(m_selectedDraw.day, m_selectedDraw.activityId, m_selectedDraw.drawId);
}

void ZRN_FunctionMerryOpenService::clearActivityData()
{
    m_selectedDraw = SelectedDraw{};
}

void ZRN_FunctionMerryOpenService::sendRevelryInfo()
{
    ZRN_OutgoingRequest request(kRevelryInfo, kRevelryInfoReply);
    request.send(false);
}

void ZRN_FunctionMerryOpenService::sendShopInfo(uint8_t day)
{
    ZRN_OutgoingRequest request(kShopInfo, kShopInfoReply);
    request.buffer().writeU8(day);
    request.send(false);
}

void ZRN_FunctionMerryOpenService::sendShopBuy(uint8_t day)
{
    ZRN_OutgoingRequest request(kShopBuy, kShopBuyReply);
    request.buffer().writeU8(day);
    request.send(false);
}

void ZRN_FunctionMerryOpenService::sendTaskSubmit(uint8_t day, uint8_t page, uint32_t taskId)
{
    ZRN_OutgoingRequest request(kTaskSubmit, kTaskSubmitReply);
    request.buffer().writeU8(day);
    request.buffer().writeU8(page);
    request.buffer().writeU32(taskId);
    request.send(false);
}

void ZRN_FunctionMerryOpenService::sendRevelryDraw(uint8_t day, uint16_t activityId, uint16_t drawId)
{
    ZRN_OutgoingRequest request(kRevelryDraw, kRevelryDrawReply);
    request.buffer().writeU8(day);
    request.buffer().writeU16(activityId);
    request.buffer().writeU16(drawId);
    request.send(false);
}

void ZRN_FunctionMerryOpenService::sendHelpDes()
{
    ZRN_OutgoingRequest request(kHelpDes, kHelpDesReply);
    request.send(false);
}

void ZRN_FunctionMerryOpenService::recvRevelryInfo(ZRN_MsgBuffer* body)
{
    ZRN_MsgFieldReader reader(*body);
    const uint16_t icon = reader.u16();
    const uint8_t curDay = reader.u8();
    const uint32_t endTime = reader.u32();
    const uint32_t totalGold = reader.u32();
    uint16_t count = 0;
    if (!reader.into(count))
        return;
    // Nothing is stored until the count is read, so a header cut short leaves the old state whole.
    // Once it is complete, these fields are taken even if there are no days or a day later fails.
    m_nIconID = icon;
    m_nCurDay = curDay;
    m_nEndTime = endTime;
    m_nTotalGold = totalGold;
    if (count == 0)
        return;
    // The old days go before the new ones are read: if three are announced and the second is cut
    // short, only the first is held afterwards.
    m_days.clear();
    for (uint16_t i = 0; i < count; ++i)
    {
        ZRN_MerryOpenServiceData* day = ZRN_MerryOpenServiceData::create();
        // A day cut short is dropped with the rest of the message.
        if (!day->readMsgBuffer(*body))
            return;
        m_days.pushBack(day);
    }
}

void ZRN_FunctionMerryOpenService::recvShopInfo(ZRN_MsgBuffer* body)
{
    uint8_t result = 0;
    uint8_t day = 0;
    // A refusal stops at the result byte; the day is read only on success, and the offer then
    // starts right after it.
    if (!body->readU8(result) || result != kResultSuccess || !body->readU8(day))
        return;
    if (ZRN_MerryOpenServiceData* record = getMerryOpenServiceDataByDay(day))
        record->getDisCountData()->readMsgBuffer(*body);
}

void ZRN_FunctionMerryOpenService::recvShopBuy(ZRN_MsgBuffer* body)
{
    uint8_t result = 0;
    uint8_t day = 0;
    uint32_t left = 0;
    if (!body->readU8(result) || !body->readU8(day) || !body->readU32(left))
        return;
    ZRN_MerryOpenServiceData* record = getMerryOpenServiceDataByDay(day);
    if (!record)
        return;
    // Only success sets the bought flag; a refusal leaves it as it was and still refreshes the
    // count.
    if (result == kResultSuccess)
        record->getDisCountData()->setIsbuy(true);
    record->getDisCountData()->setLeftNum(left);
}

namespace
{
// These page numbers are those of the messages, not of getFlag: main tasks are page 1 here and
// page 2 there, daily tasks 2 and 3. Any other page gives null, which the callers take as nothing
// to change.
ZRN_RevelryTaskInfo* taskPage(ZRN_MerryOpenServiceData* record, uint8_t page)
{
    if (!record)
        return nullptr;
    if (page == ZRN_FunctionMerryOpenService::kPageMainTask)
        return record->getMainTask();
    if (page == ZRN_FunctionMerryOpenService::kPageDailyTask)
        return record->getDailyTask();
    return nullptr;
}
} // namespace

void ZRN_FunctionMerryOpenService::recvTaskReward(ZRN_MsgBuffer* body)
{
    uint8_t result = 0;
    uint8_t day = 0;
    uint8_t page = 0;
    uint32_t id = 0;
    uint8_t status = 0;
    if (!body->readU8(result) || result != kResultSuccess || !body->readU8(day) || !body->readU8(page) ||
        !body->readU32(id) || !body->readU8(status))
        return;
    ZRN_RevelryTaskInfo* tasks = taskPage(getMerryOpenServiceDataByDay(day), page);
    if (ZRN_TaskData* task = tasks ? tasks->getTaskDataByID(id) : nullptr)
    {
        task->setStatus(status);
        task->updateWeightValue();
    }
}

void ZRN_FunctionMerryOpenService::recvTaskChangeNotify(ZRN_MsgBuffer* body)
{
    uint8_t day = 0;
    uint8_t page = 0;
    if (!body->readU8(day) || !body->readU8(page))
        return;
    ZRN_RevelryTaskInfo* tasks = taskPage(getMerryOpenServiceDataByDay(day), page);
    // The two lists lie one after the other in the body, so the ids to remove can be read only if
    // the updates before them were read to their end. When the first call fails, the second is
    // skipped rather than started at the wrong place.
    if (tasks && tasks->updateTaskList(*body))
        tasks->deleteTaskList(*body);
}

void ZRN_FunctionMerryOpenService::recvRevelryDraw(ZRN_MsgBuffer* body)
{
    uint8_t result = 0;
    uint8_t day = 0;
    uint16_t activityId = 0;
    uint16_t drawId = 0;
    uint16_t already = 0;
    uint16_t can = 0;
    if (!body->readU8(result) || result != kResultSuccess || !body->readU8(day) || !body->readU16(activityId) ||
        !body->readU16(drawId) || !body->readU16(already) || !body->readU16(can))
        return;
    if (ZRN_ActivityDraw* draw = findDraw(day, activityId, drawId))
    {
        // Both counts replace the held ones and nothing is added up, so applying the same reply
        // twice gives the same result.
        draw->setAlreadyDrawTimes(already);
        draw->setCanDrawTimes(can);
    }
}

void ZRN_FunctionMerryOpenService::recvActivityUpdate(ZRN_MsgBuffer* body)
{
    uint8_t day = 0;
    uint16_t activityId = 0;
    uint16_t drawId = 0;
    uint16_t can = 0;
    if (!body->readU8(day) || !body->readU16(activityId) || !body->readU16(drawId) || !body->readU16(can))
        return;
    if (ZRN_ActivityDraw* draw = findDraw(day, activityId, drawId))
        draw->setCanDrawTimes(can);
}

void ZRN_FunctionMerryOpenService::recvTotalGold(ZRN_MsgBuffer* body)
{
    uint32_t gold = 0;
    if (body->readU32(gold))
        m_nTotalGold = gold;
}

void ZRN_FunctionMerryOpenService::recvHelpDes(ZRN_MsgBuffer* body)
{
    // All three texts go to locals first, so a body cut short among them keeps the old help
    // complete.
    ZRN_MsgFieldReader reader(*body);
    std::string title;
    std::string content;
    std::string rewardTitle;
    reader.into(title);
    reader.into(content);
    reader.into(rewardTitle);
    if (!reader.isComplete())
        return;
    // Fresh texts: an empty one on the wire empties the help's.
    m_strHelpTitle = title;
    m_strHelpContent = content;
    m_strRewardTitle = rewardTitle;
    m_pHelpRewards->readMsgBuffer(*body);
}
