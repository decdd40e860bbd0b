/*
 * Holds the task lists as the server last reported them and serves them to the windows. The full
 * reply refills all five lists, while pushes and claim replies patch single records. The two data
 * sources read the lists directly, so their cells follow each change of content or order once they
 * are reset. A claim starts in a cell's callback, goes out as a request and changes a status only
 * when the reply arrives. Achievements that become claimable are queued as toasts, and the end of
 * one toast starts the next.
 */
#include "player/ZRN_FunctionTask.h"

#include <algorithm>
#include <tuple>

#include "adventure/ZRN_AbsolvedEntry.h"
#include "adventure/ZRN_FunctionAbsolved.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "scene/Director.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "player/ZRN_AchievementNodeDone.h"
#include "player/ZRN_AchievementNodeEntrance.h"
#include "player/ZRN_TaskLayerAchievementMain.h"
#include "player/ZRN_TaskLayerMain.h"
#include "player/ZRN_TaskNodeEntrance.h"
#include "player/ZRN_TaskNodeUnit.h"
#include "player/ZRN_WeekTaskNodeUnit.h"

namespace
{
constexpr int kTaskLoading = 20103;
constexpr int kTaskInfo = 20104;
constexpr int kTaskOperat = 20105;
constexpr int kTaskOperatReply = 20106;
constexpr int kActivePoint = 20102;
constexpr int kTaskChange = 20108;
constexpr int kToastZOrder = 10;
constexpr int kLoadingSeconds = 15;

// Rebuilds the list in the order the key gives (ascending); equal keys keep their order.
template <class Key>
void sortByKey(engine::RefVector<ZRN_TaskData>& list, Key key)
{
    // The copy keeps every record alive while the list is refilled.
    const engine::RefVector<ZRN_TaskData> held(list);
    // Only pointers are sorted; the records themselves are neither copied nor moved.
    std::vector<ZRN_TaskData*> items = held.data();
    std::stable_sort(items.begin(), items.end(), [&](ZRN_TaskData* x, ZRN_TaskData* y) { return key(x) < key(y); });
    list.clear();
    for (ZRN_TaskData* item : items)
        list.pushBack(item);
}
}

ZRN_FunctionTask::ZRN_FunctionTask()
{
    for (int number : {kActivePoint, kTaskInfo, kTaskOperatReply, kTaskChange})
        msgRegister(number);
    // The getter returns the list's own vector by reference, so the source sees later changes
    // without being set again. List numbers start at 1 and the array at 0, hence the - 1.
    m_dailySource.setItems([this]() -> const std::vector<ZRN_TaskData*>& { return m_lists[kListDaily - 1].data(); });
    m_dailySource.setCreate([this](ZRN_TaskData* task, int index) { return createDailyTask(task, index); });
    m_dailySource.setReset([this](engine::Node* node, ZRN_TaskData* task, int index) { resetDailyTask(node, task, index); });
    m_weekSource.setItems([this]() -> const std::vector<ZRN_TaskData*>& { return m_lists[kListWeekly - 1].data(); });
    m_weekSource.setCreate([this](ZRN_TaskData* task, int index) { return createWeekTask(task, index); });
    // Weekly cells share the daily reset, which works only while ZRN_WeekTaskNodeUnit derives from
    // ZRN_TaskNodeUnit.
    m_weekSource.setReset([this](engine::Node* node, ZRN_TaskData* task, int index) { resetDailyTask(node, task, index); });
}

ZRN_FunctionTask::~ZRN_FunctionTask() = default;

bool ZRN_FunctionTask::isRegistered(const ZRN_Function* function)
{
    // The pointer is compared but never dereferenced, so even one to a destroyed function may be
    // passed. isAlive comes first so that getInstance isn't called once the manager is gone.
    return function && ZRN_FunctionManager::isAlive() &&
           ZRN_FunctionManager::getInstance()->queryFunctionByType(kFunctionType) == function;
}

void ZRN_FunctionTask::onLoading()
{
    ZRN_OutgoingRequest request(kTaskLoading, kTaskInfo);
    request.send(false);
}

void ZRN_FunctionTask::onDestroy()
{
    // Also run at the start of each full reply, so it drops just the server's data and leaves the
    // toast queue as it is.
    for (Tasks& list : m_lists)
        list.clear();
    m_nActivePoint = 0;
}

