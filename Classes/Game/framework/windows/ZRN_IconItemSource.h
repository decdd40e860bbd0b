#ifndef ZRN_FRAMEWORK_ZRN_ICONITEMSOURCE_H
#define ZRN_FRAMEWORK_ZRN_ICONITEMSOURCE_H

#include "framework/windows/ZRN_InstalledSource.h"

#include <cstdint>
#include <string>

class ZRN_ItemData;
class ZRN_ItemTemplate;
class ZRN_Window;

// What the item icons read of the items subsystem: its templates and owned items, and its
// detail windows. The items subsystem installs one (ZRN_IconItemSource::install); with none
// installed item icons and units stay empty. Records are never null where a getter takes one.
class ZRN_IconItemSource : public ZRN_InstalledSource<ZRN_IconItemSource>
{
public:
    virtual ~ZRN_IconItemSource() = default;

    // The template of that id, or null.
    virtual ZRN_ItemTemplate* getItemTemplate(uint16_t templateId) const = 0;
    // The owned item of that unique id, or null.
    virtual ZRN_ItemData* queryItemByUid(uint64_t uid) const = 0;

    virtual uint8_t getItemStar(const ZRN_ItemTemplate* itemTemplate) const = 0;
    // 1, 2, 33 to 36 equipment; 11 to 16 equipment debris; 17 partner debris.
    virtual uint8_t getType(const ZRN_ItemTemplate* itemTemplate) const = 0;
    virtual bool getIsEquip(const ZRN_ItemTemplate* itemTemplate) const = 0;
    virtual std::string getName(const ZRN_ItemTemplate* itemTemplate) const = 0;
    // The picture's image file.
    virtual std::string getIcon(const ZRN_ItemTemplate* itemTemplate) const = 0;

    // The item's template (null when the table lacks it), unique id, level, rank and count.
    virtual ZRN_ItemTemplate* getItemTemplate(const ZRN_ItemData* item) const = 0;
    virtual uint64_t getUid(const ZRN_ItemData* item) const = 0;
    virtual uint16_t getLevel(const ZRN_ItemData* item) const = 0;
    virtual uint16_t getRank(const ZRN_ItemData* item) const = 0;
    virtual uint16_t getCount(const ZRN_ItemData* item) const = 0;

    // New detail windows, not yet shown; null when there is none.
    virtual ZRN_Window* createDetailWindow(ZRN_ItemTemplate* itemTemplate, uint16_t level, uint16_t rank) const = 0;
    virtual ZRN_Window* createDetailWindow(ZRN_ItemData* item) const = 0;
};

#endif
