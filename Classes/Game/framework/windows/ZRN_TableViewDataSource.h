#ifndef ZRN_FRAMEWORK_ZRN_TABLEVIEWDATASOURCE_H
#define ZRN_FRAMEWORK_ZRN_TABLEVIEWDATASOURCE_H

#include "framework/windows/ZRN_UnitDataSource.h"

#include "base/RefVector.h"

// Rows of a vertical table over the creator's vector of records, which is referred to, not
// copied: records the creator appends show after the next reload. Each cell holds one unit
// (tag: the item tag, 2016 unless set) made by the create callback; a recycled cell's unit is
// refreshed by the update callback when there is one, else rebuilt. With the reverse flag the
// first row shows the last record. Must not outlive the vector. Main thread only.
template <class T>
class ZRN_TableViewDataSource : public ZRN_UnitDataSource<T*, void>
{
public:
    static constexpr int kDefaultItemTag = 2016;

    explicit ZRN_TableViewDataSource(engine::RefVector<T>& data)
        : m_vData(data)
    {
    }
    ~ZRN_TableViewDataSource() override = default;

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override
    {
        const ssize_t count = numberOfCellsInTableView(table);
        index = this->recordIndex(index, count);
        T* item = (index >= 0 && index < count) ? m_vData.at(static_cast<std::size_t>(index)) : nullptr;
        engine::TableViewCell* cell = table->dequeueCell();
        if (cell)
        {
            engine::Node* unit = cell->getChildByTag(m_nItemTag);
            if (unit && this->m_updateProc)
            {
                this->m_updateProc(unit, item, static_cast<int>(index));
                return cell;
            }
            cell->removeAllChildren();
        }
        else
            cell = this->newCell();
        if (engine::Node* unit = this->createUnitByData(item, static_cast<int>(index)))
        {
            unit->setTag(m_nItemTag);
            cell->addChild(unit);
        }
        return cell;
    }

    ssize_t numberOfCellsInTableView(engine::TableView*) override { return static_cast<ssize_t>(m_vData.size()); }

    virtual void setSelectData(T* item) { m_pSelectData = item; }
    virtual T* getSelectData() { return m_pSelectData; }
    virtual int getItemTag() { return m_nItemTag; }
    virtual void setItemTag(int tag) { m_nItemTag = tag; }

    int m_nItemTag = kDefaultItemTag;
    T* m_pSelectData = nullptr;

private:
    engine::RefVector<T>& m_vData;
};

// The records of a ZRN_OwnedTableViewDataSource, a base so that they exist before the source
// that refers to them.
template <class T>
class ZRN_OwnedRecords
{
protected:
    engine::RefVector<T> m_vRecords;
};

// A table source over records of its own. A pop-up that shares it keeps what it shows alive,
// whatever becomes of the window that filled it.
template <class T>
class ZRN_OwnedTableViewDataSource : private ZRN_OwnedRecords<T>, public ZRN_TableViewDataSource<T>
{
public:
    ZRN_OwnedTableViewDataSource() : ZRN_TableViewDataSource<T>(this->m_vRecords) {}
    engine::RefVector<T>& records() { return this->m_vRecords; }
};

#endif
