/*
 * Builds task messages by hand and passes them straight to a receiver, with no socket between.
 * SetUp makes sure the task and achievement functions exist and leaves the task function in
 * m_pTasks. The builders fill a body with BodyWriter and close it into a frame under its message
 * number; deliver encodes that frame and calls the receiver in the same call, so a test can check
 * the result at once.
 */
#include "TasksFixture.h"

#include "BodyWriter.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgDeliver.h"
#include "items/ZRN_ItemTemplateData.h"
#include "player/ZRN_FunctionAchievement.h"
#include "player/ZRN_FunctionTask.h"
#include "player/ZRN_TaskData.h"

#include <gtest/gtest.h>

using zrntest::BodyWriter;
using zrntest::GameFrame;
using zrntest::SampleTask;
using zrntest::SampleTasks;

void TasksFixture::SetUp()
{
    HomeFixture::SetUp();
    ZRN_FunctionManager* functions = ZRN_FunctionManager::getInstance();
    // Each function is registered only if the manager holds none of its type, so one left from
    // earlier setup is reused.
    if (!functions->queryFunctionByType(ZRN_FunctionTask::kFunctionType))
        functions->registerFunction<ZRN_FunctionTask>();
    if (!functions->queryFunctionByType(ZRN_FunctionAchievement::kFunctionType))
        functions->registerFunction<ZRN_FunctionAchievement>();
    // A missing or differently typed function gives null here, and the failed assertion keeps the
    // test body from running.
    m_pTasks = dynamic_cast<ZRN_FunctionTask*>(functions->queryFunctionByType(ZRN_FunctionTask::kFunctionType));
    ASSERT_NE(m_pTasks, nullptr);
}

void TasksFixture::destroyExtraSingletons()
{
    HomeFixture::destroyExtraSingletons();
    ZRN_ItemTemplateData::destroyInstance();
}

void TasksFixture::deliver(ZRN_MsgDeliver* receiver, const GameFrame& frame)
{
    const zrntest::Bytes wire = frame.encode();
    ZRN_MsgBuffer buffer;
    ASSERT_TRUE(buffer.setReceivedFrame(wire.data(), wire.size()));
    // Reading starts behind the header, so the receiver's first read gets the first byte of the
    // body.
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    receiver->onMsgDeliver(frame.number, &buffer);
}

// The array reference fixes the number of lists at five when compiling. An empty list still writes
// its u16 count of 0, which keeps the later lists in place.
GameFrame TasksFixture::taskInfo(const std::vector<SampleTask> (&lists)[5], uint16_t points)
{
    BodyWriter body;
    for (const std::vector<SampleTask>& list : lists)
    {
        body.u16(static_cast<uint16_t>(list.size()));
        for (const SampleTask& t : list)
            SampleTasks::writeTask(body, t);
    }
    return body.u16(points).frame(SampleTasks::kTaskInfo);
}

// Both counts are written even when zero: change(2, {a}) gives u8 2, u16 1, the record of a, u16
// 0.
GameFrame TasksFixture::change(uint8_t list, const std::vector<SampleTask>& changed,
                               const std::vector<SampleTask>& removed)
{
    BodyWriter body;
    body.u8(list).u16(static_cast<uint16_t>(changed.size()));
    for (const SampleTask& t : changed)
        SampleTasks::writeTask(body, t);
    body.u16(static_cast<uint16_t>(removed.size()));
    for (const SampleTask& t : removed)
        SampleTasks::writeTask(body, t);
    return body.frame(SampleTasks::kTaskChange);
}

GameFrame TasksFixture::claimReply(uint8_t list, uint32_t id, uint8_t status,
                                   const std::vector<zrntest::SampleReward>& rewards)
{
    BodyWriter body;
    body.u8(list).u32(id).u8(status).u16(static_cast<uint16_t>(rewards.size()));
    for (const zrntest::SampleReward& reward : rewards)
    {
        body.u8(reward.type);
        // Types 6 and 7 carry a u16 id and a u16 amount, so an amount of 65537 would go out as 1.
        // Other types carry a u32 amount and no id.
        if (reward.type == 6 || reward.type == 7)
            body.u16(reward.id).u16(static_cast<uint16_t>(reward.amount));
        else
            body.u32(reward.amount);
    }
    return body.frame(SampleTasks::kClaimReply);
}

SampleTask TasksFixture::task(uint32_t id, uint8_t status, uint32_t param, std::string icon)
{
    SampleTask t;
    t.id = id;
    t.name = "任务" + std::to_string(id);
    t.desc = "说明";
    t.status = status;
    t.triggerNum = 1;
    t.triggerAll = 3;
    t.functionType = 103;
    t.param = param;
    t.icon = std::move(icon);
    return t;
}

std::vector<uint32_t> TasksFixture::ids(const std::vector<ZRN_TaskData*>& tasks)
{
    std::vector<uint32_t> out;
    for (const ZRN_TaskData* t : tasks)
        out.push_back(t->getTaskID());
    return out;
}
