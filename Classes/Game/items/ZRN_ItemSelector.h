#pragma once

#include <cstdint>
#include <functional>

class ZRN_ItemData;

// The item actions a list window offers its item and debris cells. The window owns it; cells
// keep a pointer. A cell's button calls its callback only when it is set.
struct ZRN_ItemSelector
{
    using ItemAction = std::function<void(ZRN_ItemData*)>;

    ItemAction enhance;        // refine ("onEnhanceClicked")
    ItemAction levelUp;        // strengthen ("onLevelUpClicked")
    ItemAction equip;          // "onEquipUpClicked"
    ItemAction choose;         // "onChooseClicked"
    ItemAction treasureChoose; // "onTreChooseClicked"
    ItemAction use;            // "onUseClicked"
    ItemAction combine;        // debris "onComposeClicked"
    ItemAction collect;        // debris "onCollectClicked"
    std::function<void(ZRN_ItemData*, uint16_t count)> openMore; // "onOpenMoreClicked"

    // Calls the action with the item when both are there.
    static void call(const ZRN_ItemSelector* selector, ItemAction ZRN_ItemSelector::*action, ZRN_ItemData* item)
    {
        if (selector && selector->*action)
            (selector->*action)(item);
    }
};
