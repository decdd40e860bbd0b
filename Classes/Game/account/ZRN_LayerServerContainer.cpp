/*
 * Lays out a range of server zones as items in two columns, filled from left to right and top to
 * bottom. Positions count from 1, while the zone list is indexed from 0.
 */
#include "account/ZRN_LayerServerContainer.h"

#include "account/ZRN_NodeServerItem.h"
#include "account/ZRN_ServerList.h"
#include "account/ZRN_ServerZoneDetail.h"

using namespace engine;

// Returns an autoreleased layer, so the caller must add it to a parent or retain it.
ZRN_LayerServerContainer* ZRN_LayerServerContainer::create(int first, int last)
{
    auto* layer = new ZRN_LayerServerContainer();
    if (!layer->init())
    {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    layer->resetRange(first, last);
    return layer;
}

// Always clears the old items first; an invalid range then leaves the layer empty with its former
// size.
void ZRN_LayerServerContainer::resetRange(int first, int last)
{
    removeAllChildren();
    if (first <= 0 || last < first)
        return;
    const Size button = ZRN_NodeServerItem::getWndSize();
    // Rounds up to whole rows: positions 1 to 5 give (5 - 1 + 2) / 2 = 3, the last row being half
    // full.
    const int rows = (last - first + 2) / 2;
    setContentSize(Size(button.width * 2, button.height * static_cast<float>(rows)));
    ZRN_ServerList* list = ZRN_ServerList::getInstance();
    // Stops at the end of the list, though the size still covers the full range asked for.
    for (int position = first; position <= last && position <= list->getServerZoneCount(); ++position)
    {
        const ZRN_ServerZoneDetail* zone = list->getServerZoneDetailByIndex(position - 1);
        ZRN_NodeServerItem* item = ZRN_NodeServerItem::create(zone->getServerID(), zone->getServerName(),
                                                              zone->getStatus());
        if (!item)
            continue;
        // With y growing upwards, rows are counted down from the top edge: index 3 lands in the
        // right column, two button heights below the top.
        const int index = position - first;
        item->setPosition(Vec2(button.width * static_cast<float>(index % 2),
                               getContentSize().height - button.height * static_cast<float>(index / 2 + 1)));
        addChild(item);
    }
}
