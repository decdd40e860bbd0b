/*
 * Arranges the children the layer already holds into a grid. adjust does the whole layout in one
 * pass, so it has to be called again after a child is added or removed.
 */
#include "framework/windows/ZRN_LayerIconUnitContainerEx.h"

#include <algorithm>

using namespace engine;

bool ZRN_LayerIconUnitContainerEx::init()
{
    if (!Layer::init())
        return false;
    setAnchorPoint(Vec2(0.f, 0.f));
    return true;
}

void ZRN_LayerIconUnitContainerEx::adjust(float width, const Size& unit)
{
    const std::size_t count = getChildrenCount();
    if (count == 0)
        return;
    std::size_t perRow = unit.width > 0.f ? static_cast<std::size_t>(width / unit.width) : 1;
    perRow = std::max<std::size_t>(perRow, 1);
    // Fewer children than fit in a row share the full width: 3 children of width 100 in a width of
    // 600 give perRow 6, columns 3 and a step of 200.
    const std::size_t columns = std::min(count, perRow);
    const std::size_t rows = count / perRow + (count % perRow ? 1 : 0);
    const float height = static_cast<float>(rows) * unit.height;
    setContentSize(Size(width, height));

    const float step = width / static_cast<float>(columns);
    std::size_t i = 0;
    for (Node* child : getChildren())
    {
        const std::size_t column = i % columns;
        const std::size_t row = i / columns;
        child->setPosition(Vec2(step / 2.f + step * static_cast<float>(column),
                                height - unit.height / 2.f - unit.height * static_cast<float>(row)));
        ++i;
    }
}
