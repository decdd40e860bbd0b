#pragma once

#include <functional>
#include <vector>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionAblity.h"

class ZRN_EquipOperatAblity;
class ZRN_ItemData;

namespace engine
{
class MenuItem;
class NineSliceSprite;
} // namespace engine

// The equipment upgrade window: one panel at a time, strengthen (ZRN_EquipNodeStrengthen) or
// refine (ZRN_EquipNodeEnhance), over one item or over the six worn pieces of one partner,
// between which the arrows step (empty positions are skipped). The opener calls pushCard or
// setItemVector, may set the back callback, calls switch2Panel and pushes the window.
//
// Layout "res/item_layer_update.ccbi" (full-screen touch blocker):
//   scale9sprite        nine-slice sprite
//   m_pMenuUpdateLevel  menu item  the strengthen tab, handler onUpdateClicked
//   m_pMenuEnhance      menu item  the refine tab, handler onEnhanceClicked
//   m_pMenuLeft         menu item  handler onLeftClicked
//   m_pMenuRight        menu item  handler onRightClicked
//   m_pNodeContainer    node       holds the panel
//   m_pRootNode         node       placed at half the screen height
//   a menu item                    handler onBackClicked
class ZRN_EquipLayerUpdate : public ZRN_FunctionAblity
{
public:
    static constexpr const char* kLayout = "res/item_layer_update.ccbi";
    static constexpr int kPositions = 6;
    static constexpr int kPanelStrengthen = 1;
    static constexpr int kPanelRefine = 2;

    ~ZRN_EquipLayerUpdate() override;

    // Null when the layout cannot be loaded.
    static ZRN_EquipLayerUpdate* create();

    // Single-item mode: no arrows.
    void pushCard(ZRN_ItemData* item);
    // One entry per equipment position 1..6 (null where empty); index is 0-based.
    void setItemVector(const std::vector<ZRN_ItemData*>& items, int index);
    // Shows panel 1 or 2 when the player's level has unlocked it.
    void switch2Panel(int type);
    // Makes the piece at the 1-based position current (six-entry list only).
    void showEquipData(int position);
    void judgeIsShowArrow();

    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    void onBackClicked(engine::Ref* sender);
    void onLeftClicked(engine::Ref* sender);
    void onRightClicked(engine::Ref* sender);
    void onUpdateClicked(engine::Ref* sender);
    void onEnhanceClicked(engine::Ref* sender);

    // Called on back with the 1-based ordinal of the current piece among the worn ones.
    std::function<void(int)> m_backCallBack;

    int getPanelType() const { return m_nPanelType; }
    ZRN_ItemData* getCurrentItem() const { return m_pCurrentItem; }
    ZRN_EquipOperatAblity* getCurrentPanel() const { return m_pCurrentPanel; }

protected:
    ZRN_EquipLayerUpdate();

private:
    // The place of the first piece from `from` stepping by `step`, or -1.
    int findPiece(int from, int step) const;

    ZRN_EquipOperatAblity* m_pCurrentPanel;
    int m_nPanelType;
    std::vector<ZRN_ItemData*> m_vItems;
    ZRN_ItemData* m_pCurrentItem;
    int m_nCurrentIndex;
    engine::RefPtr<engine::NineSliceSprite> scale9sprite;
    engine::RefPtr<engine::MenuItem> m_pMenuUpdateLevel;
    engine::RefPtr<engine::MenuItem> m_pMenuEnhance;
    engine::RefPtr<engine::MenuItem> m_pMenuLeft;
    engine::RefPtr<engine::MenuItem> m_pMenuRight;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Node> m_pRootNode;
};
