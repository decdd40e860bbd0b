#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

class ZRN_ItemData;
class ZRN_ItemNodeIcon;
struct ZRN_ItemSelector;

namespace engine
{
class ControlButton;
class Label;
} // namespace engine

// A list row of one owned item: equipment (kind 1: name, wearer, four attribute texts) or
// another item (kind 2: name, count, description, a use button titled per template). A usage
// mask picks the action buttons; each hands the item to the selector's callback. The drawer
// folds the action bar out inside its clip area. The row is drawn around its origin.
//
// Usage bits: 2 refine, strengthen and the drawer; 4 the use node whatever the item (without
// it, the use node shows when the template has a function id); 8 choose; 16 open several;
// 32 equip.
//
// Layout "res/item_node_unitopen.ccbi":
//   m_pNodeSize, m_pNodeItemIcon (the icon, tag 99), m_pNodeEquip, m_pNodeItem,
//   m_pNodeItemDescription, m_pNodeUse, m_pNodeOperat (the bar), m_pNodeClip   nodes
//   m_pLabelName, m_pLabelProperty1..4, m_pLabelEquipName, m_pLabelOwner, m_pItemDescription,
//   m_pLabelLeftTimes                                                          labels
//   m_pMenuImageEquipEnhance  onEnhanceClicked     m_pMenuImageEquipLevelUp  onLevelUpClicked
//   m_pMenuImageEquipUp       onEquipUpClicked     m_pMenuImageChoose        onChooseClicked
//   m_pBtnOpenMore            onOpenMoreClicked    m_pMenuImageUse           onUseClicked
//   m_pMenuChouTi             onOperatClicked      (control buttons)
//   a control button          onTreChooseClicked
//   timelines "open", "close"
class ZRN_NodeItemUnit : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/item_node_unitopen.ccbi";
    static constexpr int kIconTag = 99;
    static constexpr int kProperties = 4;
    static constexpr uint8_t kKindEquip = 1;
    static constexpr uint8_t kKindItem = 2;
    enum Usage : int
    {
        kUsageUpgrade = 2,
        kUsageUse = 4,
        kUsageChoose = 8,
        kUsageOpenMore = 16,
        kUsageEquip = 32,
        kUsageMaterial = 64,
        kUsageNone = 0x8000,
    };

    ~ZRN_NodeItemUnit() override;

    static ZRN_NodeItemUnit* create();
    // Null for a null item.
    static ZRN_NodeItemUnit* create(ZRN_ItemData* item, uint8_t kind);
    // The row's size, measured once; (-1, -1) while no row can be made.
    static engine::Size getNodeSize();

    // False (nothing drawn) for a null item.
    bool setData(ZRN_ItemData* item, uint8_t kind);
    // Bind the item first: without bit 4 the template's function id decides the use node.
    void setUsage(int mask);
    void setSelector(ZRN_ItemSelector* selector) { m_pSelector = selector; }
    uint8_t getItemType() const { return m_nKind; }
    void setItemType(uint8_t kind) { m_nKind = kind; }
    void setSelectMenuEnable(bool enable);
    void setShowSelect(bool show);
    // The drawer button's rotation back to 0.
    void reset();

    void onEnter() override;
    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void onEnhanceClicked(engine::Ref* sender, engine::ControlEvent event);
    void onLevelUpClicked(engine::Ref* sender, engine::ControlEvent event);
    void onEquipUpClicked(engine::Ref* sender, engine::ControlEvent event);
    void onChooseClicked(engine::Ref* sender, engine::ControlEvent event);
    void onTreChooseClicked(engine::Ref* sender, engine::ControlEvent event);
    void onUseClicked(engine::Ref* sender, engine::ControlEvent event);
    void onOpenMoreClicked(engine::Ref* sender, engine::ControlEvent event);
    void onOperatClicked(engine::Ref* sender, engine::ControlEvent event);
    void animationCallBack();

    ZRN_ItemData* getItemData() const { return m_pItem; }
    int getUsage() const { return m_nUsage; }
    bool isBarOpen() const { return m_bOpen; }
    bool isBarMoving() const { return m_bAnimating; }
    // The icon child of m_pNodeItemIcon, or null.
    ZRN_ItemNodeIcon* getIcon() const;

protected:
    ZRN_NodeItemUnit();

private:
    void showBaseInformation();

    ZRN_ItemData* m_pItem;
    uint8_t m_nKind;
    int m_nUsage;
    ZRN_ItemSelector* m_pSelector;
    bool m_bOpen;
    bool m_bAnimating;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Node> m_pNodeItemIcon;
    engine::RefPtr<engine::Node> m_pNodeEquip;
    engine::RefPtr<engine::Label> m_pLabelProperty[kProperties];
    engine::RefPtr<engine::Node> m_pNodeItem;
    engine::RefPtr<engine::Label> m_pLabelEquipName;
    engine::RefPtr<engine::Label> m_pLabelOwner;
    engine::RefPtr<engine::Node> m_pNodeItemDescription;
    engine::RefPtr<engine::Label> m_pItemDescription;
    engine::RefPtr<engine::ControlButton> m_pMenuImageEquipEnhance;
    engine::RefPtr<engine::ControlButton> m_pMenuImageEquipLevelUp;
    engine::RefPtr<engine::ControlButton> m_pMenuImageEquipUp;
    engine::RefPtr<engine::ControlButton> m_pMenuImageChoose;
    engine::RefPtr<engine::ControlButton> m_pBtnOpenMore;
    engine::RefPtr<engine::Node> m_pNodeUse;
    engine::RefPtr<engine::ControlButton> m_pMenuImageUse;
    engine::RefPtr<engine::Label> m_pLabelLeftTimes;
    engine::RefPtr<engine::Node> m_pNodeOperat;
    engine::RefPtr<engine::Node> m_pNodeClip;
    engine::RefPtr<engine::ControlButton> m_pMenuChouTi;
};
