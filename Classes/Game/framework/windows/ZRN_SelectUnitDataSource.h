#ifndef ZRN_FRAMEWORK_ZRN_SELECTUNITDATASOURCE_H
#define ZRN_FRAMEWORK_ZRN_SELECTUNITDATASOURCE_H

#include "framework/windows/ZRN_UnitDataSource.h"

#include "base/RefArray.h"
#include "base/RefVector.h"

#include <algorithm>
#include <functional>
#include <list>
#include <vector>

// Rows of a vertical table over its own copy of record pointers, with a selected record. Units
// carry tag 0. A recycled cell's unit is handed to the update callback, which tells whether it
// kept the unit; otherwise (no callback, false, or no unit in the cell) the cell is emptied and
// its unit rebuilt. With the reverse flag the first row shows the last record. Records are not
// retained. Main thread only.
template <class T>
class ZRN_SelectUnitDataSource : public ZRN_UnitDataSource<T*, bool>
{
public:

    ZRN_SelectUnitDataSource() = default;
    ~ZRN_SelectUnitDataSource() override = default;

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override
    {
        engine::TableViewCell* cell = table->dequeueCell();
        const ssize_t count = numberOfCellsInTableView(table);
        index = this->recordIndex(index, count);
        T* item = (index >= 0 && index < count) ? m_vData[static_cast<std::size_t>(index)] : nullptr;
        if (cell)
        {
            // A cell whose create callback gave no unit has nothing to update.
            engine::Node* unit = cell->getChildByTag(0);
            if (unit && this->m_updateProc && this->m_updateProc(unit, item, static_cast<int>(index)))
                return cell;
            cell->removeAllChildren();
        }
        else
            cell = this->newCell();
        if (engine::Node* unit = this->createUnitByData(item, static_cast<int>(index)))
        {
            unit->setTag(0);
            cell->addChild(unit);
        }
        return cell;
    }

    ssize_t numberOfCellsInTableView(engine::TableView*) override { return static_cast<ssize_t>(m_vData.size()); }

    // No change for a null array; else its records up to the first null one.
    virtual void setGroupDataSource(engine::RefArray* array)
    {
        if (!array)
            return;
        m_vData.clear();
        for (std::size_t i = 0; i < array->count(); ++i)
        {
            T* item = dynamic_cast<T*>(array->objectAtIndex(i));
            if (!item)
                break;
            m_vData.push_back(item);
        }
    }
    virtual void setGroupDataSource(const std::list<T*>& data) { m_vData.assign(data.begin(), data.end()); }
    virtual void setGroupDataSource(const engine::RefVector<T>& data)
    {
        m_vData.clear();
        for (T* item : data)
            m_vData.push_back(item);
    }
    virtual void setSelectData(T* item) { m_pSelectData = item; }
    virtual T* getSelectData() { return m_pSelectData; }
    virtual int getCount() { return static_cast<int>(m_vData.size()); }
    // Not stable.
    void sortWithCallBack(const std::function<bool(T*, T*)>& less) { std::sort(m_vData.begin(), m_vData.end(), less); }

    T* m_pSelectData = nullptr;

private:
    std::vector<T*> m_vData;
};

#endif
