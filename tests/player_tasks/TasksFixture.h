#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GameFrame.h"
#include "HomeFixture.h"
#include "TaskMessages.h"

class ZRN_FunctionTask;
class ZRN_MsgDeliver;
class ZRN_TaskData;

// The home fixture with the real task and achievement functions registered, and the task
// messages built as the stand-in game server writes them.
class TasksFixture : public HomeFixture
{
protected:
    void SetUp() override;
    // The item table a test may load.
    void destroyExtraSingletons() override;

    // The body reaches the receiver as the dispatcher hands it.
    static void deliver(ZRN_MsgDeliver* receiver, const zrntest::GameFrame& frame);
    // 20104 with the five lists and the activity points.
    static zrntest::GameFrame taskInfo(const std::vector<zrntest::SampleTask> (&lists)[5], uint16_t points);
    // 20108 with the changed and the removed records of one list.
    static zrntest::GameFrame change(uint8_t list, const std::vector<zrntest::SampleTask>& changed,
                                     const std::vector<zrntest::SampleTask>& removed = {});
    // 20106 for a claim.
    static zrntest::GameFrame claimReply(uint8_t list, uint32_t id, uint8_t status,
                                         const std::vector<zrntest::SampleReward>& rewards);
    static zrntest::SampleTask task(uint32_t id, uint8_t status, uint32_t param = 0, std::string icon = "");
    // The ids of a list in its order.
    static std::vector<uint32_t> ids(const std::vector<ZRN_TaskData*>& tasks);

    ZRN_FunctionTask* m_pTasks = nullptr;
};
