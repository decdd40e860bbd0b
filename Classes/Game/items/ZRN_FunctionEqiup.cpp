/*
 * Opens the storehouse window for function type 106 on one of two pages and builds the home
 * building that leads to it. The optional data pointer picks the page: a pointer to a non-zero int
 * opens the item debris list, while null or a pointer to 0 opens the equipment list.
 */
#include "items/ZRN_FunctionEqiup.h"

#include "framework/functions/ZRN_FunctionBuildingEntrance.h"
#include "items/ZRN_ItemCollection.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_LayerStoreHouse.h"

ZRN_FunctionEqiup::ZRN_FunctionEqiup() = default;

ZRN_FunctionEqiup::~ZRN_FunctionEqiup() = default;

ZRN_Window* ZRN_FunctionEqiup::createMainWindow(void* data)
{
    ZRN_LayerStoreHouse* window = ZRN_LayerStoreHouse::createFor(this);
    if (!window)
        return nullptr;
    const int* debrisPage = static_cast<const int*>(data);
    if (debrisPage && *debrisPage != 0)
    {
        window->showNodePageSwitch(ZRN_LayerStoreHouse::kPageItem);
        window->onItemDebrisClicked(nullptr);
        return window;
    }
    // The return memo is cleared before the equipment page opens, so a function and item
    // remembered earlier do not carry over; the debris branch above leaves it alone.
    if (ZRN_ItemCollection::hasInstance())
    {
        ZRN_ItemCollection::getInstance()->setfunctionID(0);
        ZRN_ItemCollection::getInstance()->setItemData(nullptr);
    }
    window->showNodePageSwitch(ZRN_LayerStoreHouse::kPageDebris);
    window->onEquipPageClicked(nullptr);
    return window;
}

engine::Node* ZRN_FunctionEqiup::createEntrance()
{
    ZRN_FunctionBuildingEntrance* entrance = ZRN_FunctionBuildingEntrance::create(this);
    if (entrance)
        entrance->setIsActive(ZRN_ItemDataCenter::hasInstance() && ZRN_ItemDataCenter::getInstance()->hasComposeEquip());
    return entrance;
}
