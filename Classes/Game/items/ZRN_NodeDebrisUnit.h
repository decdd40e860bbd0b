#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

class ZRN_ItemData;
class ZRN_ItemNodeIcon;
struct ZRN_ItemSelector;

namespace engine
{
class Label;
}

// A list row of one debris stack: name, owned against needed count, and the combine button
// once enough are owned, else the where-to-obtain button. The buttons hand the debris to the
// selector's combine and collect callbacks. The row is drawn around its origin.
//
// Layout "res/item_node_compose.ccbi":
//   m_pNodeSize, m_pNodeCompose, m_pNodeIcon (the icon, tag 99), m_pNodeCollect, "tutorial"  nodes
//   m_pLabelName, m_pLabelCount, m_pLabelCanCompose                                        labels
//   control buttons onComposeClicked, onCollectClicked; a menu item onDetailClicked
class ZRN_NodeDebrisUnit : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/item_node_compose.ccbi";
    static constexpr int kIconTag = 99;

    ~ZRN_NodeDebrisUnit() override;

    // With the flag set the base window binds its own members first.
    static ZRN_NodeDebrisUnit* create(bool bindBase);
    static ZRN_NodeDebrisUnit* create(ZRN_ItemData* debris, bool bindBase);
    static engine::Size getNodeSize();

    bool setData(ZRN_ItemData* debris);
    void setSelector(ZRN_ItemSelector* selector) { m_pSelector = selector; }

    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void onDetailClicked(engine::Ref* sender);
    void onComposeClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCollectClicked(engine::Ref* sender, engine::ControlEvent event);
    // The icon's click: the item's detail window when it has a template.
    static void onDebrisDetail(ZRN_ItemNodeIcon* icon, ZRN_ItemData* item);

    ZRN_ItemData* getItemData() const { return m_pItem; }
    // Which list holds the row: 1 (from construction) the bag, 2 the partner debris list.
    // Nothing the row shows depends on it.
    void setUnitType(uint8_t type) { m_nUnitType = type; }
    uint8_t getUnitType() const { return m_nUnitType; }

protected:
    explicit ZRN_NodeDebrisUnit(bool bindBase);

private:
    ZRN_ItemSelector* m_pSelector;
    ZRN_ItemData* m_pItem;
    bool m_bBindBase;
    uint8_t m_nUnitType;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Node> m_pNodeCompose;
    engine::RefPtr<engine::Node> m_pNodeIcon;
    engine::RefPtr<engine::Label> m_pLabelCount;
    engine::RefPtr<engine::Node> m_pNodeCollect;
    engine::RefPtr<engine::Label> m_pLabelCanCompose;
    // The guide's anchor on the combine button (layout member "tutorial").
    engine::RefPtr<engine::Node> m_pNodeTutorial;
};
