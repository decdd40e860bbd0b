#pragma once

#include "base/RefPtr.h"
#include "base/Types.h"
#include "framework/functions/ZRN_FunctionWindow.h"

namespace engine
{
class Node;
class TableView;
class TableViewCell;
class TableViewDataSource;
} // namespace engine
class ZRN_PerfectRaceInterface;

// What the tournament's windows share: they bind only the tournament's controller, and their
// tables fill the window's container (grown for tall screens) with one row per cell, centred.
class ZRN_RaceWindow : public ZRN_FunctionWindow
{
public:
    ~ZRN_RaceWindow() override;

    // Accepts only the tournament's controller; whether one was given.
    bool setFunctionInterface(ZRN_Function* function) override;
    ZRN_PerfectRaceInterface* getRace() const { return m_pRace; }
    // The bound controller while the function manager still holds it (a window may outlive a
    // logout), else null.
    ZRN_PerfectRaceInterface* registeredRace() const;

    // The rows of a measured row class: the size of its `cellSize` node, taken from a row built
    // once on first use and kept; (-1, -1) until it could be measured.
    template <class Row>
    static engine::Size measuredSize()
    {
        static engine::Size size(-1, -1);
        if (size.width < 0)
        {
            engine::RefPtr<Row> row(Row::create(nullptr));
            if (row && row->getCellSizeNode())
                size = row->getCellSizeNode()->getContentSize();
        }
        return size;
    }

protected:
    ZRN_RaceWindow();

    // Grows the container for tall screens and fills it with a vertical table; the growth.
    float makeTable(engine::Node* container, engine::TableViewDataSource* source);
    // A match row for a record, a title row for a round name (a RefString), else null.
    static engine::Node* matchOrTitleRow(engine::Ref* element);
    // A cell (reused when the table has one waiting) holding the row centred in the container.
    engine::TableViewCell* cellWith(engine::Node* row, const engine::Size& rowSize) const;

    ZRN_PerfectRaceInterface* m_pRace = nullptr;
    engine::RefPtr<engine::TableView> m_pTableView;
    engine::RefPtr<engine::Node> m_pTableContainer;
};
