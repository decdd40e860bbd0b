/*
 * Passes clicks and tab removals on to two stored functions, either of which may be empty.
 */
#include "activities/ZRN_ActivityCallBackProcess.h"

ZRN_ActivityCallBackProcess* ZRN_ActivityCallBackProcess::create(const DrawClicked& drawClicked,
                                                                 const RemoveProc& remove)
{
    auto* process = new ZRN_ActivityCallBackProcess();
    process->m_drawClicked = drawClicked;
    process->m_removeActivity = remove;
    process->autorelease();
    return process;
}

void ZRN_ActivityCallBackProcess::ActivityDrawClicked(ZRN_ActivityDraw* draw) const
{
    if (m_drawClicked && draw)
        m_drawClicked(draw);
}

void ZRN_ActivityCallBackProcess::RemoveActivity(ZRN_AcitivityData* activity) const
{
    // Unlike a null row above, a null activity is passed on, so the receiver must expect it.
    if (m_removeActivity)
        m_removeActivity(activity);
}

// Also releases whatever the two functions had captured.
void ZRN_ActivityCallBackProcess::clear()
{
    m_drawClicked = nullptr;
    m_removeActivity = nullptr;
}
