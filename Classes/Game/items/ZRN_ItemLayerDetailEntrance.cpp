#include "items/ZRN_ItemLayerDetailEntrance.h"

#include "framework/windows/ZRN_PushDetailWindow.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemLayerContainer.h"
#include "items/ZRN_ItemTemplate.h"

ZRN_Window* ZRN_ItemLayerDetailEntrance::createByItemData(ZRN_ItemData* item)
{
    const ZRN_ItemTemplate* kind = item ? item->getItemTemplate() : nullptr;
    if (!item || (kind && kind->getIsEquip()))
        return nullptr;
    ZRN_ItemLayerContainer* window = ZRN_ItemLayerContainer::create();
    if (window)
        window->setItemData(item);
    return window;
}

ZRN_Window* ZRN_ItemLayerDetailEntrance::craeteByItemTemplate(ZRN_ItemTemplate* itemTemplate, uint16_t level,
                                                              uint16_t rank)
{
    if (!itemTemplate || itemTemplate->getIsEquip())
        return nullptr;
    ZRN_ItemLayerContainer* window = ZRN_ItemLayerContainer::create();
    if (window)
        window->setItemTemplate(itemTemplate, level, rank);
    return window;
}

bool ZRN_ItemLayerDetailEntrance::showDetailWindow(ZRN_Window* window)
{
    return pushDetailWindow(window);
}
