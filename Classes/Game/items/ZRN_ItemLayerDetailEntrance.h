#pragma once

#include <cstdint>

class ZRN_ItemData;
class ZRN_ItemTemplate;
class ZRN_TeamPartner;
class ZRN_Window;

// The one entrance to an item's detail window: it picks the window for the item and shows
// it. Every factory gives a new window that is not shown yet, or null.
class ZRN_ItemLayerDetailEntrance
{
public:
    // An owned item: the equipment detail window on the piece (no exchange or unload), or
    // ZRN_ItemLayerContainer on any other item. Null for a null item.
    static ZRN_Window* createByItemData(ZRN_ItemData* item);
    // An item kind: the equipment detail window on the template as level 1, rank 0 (no
    // exchange or unload), or ZRN_ItemLayerContainer with the icon's level and rank. Null for a
    // null template.
    static ZRN_Window* craeteByItemTemplate(ZRN_ItemTemplate* itemTemplate, uint16_t level, uint16_t rank);
    // A team member's worn piece at position 1..6: the equipment detail window paging through
    // the member's six positions, with exchange and unload. Null for a null member, a position
    // outside 1..6 or nothing worn there.
    static ZRN_Window* createEquipChangePanel(ZRN_TeamPartner* member, int position);

    // Shows a detail window above what the player looks at: on the main scene's detail layer
    // while the main scene runs, else as a plain child of the running scene (a battle).
    // False, showing nothing, for a null window or without a running scene.
    static bool showDetailWindow(ZRN_Window* window);
};
