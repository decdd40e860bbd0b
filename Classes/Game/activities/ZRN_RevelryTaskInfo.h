#pragma once

#include <cstdint>
#include <string>

#include "base/RefVector.h"
#include "framework/tables/ZRN_ServerData.h"

class ZRN_TaskData;

// A task page of one carnival day (main or daily tasks).
//   str name, u16 n, n tasks in the task record form
class ZRN_RevelryTaskInfo : public ZRN_ServerData
{
public:
    using Tasks = engine::RefVector<ZRN_TaskData>;

    static ZRN_RevelryTaskInfo* create();
    ~ZRN_RevelryTaskInfo() override;

    // Empties the list first; the list stops at the first task cut short.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;

    virtual std::string getName() const { return m_strName; }
    const Tasks& getTasks() const { return m_tasks; }

    // A task is complete and waits for its claim (status 3).
    bool haveflag() const;
    // The first task of the id, or null.
    ZRN_TaskData* getTaskDataByID(uint32_t id) const;
    // u16 n, n tasks: a task whose id is held is read again in its place, any other appended.
    bool updateTaskList(ZRN_MsgBuffer& buffer);
    // u16 n, n u32 task ids: each task held is removed.
    bool deleteTaskList(ZRN_MsgBuffer& buffer);

protected:
    ZRN_RevelryTaskInfo() = default;

private:
    std::string m_strName;
    Tasks m_tasks;
};
