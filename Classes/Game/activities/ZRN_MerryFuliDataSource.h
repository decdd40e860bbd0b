#pragma once

#include <cstdint>

#include "base/RefVector.h"
#include "ui/TableViewDataSource.h"

class ZRN_MerryActivityDraw;
class ZRN_TaskData;

// The carnival list's rows for one day and page: page 1 one welfare row per draw of every
// group in order, page 2 the main tasks, page 3 the daily tasks. It holds the lists it shows,
// so a new 20402 replacing the day records never leaves a row on a freed record; refresh
// takes them again from the controller.
class ZRN_MerryFuliDataSource : public engine::TableViewDataSource
{
public:
    static constexpr int kWelfareRowTag = 1111;
    static constexpr int kTaskRowTag = 2233;

    ZRN_MerryFuliDataSource();
    ~ZRN_MerryFuliDataSource() override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // Takes the day's groups and tasks from the controller; without the day's record the
    // lists stay as they were.
    virtual void refresh();
    virtual uint8_t getCurDay() const { return m_nDay; }
    virtual void setCurDay(uint8_t day) { m_nDay = day; }
    virtual uint8_t getCurPage() const { return m_nPage; }
    virtual void setCurPage(uint8_t page) { m_nPage = page; }

    const engine::Size& getCellSize() const { return m_cellSize; }

private:
    engine::Size m_cellSize;
    uint8_t m_nDay = 0;
    uint8_t m_nPage = 0;
    engine::RefVector<ZRN_MerryActivityDraw> m_groups;
    engine::RefVector<ZRN_TaskData> m_mainTasks;
    engine::RefVector<ZRN_TaskData> m_dailyTasks;
};
