#pragma once

#include "EngineFixture.h"

#include "framework/windows/ZRN_IconItemSource.h"

#include "base/RefPtr.h"
#include "scene/Scene.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine
{
class Node;
}

// Item records of the tests: the icons only hand them back to the source.
struct FakeItemTemplate
{
    uint16_t id;
    uint8_t type;
    uint8_t star;
    bool equip;
    std::string name;
    std::string icon;
};

struct FakeItem
{
    uint64_t uid;
    FakeItemTemplate* itemTemplate;
    uint16_t level;
    uint16_t rank;
    uint16_t count;
};

// The items subsystem as the icons see it, over the records above. Detail windows are plain
// windows, counted.
class FakeItemSource : public ZRN_IconItemSource
{
public:
    static ZRN_ItemTemplate* cast(FakeItemTemplate* t) { return reinterpret_cast<ZRN_ItemTemplate*>(t); }
    static ZRN_ItemData* cast(FakeItem* i) { return reinterpret_cast<ZRN_ItemData*>(i); }
    static const FakeItemTemplate* of(const ZRN_ItemTemplate* t) { return reinterpret_cast<const FakeItemTemplate*>(t); }
    static const FakeItem* of(const ZRN_ItemData* i) { return reinterpret_cast<const FakeItem*>(i); }

    ZRN_ItemTemplate* getItemTemplate(uint16_t templateId) const override;
    ZRN_ItemData* queryItemByUid(uint64_t uid) const override;
    uint8_t getItemStar(const ZRN_ItemTemplate* t) const override { return of(t)->star; }
    uint8_t getType(const ZRN_ItemTemplate* t) const override { return of(t)->type; }
    bool getIsEquip(const ZRN_ItemTemplate* t) const override { return of(t)->equip; }
    std::string getName(const ZRN_ItemTemplate* t) const override { return of(t)->name; }
    std::string getIcon(const ZRN_ItemTemplate* t) const override { return of(t)->icon; }
    ZRN_ItemTemplate* getItemTemplate(const ZRN_ItemData* i) const override { return cast(of(i)->itemTemplate); }
    uint64_t getUid(const ZRN_ItemData* i) const override { return of(i)->uid; }
    uint16_t getLevel(const ZRN_ItemData* i) const override { return of(i)->level; }
    uint16_t getRank(const ZRN_ItemData* i) const override { return of(i)->rank; }
    uint16_t getCount(const ZRN_ItemData* i) const override { return of(i)->count; }
    ZRN_Window* createDetailWindow(ZRN_ItemTemplate* t, uint16_t level, uint16_t rank) const override;
    ZRN_Window* createDetailWindow(ZRN_ItemData* i) const override;

    std::map<uint16_t, FakeItemTemplate*> templates;
    std::map<uint64_t, FakeItem*> items;
    mutable std::vector<std::string> detailWindows;
};

// A running scene, the shipped resources with the suite's fixtures searched first, the icon
// decorations and partner templates loaded, the partner source and a fake item source
// installed.
class IconsFixture : public EngineFixture
{
protected:
    void SetUp() override;
    void TearDown() override;
    void destroyExtraSingletons() override;

    engine::Scene* scene() const { return m_scene.get(); }
    // A tap at the node's origin in world space.
    void tapAt(engine::Node* node);

    FakeItemSource m_items;

private:
    engine::RefPtr<engine::Scene> m_scene;
};
