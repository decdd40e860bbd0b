/*
 * Turns an id, an item or a template into one binding: setUid() leads to setItemData() and
 * setTid() to setItemTemplate(). The installed source is fetched anew on each lookup, because it
 * can be uninstalled in between.
 */
#include "framework/windows/ZRN_ItemAblity.h"

#include "framework/windows/ZRN_IconItemSource.h"

ZRN_ItemAblity::~ZRN_ItemAblity() = default;

void ZRN_ItemAblity::setUid(uint64_t uid)
{
    const ZRN_IconItemSource* items = ZRN_IconItemSource::installed();
    setItemData(items ? items->queryItemByUid(uid) : nullptr);
}

void ZRN_ItemAblity::setTid(uint16_t templateId, uint16_t level, uint16_t rank)
{
    const ZRN_IconItemSource* items = ZRN_IconItemSource::installed();
    setItemTemplate(items ? items->getItemTemplate(templateId) : nullptr, level, rank);
}

void ZRN_ItemAblity::setItemData(ZRN_ItemData* item)
{
    const ZRN_IconItemSource* items = ZRN_IconItemSource::installed();
    // Level, rank and template are read through the source, so an item without a source is bound
    // as no item.
    if (!item || !items)
    {
        bindData(nullptr, nullptr, 1, 0);
        return;
    }
    bindData(item, items->getItemTemplate(item), items->getLevel(item), items->getRank(item));
}

void ZRN_ItemAblity::setItemTemplate(ZRN_ItemTemplate* itemTemplate, uint16_t level, uint16_t rank)
{
    bindTemplate(itemTemplate, level, rank);
}
