/*
 * Opens the same storehouse window as the equipment controller, but on its item page, and ignores
 * the data pointer; when the window cannot be created it returns null before touching a page.
 */
#include "items/ZRN_FunctionStoreHouse.h"

#include "items/ZRN_LayerStoreHouse.h"
#include "items/ZRN_NodeStoreHouseEntrance.h"

ZRN_FunctionStoreHouse::ZRN_FunctionStoreHouse() = default;

ZRN_FunctionStoreHouse::~ZRN_FunctionStoreHouse() = default;

ZRN_Window* ZRN_FunctionStoreHouse::createMainWindow(void*)
{
    ZRN_LayerStoreHouse* window = ZRN_LayerStoreHouse::createFor(this);
    if (!window)
        return nullptr;
    window->showNodePageSwitch(ZRN_LayerStoreHouse::kPageItem);
    window->onItemPageClicked(nullptr);
    return window;
}

engine::Node* ZRN_FunctionStoreHouse::createEntrance()
{
    return ZRN_NodeStoreHouseEntrance::create(this);
}
