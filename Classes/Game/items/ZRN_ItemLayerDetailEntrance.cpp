/*
 * Picks between the equipment window and the plain container window by the template's equipment
 * flag. Each factory fills the window before returning it, and a failed create() comes back as
 * null. Showing is a separate step: the caller hands the result to showDetailWindow.
 */
#include "items/ZRN_ItemLayerDetailEntrance.h"

#include "framework/windows/ZRN_PushDetailWindow.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemLayerContainer.h"
#include "items/ZRN_ItemLayerDetailMain.h"
#include "items/ZRN_ItemTemplate.h"
#include "partners/ZRN_TeamPartner.h"

#include <vector>

ZRN_Window* ZRN_ItemLayerDetailEntrance::createByItemData(ZRN_ItemData* item)
{
    if (!item)
        return nullptr;
    const ZRN_ItemTemplate* kind = item->getItemTemplate();
    // An item without a template counts as non-equipment and gets the container window.
    if (kind && kind->getIsEquip())
    {
        ZRN_ItemLayerDetailMain* detail = ZRN_ItemLayerDetailMain::create();
        if (detail)
        {
            detail->setItemData(item);
            // setItemData leaves the slot index at -1, so exchange and unload have no position to
            // act on and their buttons are hidden.
            detail->setExchangeVisible(false);
        }
        return detail;
    }
    ZRN_ItemLayerContainer* window = ZRN_ItemLayerContainer::create();
    if (window)
        window->setItemData(item);
    return window;
}

ZRN_Window* ZRN_ItemLayerDetailEntrance::craeteByItemTemplate(ZRN_ItemTemplate* itemTemplate, uint16_t level,
                                                              uint16_t rank)
{
    if (!itemTemplate)
        return nullptr;
    if (itemTemplate->getIsEquip())
    {
        ZRN_ItemLayerDetailMain* detail = ZRN_ItemLayerDetailMain::create();
        if (detail)
        {
            detail->setItemTemplate(itemTemplate, 1, 0);
            detail->setExchangeVisible(false);
        }
        return detail;
    }
    ZRN_ItemLayerContainer* window = ZRN_ItemLayerContainer::create();
    if (window)
        window->setItemTemplate(itemTemplate, level, rank);
    return window;
}

ZRN_Window* ZRN_ItemLayerDetailEntrance::createEquipChangePanel(ZRN_TeamPartner* member, int position)
{
    // The range is tested before the cast to uint8_t, which would turn 257 into 1.
    if (!member || position < 1 || position > ZRN_ItemLayerDetailMain::kPositions ||
        !member->getEquipDataByPos(static_cast<uint8_t>(position)))
        return nullptr;
    // Empty positions stay in the list as null: setItemVector demands six entries, and position 3
    // must be found at index 2.
    std::vector<ZRN_ItemData*> pieces;
    for (uint8_t slot = 1; slot <= ZRN_ItemLayerDetailMain::kPositions; ++slot)
        pieces.push_back(member->getEquipDataByPos(slot));
    ZRN_ItemLayerDetailMain* detail = ZRN_ItemLayerDetailMain::create();
    if (detail)
    {
        detail->setItemVector(pieces, position - 1);
        detail->setExchangeVisible(true);
    }
    return detail;
}

bool ZRN_ItemLayerDetailEntrance::showDetailWindow(ZRN_Window* window)
{
    return pushDetailWindow(window);
}
