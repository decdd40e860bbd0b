/*
 * Feeds a table view with the rows of one carnival day, either welfare draws or tasks depending on
 * the page. refresh copies the day's lists out of the controller's record, and the count and cell
 * callbacks then work from those copies alone. Changing the page just selects another list, while
 * changing the day needs a refresh afterwards to load that day's lists. Cells are recycled across
 * pages, so a row is looked up by tag and type before it is reused.
 */
#include "activities/ZRN_MerryFuliDataSource.h"

#include "activities/ZRN_FunctionMerryOpenService.h"
#include "activities/ZRN_MerryActivityDraw.h"
#include "activities/ZRN_MerryOpenServiceData.h"
#include "activities/ZRN_MerryOpenServiceNode.h"
#include "activities/ZRN_MerryTaskNode.h"
#include "activities/ZRN_RevelryActivityData.h"
#include "activities/ZRN_RevelryTaskInfo.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "player/ZRN_TaskData.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

namespace
{
// The cell's row of that kind, reused when the cell holds one, else a new one in its place.
template <class Row>
Row* rowIn(engine::TableViewCell* cell, int tag, const engine::Size& size)
{
    if (auto* row = dynamic_cast<Row*>(cell->getChildByTag(tag)))
        return row;
    // A cell last used on another page still holds the other kind of row, which has to go before
    // the new one is put in.
    cell->removeAllChildren();
    Row* row = Row::create();
    if (!row)
        return nullptr;
    row->setTag(tag);
    row->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    cell->addChild(row);
    return row;
}
} // namespace

ZRN_MerryFuliDataSource::ZRN_MerryFuliDataSource() : m_cellSize(ZRN_MerryOpenServiceNode::getNodeSize()) {}

ZRN_MerryFuliDataSource::~ZRN_MerryFuliDataSource() = default;

engine::Size ZRN_MerryFuliDataSource::tableCellSizeForIndex(engine::TableView*, ssize_t)
{
    return m_cellSize;
}

engine::Size ZRN_MerryFuliDataSource::cellSizeForTable(engine::TableView*)
{
    return m_cellSize;
}

ssize_t ZRN_MerryFuliDataSource::numberOfCellsInTableView(engine::TableView*)
{
    switch (m_nPage)
    {
    case 1:
    {
        ssize_t count = 0;
        // Draws of all groups form one flat list: groups of 2 and 3 draws give 5 rows.
        for (ZRN_MerryActivityDraw* group : m_groups)
            count += group->getCount();
        return count;
    }
    case 2:
        return static_cast<ssize_t>(m_mainTasks.size());
    case 3:
        return static_cast<ssize_t>(m_dailyTasks.size());
    default:
        return 0;
    }
}

engine::TableViewCell* ZRN_MerryFuliDataSource::tableCellAtIndex(engine::TableView* table, ssize_t index)
{
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableViewCell::create();
    if (index < 0)
        return cell;
    if (m_nPage == 1)
    {
        ssize_t before = 0;
        for (ZRN_MerryActivityDraw* group : m_groups)
        {
            // Finds the group holding the flat index. With groups of 2 and 3 draws, index 3 fails
            // 3 < 2, before becomes 2, then 3 < 5 holds and the second group's draw 3 - 2 = 1 is
            // shown. An empty group never matches.
            if (index < before + group->getCount())
            {
                if (ZRN_MerryOpenServiceNode* row = rowIn<ZRN_MerryOpenServiceNode>(cell, kWelfareRowTag, m_cellSize))
                {
                    row->setCurDay(m_nDay);
                    row->setActivityIDAndType(group->getActivityID(), group->getActivityType());
                    row->setActivityData(group->getDraws().at(static_cast<std::size_t>(index - before)));
                }
                return cell;
            }
            before += group->getCount();
        }
        return cell;
    }
    // Pages other than 1 and 2 take the daily list here; the count callback reports 0 rows for
    // pages outside 1 to 3.
    const bool main = m_nPage == 2;
    const engine::RefVector<ZRN_TaskData>& tasks = main ? m_mainTasks : m_dailyTasks;
    if (static_cast<std::size_t>(index) >= tasks.size())
        return cell;
    if (ZRN_MerryTaskNode* row = rowIn<ZRN_MerryTaskNode>(cell, kTaskRowTag, m_cellSize))
    {
        row->setCurDay(m_nDay);
        row->setType(main ? ZRN_FunctionMerryOpenService::kPageMainTask : ZRN_FunctionMerryOpenService::kPageDailyTask);
        row->setTaskData(tasks.at(static_cast<std::size_t>(index)));
    }
    return cell;
}

void ZRN_MerryFuliDataSource::refresh()
{
    ZRN_FunctionMerryOpenService* carnival = ZRN_FunctionMerryOpenService::getInstance();
    ZRN_MerryOpenServiceData* record = carnival ? carnival->getMerryOpenServiceDataByDay(m_nDay) : nullptr;
    // Checked before the first assignment, so the three lists are replaced together or not at all.
    if (!record || !record->getActivityData())
        return;
    m_groups = record->getActivityData()->getGroups();
    m_mainTasks = record->getMainTask()->getTasks();
    m_dailyTasks = record->getDailyTask()->getTasks();
}
