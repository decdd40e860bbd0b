#pragma once

#include "items/ZRN_EquipDataSource.h"

// The equipment picker's rows: the array it is given (retained).
class ZRN_ItemDataSource : public ZRN_EquipDataSource
{
public:
    // Null empties the list.
    void setItems(engine::RefArray* items) { m_pItems = items; }
};
