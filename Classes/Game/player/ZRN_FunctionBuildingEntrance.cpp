/*
 * Initialises the building through ZRN_Window, passing over its direct base, and uses the content
 * size as touch area.
 */
#include "player/ZRN_FunctionBuildingEntrance.h"

ZRN_FunctionBuildingEntrance::ZRN_FunctionBuildingEntrance() = default;

ZRN_FunctionBuildingEntrance::~ZRN_FunctionBuildingEntrance() = default;

bool ZRN_FunctionBuildingEntrance::init()
{
    return ZRN_Window::init();
}

void ZRN_FunctionBuildingEntrance::setTouchContentSize(const engine::Size& size)
{
    setContentSize(size);
}
