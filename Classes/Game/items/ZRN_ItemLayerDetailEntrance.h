#pragma once

#include <cstdint>

class ZRN_ItemData;
class ZRN_ItemTemplate;
class ZRN_Window;

// The one entrance to an item's detail window: it picks the window for the item and shows
// it. Every factory gives a new window that is not shown yet, or null.
class ZRN_ItemLayerDetailEntrance
{
public:
    // An owned item that is not equipment: ZRN_ItemLayerContainer on the item. Null for a
    // null item and for equipment, which has no window here.
    static ZRN_Window* createByItemData(ZRN_ItemData* item);
    // An item kind that is not equipment: ZRN_ItemLayerContainer on the template with the
    // icon's level and rank. Null for a null template and for equipment.
    static ZRN_Window* craeteByItemTemplate(ZRN_ItemTemplate* itemTemplate, uint16_t level, uint16_t rank);

    // Shows a detail window above what the player looks at: on the main scene's detail layer
    // while the main scene runs, else as a plain child of the running scene (a battle).
    // False, showing nothing, for a null window or without a running scene.
    static bool showDetailWindow(ZRN_Window* window);
};
