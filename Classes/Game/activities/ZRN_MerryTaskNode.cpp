#include "activities/ZRN_MerryTaskNode.h"

#include <string>

#include "activities/ZRN_FunctionMerryOpenService.h"
#include "adventure/ZRN_AbsolvedEntry.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "items/ZRN_ItemNodeCollect.h"
#include "framework/tables/ZRN_RewardData.h"
#include "player/ZRN_TaskData.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

ZRN_MerryTaskNode* ZRN_MerryTaskNode::create()
{
    return initialised(new ZRN_MerryTaskNode());
}

engine::Size ZRN_MerryTaskNode::getNodeSize()
{
    return measure<ZRN_MerryTaskNode>();
}

void ZRN_MerryTaskNode::setTaskData(ZRN_TaskData* task)
{
    m_pTask = task;
    // Named by its task, by which a replayed walk finds the row wherever the list puts it.
    setName(task ? "carnival_task_" + std::to_string(task->getTaskID()) : std::string());
    onResetWnd();
}

void ZRN_MerryTaskNode::onResetWnd()
{
    if (!m_pTask)
        return;
    if (m_pMutilCollect)
        m_pMutilCollect->setString(m_pTask->getTaskName());
    int position = 0;
    m_pTask->forEachReward([&](ZRN_RewardData* reward) {
        if (position < kSlotCount && reward->getCount() != 0)
            addItem(reward, slotAt(position));
        ++position;
    });
    showProgress(m_pTask->getTriggerNum(), m_pTask->getTriggerAll());
    const uint8_t status = m_pTask->getStatus();
    if (m_pCollectBt)
        m_pCollectBt->setVisible(status == ZRN_TaskData::kClaimable);
    if (m_pGotoBtn)
        m_pGotoBtn->setVisible(status == 1 || status == ZRN_TaskData::kInProgress);
    if (m_pNodeComplate)
        m_pNodeComplate->setVisible(status == ZRN_TaskData::kClaimed);
}

void ZRN_MerryTaskNode::onClickCollect(engine::Ref*, engine::ControlEvent)
{
    ZRN_FunctionMerryOpenService* controller = carnival();
    if (!controller || !m_pTask)
        return;
    showLoading(15, nullptr);
    controller->sendTaskSubmit(m_nDay, m_nType, m_pTask->getTaskID());
}

void ZRN_MerryTaskNode::onGotoClick(engine::Ref*, engine::ControlEvent)
{
    if (!m_pTask)
        return;
    // The entry may close the window that holds this row: keep the task until it returns.
    const engine::RefPtr<ZRN_TaskData> task = m_pTask;
    const engine::RefPtr<ZRN_MerryTaskNode> self(this);
    const int function = static_cast<int>(task->getFunctionType());
    // The adventure opens the dungeon of the task's parameter, as the ways of obtaining do.
    ZRN_AbsolvedEntry entry = ZRN_ItemNodeCollect::campaignEntryOfDungeon(task->getParam());
    ZRN_FunctionManager::getInstance()->enterFunction(function, this,
                                                      function == kAdventureFunction ? &entry : nullptr, nullptr, true);
}
