#ifndef ZRN_FRAMEWORK_ZRN_UNITDATASOURCE_H
#define ZRN_FRAMEWORK_ZRN_UNITDATASOURCE_H

#include "base/Size.h"
#include "scene/Node.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/TableViewDataSource.h"

#include <functional>

// What the list data sources share: the three unit callbacks, the reverse flag and the unit
// size of every row. `Item` is how a record reaches the callbacks (a pointer or a reference),
// `UpdateResult` what the update callback answers.
template <class Item, class UpdateResult>
class ZRN_UnitDataSource : public engine::TableViewDataSource
{
public:
    using SelectProc = std::function<void(engine::Node* unit)>;
    using CreateProc = std::function<engine::Node*(Item item, int index)>;
    using UpdateProc = std::function<UpdateResult(engine::Node* unit, Item item, int index)>;

    ~ZRN_UnitDataSource() override = default;

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return m_unitSize; }

    // The create callback's unit, or an empty node without one.
    virtual engine::Node* createUnitByData(Item item, int index)
    {
        return m_createProc ? m_createProc(item, index) : engine::Node::create();
    }
    // Windows call it for the unit the player chose.
    virtual void processSelectUnit(engine::Node* unit)
    {
        if (m_selectProc)
            m_selectProc(unit);
    }
    virtual bool getReverse() { return m_bReverse; }
    virtual void setReverse(bool reverse) { m_bReverse = reverse; }
    virtual engine::Size getUnitSize() { return m_unitSize; }
    virtual void setUnitSize(const engine::Size& size) { m_unitSize = size; }

    void setUnitProc(const SelectProc& select, const CreateProc& create, const UpdateProc& update)
    {
        m_selectProc = select;
        m_createProc = create;
        m_updateProc = update;
    }

    SelectProc m_selectProc;
    CreateProc m_createProc;
    UpdateProc m_updateProc;
    bool m_bReverse = false;
    engine::Size m_unitSize;

protected:
    // The record shown in a row: the last first when reversed.
    ssize_t recordIndex(ssize_t row, ssize_t count) const { return m_bReverse ? count - row - 1 : row; }
    // A new cell when the table has none set aside.
    static engine::TableViewCell* newCell() { return engine::TableViewCell::create(); }
};

#endif
