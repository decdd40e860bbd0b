#ifndef ZRN_FRAMEWORK_ZRN_ITEMABLITY_H
#define ZRN_FRAMEWORK_ZRN_ITEMABLITY_H

#include <cstdint>

#include "framework/windows/ZRN_IconBinding.h"

class ZRN_ItemData;
class ZRN_ItemNodeIcon;
class ZRN_ItemTemplate;

// The item binding of an item icon: an owned item (its template, level and rank taken from
// it) or an item template at a level and rank, looked up through the installed
// ZRN_IconItemSource. Level 1 and rank 0 until bound. Every binding ends in onRefresh, which
// the inheriting icon draws.
class ZRN_ItemAblity : public ZRN_IconBinding<ZRN_ItemNodeIcon, ZRN_ItemTemplate, ZRN_ItemData>
{
public:
    ~ZRN_ItemAblity() override;

    // The owned item of that unique id (none when unknown).
    virtual void setUid(uint64_t uid);
    virtual void setTid(uint16_t templateId, uint16_t level, uint16_t rank);
    // The item with its template, level and rank; a null item keeps the template, level and rank.
    virtual void setItemData(ZRN_ItemData* item);
    // The template at that level and rank, without an item.
    virtual void setItemTemplate(ZRN_ItemTemplate* itemTemplate, uint16_t level, uint16_t rank);
};

#endif
