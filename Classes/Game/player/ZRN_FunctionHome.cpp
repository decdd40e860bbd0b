/*
 * Creates the home window and its button anew on each call and keeps no pointer to them; a click
 * enters with a null sender and no data.
 */
#include "player/ZRN_FunctionHome.h"

#include "player/ZRN_HomeNodeEntry.h"
#include "player/ZRN_LayerHome.h"

ZRN_FunctionHome::ZRN_FunctionHome() = default;

ZRN_FunctionHome::~ZRN_FunctionHome() = default;

ZRN_Window* ZRN_FunctionHome::createMainWindow(void*)
{
    return ZRN_LayerHome::create(this);
}

engine::Node* ZRN_FunctionHome::createEntrance()
{
    return ZRN_HomeNodeEntry::create(this);
}

void ZRN_FunctionHome::onEntranceClicked(engine::Ref*)
{
    enter(nullptr, nullptr, nullptr, true);
}
