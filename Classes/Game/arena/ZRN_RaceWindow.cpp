/*
 * Shared base for the tournament windows: it holds the race controller and builds the table and
 * its cells. makeTable has to run before cellWith, which recycles cells from that table and
 * centres rows by its container. matchOrTitleRow picks the row for a list element, and a null row
 * from it is accepted by cellWith.
 */
#include "arena/ZRN_RaceWindow.h"

#include "arena/ZRN_NodeGroupRecordLive.h"
#include "arena/ZRN_NodePerfectRaceRround.h"
#include "arena/ZRN_PerfectRaceInterface.h"
#include "arena/ZRN_RaceRecord.h"
#include "base/RefString.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/NSGameHelper.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

ZRN_RaceWindow::ZRN_RaceWindow() = default;

ZRN_RaceWindow::~ZRN_RaceWindow() = default;

bool ZRN_RaceWindow::setFunctionInterface(ZRN_Function* function)
{
    // Another kind of function is refused before the member or the base class changes.
    auto* race = dynamic_cast<ZRN_PerfectRaceInterface*>(function);
    if (!race)
        return false;
    m_pRace = race;
    return ZRN_FunctionWindow::setFunctionInterface(function);
}

ZRN_PerfectRaceInterface* ZRN_RaceWindow::registeredRace() const
{
    if (!m_pRace || !ZRN_FunctionManager::isAlive())
        return nullptr;
    // The stored pointer is compared, not followed, so the result is null once another controller,
    // or none, is registered.
    return ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_PerfectRaceInterface::kFunctionType) == m_pRace
               ? m_pRace
               : nullptr;
}

float ZRN_RaceWindow::makeTable(engine::Node* container, engine::TableViewDataSource* source)
{
    if (!container)
        return 0.f;
    // Taken before the adjustment, so that the return value is the height gained: 600 grown to 760
    // returns 160. The table is created afterwards and gets the adjusted size.
    const float before = container->getContentSize().height;
    NSGameHelper::adjustScrollNode(container, 1);
    m_pTableContainer = container;
    m_pTableView = engine::TableView::create(source, container->getContentSize());
    if (m_pTableView)
    {
        m_pTableView->setDirection(engine::ScrollView::Direction::Vertical);
        container->addChild(m_pTableView.get());
    }
    return container->getContentSize().height - before;
}

engine::TableViewCell* ZRN_RaceWindow::cellWith(engine::Node* row, const engine::Size& rowSize) const
{
    engine::TableViewCell* cell = m_pTableView ? m_pTableView->dequeueCell() : nullptr;
    // A recycled cell still holds its former row, which would otherwise show together with the new
    // one.
    if (cell)
        cell->removeAllChildren();
    else
        cell = engine::TableViewCell::create();
    if (row)
    {
        // In a container 640 wide, a row 100 high goes to (320, 50).
        const float width = m_pTableContainer ? m_pTableContainer->getContentSize().width : rowSize.width;
        row->setPosition(engine::Vec2(width / 2, rowSize.height / 2));
        cell->addChild(row);
    }
    return cell;
}

engine::Node* ZRN_RaceWindow::matchOrTitleRow(engine::Ref* element)
{
    // Also matches classes derived from ZRN_RaceRecord, such as ZRN_RaceRecordWithPos. A null
    // element fails both casts and gives a null row.
    if (auto* record = dynamic_cast<ZRN_RaceRecord*>(element))
        return ZRN_NodeGroupRecordLive::create(record);
    auto* title = dynamic_cast<engine::RefString*>(element);
    ZRN_NodePerfectRaceRround* row = title ? ZRN_NodePerfectRaceRround::create(0) : nullptr;
    if (row)
        row->forceSetShowString(title->getString());
    return row;
}