void ZRN_FunctionTask::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    switch (number)
    {
    case kTaskInfo:
        recv_get_task_info(body);
        break;
    case kTaskOperatReply:
        recv_task_operat(body);
        break;
    case kTaskChange:
        recv_task_change(body);
        break;
    case kActivePoint:
        recv_task_update_active_point(body);
        break;
    default:
        break;
    }
}

ZRN_Window* ZRN_FunctionTask::createMainWindow(void*)
{
    // The cell sizes are measured before the window is created, because createDailyTask and
    // createWeekTask place their cells by them.
    m_dailyCellSize = ZRN_TaskNodeUnit::getNodeSize();
    m_dailySource.setCellSize(m_dailyCellSize);
    m_weekCellSize = ZRN_WeekTaskNodeUnit::getNodeSize();
    m_weekSource.setCellSize(m_weekCellSize);
    return ZRN_TaskLayerMain::create(this);
}

engine::Node* ZRN_FunctionTask::createEntrance()
{
    return ZRN_TaskNodeEntrance::create(this);
}

engine::Node* ZRN_FunctionTask::createAchievementEntrance(ZRN_Function* achievement)
{
    return ZRN_AchievementNodeEntrance::create(achievement, this);
}

ZRN_Window* ZRN_FunctionTask::createAchievementMain()
{
    return ZRN_TaskLayerAchievementMain::create(this);
}

ZRN_FunctionTask::Tasks* ZRN_FunctionTask::getList(uint8_t list)
{
    // The number can come straight from a message, so it is checked before it becomes an index: 5
    // gives m_lists[4], while 0 and 6 give null.
    return list >= kListOther && list <= kListWeekly ? &m_lists[list - 1] : nullptr;
}

ZRN_TaskData* ZRN_FunctionTask::getActiveTaskByID(uint32_t id) const
{
    return findTask(m_lists[kListActive - 1], id);
}

bool ZRN_FunctionTask::hasClaimable(uint8_t list) const
{
    // There is no range check here; callers must pass one of the List constants.
    const Tasks& tasks = m_lists[list - 1];
    return std::any_of(tasks.begin(), tasks.end(),
                       [](const ZRN_TaskData* task) { return task->getStatus() == ZRN_TaskData::kClaimable; });
}

bool ZRN_FunctionTask::hasRewardTask() const
{
    // Achievements and activity boxes are left out; they have their own queries.
    return hasClaimable(kListOther) || hasClaimable(kListDaily) || hasClaimable(kListWeekly);
}

void ZRN_FunctionTask::getUncomplateAchievement(Tasks& out) const
{
    // Matches are appended, so the caller has to pass an empty list to get these alone.
    for (ZRN_TaskData* task : m_lists[kListAchievement - 1])
        if (task->getStatus() == ZRN_TaskData::kInProgress)
            out.pushBack(task);
}

void ZRN_FunctionTask::getComplateAchievement(Tasks& out) const
{
    // Takes statuses numbered above kInProgress and appends them as well, in the stored order.
    for (ZRN_TaskData* task : m_lists[kListAchievement - 1])
        if (task->getStatus() > ZRN_TaskData::kInProgress)
            out.pushBack(task);
}

void ZRN_FunctionTask::getAllAchievement(Tasks& out) const
{
    // Unlike the two filters above, this replaces what the caller's list held.
    out = m_lists[kListAchievement - 1];
}

void ZRN_FunctionTask::sort(Tasks& list)
{
    // The activity boxes are recognised by address, so a copy of that list would be sorted.
    if (&list == &m_lists[kListActive - 1])
        return;
    // The complement turns "greater id first" into an ascending key: ids 7 and 9 become 4294967288
    // and 4294967286, so 9 comes first.
    sortByKey(list, [](const ZRN_TaskData* task) {
        return std::make_tuple(ZRN_TaskData::statusRank(task->getStatus()), task->getWeightValue(),
                               ~task->getTaskID());
    });
}

void ZRN_FunctionTask::sortAchievements(Tasks& list)
{
    sortByKey(list, [](const ZRN_TaskData* task) {
        const uint8_t status = task->getStatus();
        // With 7 and 9 claimable, 5 in progress and 3 claimed, the order is 3, 5, 9, 7. Tasks of
        // rank 0 or 1 share the second key 0, so the stable sort keeps their previous order.
        const int rank = status == ZRN_TaskData::kClaimed ? 0 : status == ZRN_TaskData::kClaimable ? 2 : 1;
        // Only the claimable ones are ordered among themselves.
        return std::make_tuple(rank, rank == 2 ? ~task->getTaskID() : 0u);
    });
}

