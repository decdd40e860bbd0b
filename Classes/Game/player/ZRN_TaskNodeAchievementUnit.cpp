/*
 * Shows one achievement record as a list row and passes its clicks on. setTaskData keeps the
 * record and calls onResetWnd, which chooses the visible parts by status and then writes the texts
 * and icon. A claim click goes to the callback set by the owner, while a go click enters the
 * task's function by itself. getNodeSize measures the row from its layout, so the list can size
 * its cells before it has rows.
 */
#include "player/ZRN_TaskNodeAchievementUnit.h"

#include "actions/CallFunc.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/NSGameHelper.h"
#include "player/ZRN_TaskData.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

namespace
{
// A negative width means not measured yet; the size is shared by all rows.
engine::Size s_nodeSize(-1, -1);

void show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}
}

ZRN_TaskNodeAchievementUnit::ZRN_TaskNodeAchievementUnit()
{
    m_szResPath = kLayout;
}

ZRN_TaskNodeAchievementUnit::~ZRN_TaskNodeAchievementUnit() = default;

ZRN_TaskNodeAchievementUnit* ZRN_TaskNodeAchievementUnit::create()
{
    return initialised(new ZRN_TaskNodeAchievementUnit());
}

engine::Size ZRN_TaskNodeAchievementUnit::getNodeSize()
{
    if (s_nodeSize.width < 0)
    {
        // A throwaway row is built just to read its size node, and the RefPtr releases it at the
        // end of the block. If that fails, the size stays at -1 and the next call tries again.
        engine::RefPtr<ZRN_TaskNodeAchievementUnit> cell = create();
        if (cell && cell->m_pNodeSize)
            s_nodeSize = cell->m_pNodeSize->getContentSize();
    }
    return s_nodeSize;
}

bool ZRN_TaskNodeAchievementUnit::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeReceive);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelProgress);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelReward);
    ZRN_ASSIGN_MEMBER(name, node, m_pBtnReward);
    ZRN_ASSIGN_MEMBER(name, node, m_pBtnGoto);
    ZRN_ASSIGN_MEMBER(name, node, m_pTaskIcon);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeComplate);
    return false;
}

engine::ControlHandler ZRN_TaskNodeAchievementUnit::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_TaskNodeAchievementUnit, onRewardClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_TaskNodeAchievementUnit, onGotoClicked);
    return nullptr;
}

bool ZRN_TaskNodeAchievementUnit::setTaskData(ZRN_TaskData* task)
{
    // Null is stored too: the row keeps its last look, but its buttons no longer do anything.
    m_pTask = task;
    if (!task)
        return false;
    onResetWnd();
    return true;
}

std::string ZRN_TaskNodeAchievementUnit::getRewardString() const
{
    // The templates' texts of the rewards but the activity points (template id 0), joined.
    std::string text;
    // The texts are joined with nothing between them, in the order they are visited; no record
    // gives an empty string.
    if (m_pTask)
        m_pTask->forEachReward([&text](ZRN_RewardData* reward) {
            if (reward->getValue() != 0)
                text += reward->getText();
        });
    return text;
}

void ZRN_TaskNodeAchievementUnit::onResetWnd()
{
    if (!m_pTask)
        return;
    // Rows are reused, so the done mark left by an earlier claimed task must be cleared before the
    // switch; only the claimed case shows it again.
    show(m_pNodeComplate.get(), false);
    switch (m_pTask->getStatus())
    {
    // This case and the next set both buttons, because a reused row still has the flags of its
    // last task.
    case ZRN_TaskData::kInProgress:
        show(m_pNodeReceive.get(), true);
        show(m_pBtnReward.get(), false);
        show(m_pBtnGoto.get(), true);
        show(m_pLabelProgress.get(), true);
        break;
    case ZRN_TaskData::kClaimable:
        show(m_pBtnReward.get(), true);
        show(m_pNodeReceive.get(), true);
        show(m_pBtnGoto.get(), false);
        show(m_pLabelProgress.get(), true);
        break;
    case ZRN_TaskData::kClaimed:
        show(m_pLabelProgress.get(), false);
        show(m_pNodeReceive.get(), false);
        show(m_pNodeComplate.get(), true);
        break;
    // With any other status the progress, the m_pNodeReceive node and the done mark are all
    // hidden.
    default:
        show(m_pLabelProgress.get(), false);
        show(m_pNodeReceive.get(), false);
        break;
    }
    // The name is set as it stands: no fixed-size buffer in between.
    if (m_pLabelName)
        m_pLabelName->setString(m_pTask->getTaskName());
    // Written in every status, even while hidden: 3 of 10 reads "3/10".
    if (m_pLabelProgress)
        m_pLabelProgress->setString(formatString("%u/%u", m_pTask->getTriggerNum(), m_pTask->getTriggerAll()));
    if (m_pLabelReward)
        m_pLabelReward->setString(getRewardString());
    NSGameHelper::setSpriteFrameWithPvrFile(m_pTaskIcon.get(), m_pTask->getTaskIcon().c_str());
}

void ZRN_TaskNodeAchievementUnit::onRewardClicked(engine::Ref*, engine::ControlEvent)
{
    // Without a callback the click does nothing.
    if (m_pTask && m_claimCallback)
        m_claimCallback(m_pTask->getTaskID());
}

void ZRN_TaskNodeAchievementUnit::onGotoClicked(engine::Ref*, engine::ControlEvent)
{
    if (!m_pTask)
        return;
    // An action of this row: it is dropped with the row if the row goes first.
    const int type = static_cast<int>(m_pTask->getFunctionType());
    // Entering a function replaces the window that holds this row, so it is put off until the
    // button's handler has returned. The lambda copies the type and so needs neither the row nor
    // its record.
    runAction(engine::CallFunc::create(
        [type] { ZRN_FunctionManager::getInstance()->enterFunction(type, nullptr, nullptr, nullptr, true); }));
}
