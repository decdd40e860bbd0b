#pragma once

#include "partners/ZRN_BookData.h"

class ZRN_ItemTemplate;

// A handbook entry of a piece of equipment; its template is looked up on first use (not owned).
class ZRN_BookItemData : public ZRN_BookData
{
public:
    ZRN_BookItemData();

    // Null when the item table has no such id.
    ZRN_ItemTemplate* getTemplate();

private:
    ZRN_ItemTemplate* m_pTemplate;
    bool m_bLookedUp;
};
