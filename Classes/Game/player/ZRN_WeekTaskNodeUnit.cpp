/*
 * Builds a weekly task row from its own layout and picks the action of its button by the status of
 * the task.
 */
#include "player/ZRN_WeekTaskNodeUnit.h"

#include "player/ZRN_TaskData.h"

namespace
{
engine::Size s_nodeSize(-1, -1);
}

ZRN_WeekTaskNodeUnit::ZRN_WeekTaskNodeUnit()
{
    m_szResPath = kLayout;
}

ZRN_WeekTaskNodeUnit* ZRN_WeekTaskNodeUnit::create()
{
    return initialised(new ZRN_WeekTaskNodeUnit());
}

engine::Size ZRN_WeekTaskNodeUnit::getNodeSize()
{
    return measure<ZRN_WeekTaskNodeUnit>(s_nodeSize);
}

void ZRN_WeekTaskNodeUnit::onSkipClicked()
{
    // A row without a task ignores the click, and so does a task in another status.
    if (!m_pTask)
        return;
    if (m_pTask->getStatus() == ZRN_TaskData::kClaimable)
        claim();
    else if (m_pTask->getStatus() == ZRN_TaskData::kInProgress)
        go();
}