// 20105: u8 op, u32 task id.
bool ZRN_FunctionTask::send_task_operat(uint8_t op, uint32_t id)
{
    ZRN_OutgoingRequest request(kTaskOperat, kTaskOperatReply);
    request.buffer().writeU8(op);
    request.buffer().writeU32(id);
    return request.send(false);
}

void ZRN_FunctionTask::claim(uint32_t id)
{
    // The result of the send isn't used; the task keeps its status until the reply reaches
    // recv_task_operat.
    ZRN_ResWindow::showLoading(kLoadingSeconds, nullptr);
    send_task_operat(kOpClaim, id);
}

void ZRN_FunctionTask::enter(int functionType, void* param)
{
    ZRN_FunctionManager* functions = ZRN_FunctionManager::getInstance();
    if (functionType != ZRN_FunctionAbsolved::kFunctionType)
    {
        functions->enterFunction(functionType, nullptr, nullptr, nullptr, true);
        return;
    }
    // For the campaign, param must point to a uint32_t.
    if (!param)
        return;
    ZRN_AbsolvedEntry entry;
    // Only the low byte counts: 258 (0x102) gives mode 2. The entry is a local passed by address,
    // so it is valid only until enterFunction returns.
    entry.defaultType = static_cast<uint8_t>(*static_cast<const uint32_t*>(param) & 0xFF);
    functions->enterFunction(functionType, nullptr, &entry, nullptr, true);
}

void ZRN_FunctionTask::updateStatus(Tasks& list, uint32_t id, uint8_t status)
{
    // An id that isn't in the list changes nothing. The weight is updated along with the status
    // because sort uses both; sorting is left to the caller.
    if (ZRN_TaskData* task = findTask(list, id))
    {
        task->setStatus(status);
        task->updateWeightValue();
    }
}

ZRN_TaskData* ZRN_FunctionTask::findTask(const Tasks& list, uint32_t id)
{
    for (ZRN_TaskData* task : list)
        if (task->getTaskID() == id)
            return task;
    return nullptr;
}

void ZRN_FunctionTask::recv_get_task_info(ZRN_MsgBuffer* body)
{
    // The reply is a complete snapshot, so the old records go first; otherwise each load would
    // append duplicates.
    onDestroy();
    ZRN_MsgFieldReader reader(*body);
    for (uint8_t list = kListOther; list <= kListWeekly; ++list)
    {
        Tasks& tasks = m_lists[list - 1];
        // A record's list number is taken from its place in the message: the first group is list
        // 1, the fifth list 5.
        reader.readList([&] {
            ZRN_TaskData* task = ZRN_TaskData::create();
            task->readMsgBuffer(*body);
            task->setType(list);
            tasks.pushBack(task);
        });
        sort(tasks);
    }
    // The points follow the last list in the body, so they can be read only after all five.
    reader.into(m_nActivePoint);
}

void ZRN_FunctionTask::recv_task_operat(ZRN_MsgBuffer* body)
{
    ZRN_MsgFieldReader reader(*body);
    const uint8_t list = reader.u8();
    const uint32_t id = reader.u32();
    const uint8_t status = reader.u8();
    Tasks* tasks = getList(list);
    // An unknown list number or a body that ends too early leaves the lists untouched.
    if (!tasks || !reader.isComplete())
        return;
    updateStatus(*tasks, id, status);
    // Only the daily list is put in order here; a task of another list keeps its place although
    // its status has changed.
    if (list == kListDaily)
        sortDailyTask();
}

