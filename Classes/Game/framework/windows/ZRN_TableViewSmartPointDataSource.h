#ifndef ZRN_FRAMEWORK_ZRN_TABLEVIEWSMARTPOINTDATASOURCE_H
#define ZRN_FRAMEWORK_ZRN_TABLEVIEWSMARTPOINTDATASOURCE_H

#include "framework/windows/ZRN_UnitDataSource.h"

#include "base/RefVector.h"

#include <list>
#include <vector>

// Rows of a vertical table over its own copy of items held by value (numbers, record
// pointers, shared pointers). Each cell's unit carries the unit tag (2016 unless the creator
// sets another before the list is first shown); a recycled cell with such a unit is refreshed
// by the update callback, or emptied and rebuilt without one. With the reverse flag the first
// row shows the last item. Main thread only.
template <class T>
class ZRN_TableViewSmartPointDataSource : public ZRN_UnitDataSource<T&, void>
{
public:
    static constexpr int kDefaultUnitTag = 2016;

    ZRN_TableViewSmartPointDataSource() = default;
    // Copies the vector's records.
    template <class U>
    explicit ZRN_TableViewSmartPointDataSource(const engine::RefVector<U>& data)
    {
        for (U* record : data)
            m_vData.push_back(record);
    }
    // Copies the numbers; the second argument is not used.
    ZRN_TableViewSmartPointDataSource(const std::list<int>& data, int)
        : m_vData(data.begin(), data.end())
    {
    }
    ~ZRN_TableViewSmartPointDataSource() override = default;

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override
    {
        const ssize_t count = numberOfCellsInTableView(table);
        index = this->recordIndex(index, count);
        if (index < 0 || index >= count)
            return this->newCell();
        T& item = m_vData[static_cast<std::size_t>(index)];
        engine::TableViewCell* cell = table->dequeueCell();
        if (cell)
        {
            if (engine::Node* unit = cell->getChildByTag(m_nUnitTag))
            {
                if (this->m_updateProc)
                {
                    resetUnitByData(unit, item, static_cast<int>(index));
                    return cell;
                }
                cell->removeAllChildren();
            }
        }
        else
            cell = this->newCell();
        if (engine::Node* unit = this->createUnitByData(item, static_cast<int>(index)))
        {
            cell->addChild(unit);
            unit->setTag(m_nUnitTag);
        }
        return cell;
    }

    ssize_t numberOfCellsInTableView(engine::TableView*) override { return static_cast<ssize_t>(m_vData.size()); }

    virtual void pushData(T& item) { m_vData.push_back(item); }
    virtual void setGroupData(const std::list<T>& data) { m_vData.assign(data.begin(), data.end()); }
    virtual void setSelectData(T& item) { m_selectData = item; }
    virtual T& getSelectData() { return m_selectData; }
    virtual void resetUnitByData(engine::Node* unit, T& item, int index)
    {
        if (this->m_updateProc)
            this->m_updateProc(unit, item, index);
    }

    int m_nUnitTag = kDefaultUnitTag;
    T m_selectData{};

private:
    std::vector<T> m_vData;
};

#endif
