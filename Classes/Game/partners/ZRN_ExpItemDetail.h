#pragma once

#include <cstdint>

#include "base/Ref.h"

class ZRN_ItemData;

// One owned kind of experience item and its count, as the level-up panel lists them. The
// item is not retained: the list is rebuilt from the inventory on every redraw.
class ZRN_ExpItemDetail : public engine::Ref
{
public:
    ZRN_ExpItemDetail(ZRN_ItemData* item, uint16_t count) : m_pItem(item), m_nCount(count) {}
    ~ZRN_ExpItemDetail() override = default;

    virtual ZRN_ItemData* getData() const { return m_pItem; }
    virtual void setData(ZRN_ItemData* item) { m_pItem = item; }
    virtual uint16_t getCount() const { return m_nCount; }
    virtual void setCount(uint16_t count) { m_nCount = count; }

private:
    ZRN_ItemData* m_pItem;
    uint16_t m_nCount;
};