void ZRN_FunctionTask::recv_task_change(ZRN_MsgBuffer* body)
{
    ZRN_MsgFieldReader reader(*body);
    const uint8_t list = reader.u8();
    Tasks* tasks = getList(list);
    if (!tasks || !reader.isComplete())
        return;
    reader.readList([&] {
        ZRN_TaskData* record = ZRN_TaskData::create();
        record->readMsgBuffer(*body);
        // A known id is overwritten in place, so cells that hold the record's pointer stay valid;
        // a new id is appended and gets its place in the final sort.
        ZRN_TaskData* task = findTask(*tasks, record->getTaskID());
        if (!task)
        {
            record->setType(list);
            tasks->pushBack(record);
            task = record;
        }
        else
        {
            *task = *record;
        }
        // The pushed status alone decides, since the stored record has already been overwritten.
        // The toast gets the stored record.
        if (list == kListAchievement && record->getStatus() == ZRN_TaskData::kClaimable)
            onAchievementComplate(task);
    });
    // Removed tasks arrive as whole records, which must be read in full to reach the next one,
    // though only the id is used. Unknown ids are skipped.
    reader.readList([&] {
        ZRN_TaskData* record = ZRN_TaskData::create();
        record->readMsgBuffer(*body);
        if (ZRN_TaskData* task = findTask(*tasks, record->getTaskID()))
            tasks->eraseObject(task);
    });
    // One sort after both groups covers additions, changes and removals.
    sort(*tasks);
}

void ZRN_FunctionTask::recv_task_update_active_point(ZRN_MsgBuffer* body)
{
    ZRN_MsgFieldReader reader(*body);
    reader.into(m_nActivePoint);
}

void ZRN_FunctionTask::onAchievementComplate(ZRN_TaskData* task)
{
    ZRN_AchievementNodeDone* toast = ZRN_AchievementNodeDone::create();
    if (!toast)
        return;
    toast->setTaskData(task);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    toast->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    toast->setLocalZOrder(kToastZOrder);
    // The toast may outlive this function at logout.
    toast->setEndCallback([this] {
        if (isRegistered(this))
            fireAchievementShowCallBack();
    });
    // Each toast goes through the queue, even when none is showing; the call below then takes it
    // out at once.
    m_pendingToasts.pushBack(toast);
    goFireComplateShow();
}

void ZRN_FunctionTask::goFireComplateShow()
{
    // Without a main scene the toasts stay queued until a later call finds one.
    ZRN_SceneMain* scene = ZRN_SceneMain::getCurrentInstance();
    if (m_bToastShowing || m_pendingToasts.empty() || !scene)
        return;
    // The local reference keeps the toast alive after popBack drops the queue's. The newest goes
    // first: if B and C arrive while A is showing, the order is A, C, B.
    engine::RefPtr<ZRN_AchievementNodeDone> toast = m_pendingToasts.back();
    m_pendingToasts.popBack();
    scene->pushAchievement(toast.get());
    m_bToastShowing = true;
}

void ZRN_FunctionTask::fireAchievementShowCallBack()
{
    // The flag must be cleared first, or goFireComplateShow would return at once and the queue
    // would stall.
    m_bToastShowing = false;
    goFireComplateShow();
}

engine::Node* ZRN_FunctionTask::createDailyTask(ZRN_TaskData* task, int index)
{
    ZRN_TaskNodeUnit* cell = ZRN_TaskNodeUnit::create();
    if (!cell)
        return nullptr;
    // The cell is placed at the middle of its slot: a 600 x 120 slot gives (300, 60).
    cell->setPosition(engine::Vec2(m_dailyCellSize.width / 2, m_dailyCellSize.height / 2));
    resetDailyTask(cell, task, index);
    return cell;
}

engine::Node* ZRN_FunctionTask::createWeekTask(ZRN_TaskData* task, int index)
{
    ZRN_WeekTaskNodeUnit* cell = ZRN_WeekTaskNodeUnit::create();
    if (!cell)
        return nullptr;
    cell->setPosition(engine::Vec2(m_weekCellSize.width / 2, m_weekCellSize.height / 2));
    // A new cell is filled by the same code that refills a reused one, so both get the same data
    // and callbacks.
    resetDailyTask(cell, task, index);
    return cell;
}

void ZRN_FunctionTask::resetDailyTask(engine::Node* node, ZRN_TaskData* task, int)
{
    // A node of another type is left as it is.
    auto* cell = dynamic_cast<ZRN_TaskNodeUnit*>(node);
    if (!cell)
        return;
    cell->setData(task);
    // Both callbacks hold a plain this, so the function has to outlive the cells' clicks.
    cell->setGoCallback([this](int type, void* param) { enter(type, param); });
    cell->setRewardClicked([this](uint32_t id) { claim(id); });
}
