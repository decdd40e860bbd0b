/*
 * Lets icon code work with items through the base interface alone. A caller first turns a template
 * id or an item uid into a pointer, then hands that pointer back to the getters or to
 * createDetailWindow. The class adds no fields of its own, so one instance can serve every icon.
 */
#pragma once

#include "framework/windows/ZRN_IconItemSource.h"

// The item templates, the inventory and the item detail windows as the icons read them.
class ZRN_ItemIconSource : public ZRN_IconItemSource
{
public:
    ZRN_ItemTemplate* getItemTemplate(uint16_t templateId) const override;
    ZRN_ItemData* queryItemByUid(uint64_t uid) const override;
    uint8_t getItemStar(const ZRN_ItemTemplate* itemTemplate) const override;
    uint8_t getType(const ZRN_ItemTemplate* itemTemplate) const override;
    bool getIsEquip(const ZRN_ItemTemplate* itemTemplate) const override;
    std::string getName(const ZRN_ItemTemplate* itemTemplate) const override;
    std::string getIcon(const ZRN_ItemTemplate* itemTemplate) const override;
    // Leads from an owned item to its template, which the star, type, name and icon getters take.
    ZRN_ItemTemplate* getItemTemplate(const ZRN_ItemData* item) const override;
    uint64_t getUid(const ZRN_ItemData* item) const override;
    uint16_t getLevel(const ZRN_ItemData* item) const override;
    uint16_t getRank(const ZRN_ItemData* item) const override;
    uint16_t getCount(const ZRN_ItemData* item) const override;
    ZRN_Window* createDetailWindow(ZRN_ItemTemplate* itemTemplate, uint16_t level, uint16_t rank) const override;
    ZRN_Window* createDetailWindow(ZRN_ItemData* item) const override;

    // Installs the process's one instance.
    static void installShared();
};
