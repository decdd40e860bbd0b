/*
 * Holds a named list of tasks read from server messages and keeps it current. A full read replaces
 * the list; later update and delete messages change it in place by task id, so tasks that stay
 * keep their order. These methods return false when a count, an id or a task cannot be read, and
 * whatever was applied before that point stays in the list.
 */
#include "activities/ZRN_RevelryTaskInfo.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "player/ZRN_TaskData.h"

ZRN_RevelryTaskInfo* ZRN_RevelryTaskInfo::create()
{
    auto* info = new ZRN_RevelryTaskInfo();
    // The object is autoreleased, so a caller that wants to keep it must take its own reference.
    info->autorelease();
    return info;
}

ZRN_RevelryTaskInfo::~ZRN_RevelryTaskInfo() = default;

bool ZRN_RevelryTaskInfo::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    m_tasks.clear();
    ZRN_MsgFieldReader reader(buffer);
    std::string name;
    reader.into(name);
    m_strName = name;
    uint16_t count = 0;
    if (!reader.into(count))
        return false;
    for (uint16_t i = 0; i < count; ++i)
    {
        ZRN_TaskData* task = ZRN_TaskData::create();
        if (!task->readMsgBuffer(buffer))
            return false;
        m_tasks.pushBack(task);
    }
    return true;
}

bool ZRN_RevelryTaskInfo::haveflag() const
{
    for (ZRN_TaskData* task : m_tasks)
        if (task->getStatus() == ZRN_TaskData::kClaimable)
            return true;
    return false;
}

ZRN_TaskData* ZRN_RevelryTaskInfo::getTaskDataByID(uint32_t id) const
{
    for (ZRN_TaskData* task : m_tasks)
        if (task->getTaskID() == id)
            return task;
    return nullptr;
}

bool ZRN_RevelryTaskInfo::updateTaskList(ZRN_MsgBuffer& buffer)
{
    uint16_t count = 0;
    if (!buffer.readU16(count))
        return false;
    for (uint16_t i = 0; i < count; ++i)
    {
        // The record is read whole into a new task first, so a cut one changes nothing.
        ZRN_TaskData* arrived = ZRN_TaskData::create();
        if (!arrived->readMsgBuffer(buffer))
            return false;
        bool replaced = false;
        // The first task with the same id is swapped at its own index. With 5, 7, 9 held, an
        // update carrying 7 and 12 gives 5, 7 (new), 9, 12. An id listed twice in one message ends
        // with the later record, because the earlier one is already in the list by then.
        for (std::size_t at = 0; at < m_tasks.size(); ++at)
            if (m_tasks.at(at)->getTaskID() == arrived->getTaskID())
            {
                m_tasks.replace(at, arrived);
                replaced = true;
                break;
            }
        if (!replaced)
            m_tasks.pushBack(arrived);
    }
    return true;
}

bool ZRN_RevelryTaskInfo::deleteTaskList(ZRN_MsgBuffer& buffer)
{
    uint16_t count = 0;
    if (!buffer.readU16(count))
        return false;
    for (uint16_t i = 0; i < count; ++i)
    {
        uint32_t id = 0;
        if (!buffer.readU32(id))
            return false;
        for (std::size_t at = 0; at < m_tasks.size(); ++at)
            if (m_tasks.at(at)->getTaskID() == id)
            {
                // Erasing shifts the later tasks down by one, so the search ends here. An id that
                // is not held matches nothing and is passed over without an error.
                m_tasks.erase(at);
                break;
            }
    }
    return true;
}
