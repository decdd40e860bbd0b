#pragma once

#include <cstdint>

#include "activities/ZRN_MerryNodeBase.h"

class ZRN_TaskData;

// A row of a carnival day's main or daily tasks: name, rewards, progress and, by status, the
// claim button (3), the go button to the task's function (1, 2) or the done mark (4).
class ZRN_MerryTaskNode : public ZRN_MerryNodeBase
{
public:
    static constexpr int kAdventureFunction = 103;

    static ZRN_MerryTaskNode* create();
    static engine::Size getNodeSize();

    void onResetWnd() override;
    void onClickCollect(engine::Ref* sender, engine::ControlEvent event) override;
    void onGotoClick(engine::Ref* sender, engine::ControlEvent event) override;

    void setCurDay(uint8_t day) { m_nDay = day; }
    // 1 main tasks, 2 daily tasks.
    void setType(uint8_t page) { m_nType = page; }
    // Keeps the task and redraws.
    void setTaskData(ZRN_TaskData* task);

    ZRN_TaskData* getTaskData() const { return m_pTask.get(); }

protected:
    ZRN_MerryTaskNode() = default;

private:
    uint8_t m_nDay = 0;
    uint8_t m_nType = 0;
    engine::RefPtr<ZRN_TaskData> m_pTask;
};
