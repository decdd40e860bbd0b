/*
 * Answers item questions for the icons by passing each call on to the template table, the
 * inventory, the given template or item, or the detail window factory. Nothing is cached here, so
 * an answer reflects the state at the moment of the call. The getters dereference their argument
 * unchecked, so a lookup result has to be tested for null before it is handed to them.
 */
#include "items/ZRN_ItemIconSource.h"

#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemLayerDetailEntrance.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"

ZRN_ItemTemplate* ZRN_ItemIconSource::getItemTemplate(uint16_t templateId) const
{
    return ZRN_ItemTemplateData::getInstance()->getItemTemplate(templateId);
}

ZRN_ItemData* ZRN_ItemIconSource::queryItemByUid(uint64_t uid) const
{
    // The inventory centre is rebuilt for every loading, so its instance is fetched anew on each
    // call.
    return ZRN_ItemDataCenter::getInstance()->queryItemByUid(uid);
}

uint8_t ZRN_ItemIconSource::getItemStar(const ZRN_ItemTemplate* itemTemplate) const
{
    return itemTemplate->getItemStar();
}

uint8_t ZRN_ItemIconSource::getType(const ZRN_ItemTemplate* itemTemplate) const
{
    return itemTemplate->getType();
}

bool ZRN_ItemIconSource::getIsEquip(const ZRN_ItemTemplate* itemTemplate) const
{
    return itemTemplate->getIsEquip();
}

std::string ZRN_ItemIconSource::getName(const ZRN_ItemTemplate* itemTemplate) const
{
    return itemTemplate->getName();
}

std::string ZRN_ItemIconSource::getIcon(const ZRN_ItemTemplate* itemTemplate) const
{
    return itemTemplate->getIcon();
}

ZRN_ItemTemplate* ZRN_ItemIconSource::getItemTemplate(const ZRN_ItemData* item) const
{
    return item->getItemTemplate();
}

uint64_t ZRN_ItemIconSource::getUid(const ZRN_ItemData* item) const
{
    return item->getUid();
}

uint16_t ZRN_ItemIconSource::getLevel(const ZRN_ItemData* item) const
{
    return item->getLevel();
}

uint16_t ZRN_ItemIconSource::getRank(const ZRN_ItemData* item) const
{
    return item->getRank();
}

uint16_t ZRN_ItemIconSource::getCount(const ZRN_ItemData* item) const
{
    // The count of this one item, not the sum over its template that getItemCountOnlyByTid gives.
    return item->getCount();
}

ZRN_Window* ZRN_ItemIconSource::createDetailWindow(ZRN_ItemTemplate* itemTemplate, uint16_t level, uint16_t rank) const
{
    return ZRN_ItemLayerDetailEntrance::craeteByItemTemplate(itemTemplate, level, rank);
}

ZRN_Window* ZRN_ItemIconSource::createDetailWindow(ZRN_ItemData* item) const
{
    return ZRN_ItemLayerDetailEntrance::createByItemData(item);
}

void ZRN_ItemIconSource::installShared()
{
    // Static storage keeps the address given to install valid after this function returns.
    static ZRN_ItemIconSource s_source;
    install(&s_source);
}
