#pragma once

#include <cstdint>
#include <vector>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "ui/ScrollViewDelegate.h"

class ZRN_ItemData;
class ZRN_ItemTemplate;

namespace engine
{
class Label;
class MenuItem;
class ScrollView;
class Sprite;
} // namespace engine

// The equipment detail window: the piece's picture in a horizontal strip, its type and grade,
// its name, and a vertical list of blocks (basic properties with strengthen, refine properties
// with refine, the suit panel, the description). Over a team member's six positions it pages
// through the worn pieces (swipe or arrows) and offers exchange and unload. Strengthen and
// refine open the upgrade window on the same piece; it hands back the page it ended on.
//
// Layout "res/item_layer_detail_main.ccbi" (full-screen touch blocker):
//   m_pNodeSize        node         width of the detail blocks
//   m_pLabelEquipType  label        grade
//   m_pMenuLeft        menu item    handler onLeftEquipClick
//   m_pMenuRight       menu item    handler onRightEquipClick
//   m_pNodeScrollSize  node         area and page size of the picture strip
//   m_pNodeMaxSize     node         bound, nothing drawn into it
//   m_pSprType         sprite       type icon
//   m_pNodeOperat      node         holds the exchange and unload buttons (control buttons,
//                                   handlers onEquipExchangeClicked, onUnLoadClick)
//   m_pNodeContainer   node         area of the detail list
//   m_pLabelTitle      label        name
//   a menu item                     handler onCloseClicked
class ZRN_ItemLayerDetailMain : public ZRN_FunctionWindow, public engine::ScrollViewDelegate
{
public:
    static constexpr const char* kLayout = "res/item_layer_detail_main.ccbi";
    static constexpr int kPositions = 6;
    static constexpr int kSingleItemTag = 10;
    static constexpr int kTemplateTag = 100;
    static constexpr int kUnloadReply = 10610;

    ~ZRN_ItemLayerDetailMain() override;

    static ZRN_ItemLayerDetailMain* create();

    // One owned piece; no arrows.
    void setItemData(ZRN_ItemData* item);
    // An item kind, not owned; no arrows. The two numbers are kept, not shown.
    void setItemTemplate(ZRN_ItemTemplate* itemTemplate, uint16_t first, uint16_t second);
    // A team member's pieces of positions 1..6 (null where empty) and the 0-based index shown;
    // ignored unless the list has six entries and the index is 0..5.
    void setItemVector(const std::vector<ZRN_ItemData*>& items, int index);
    void setExchangeVisible(bool visible);
    // Replaces the current piece in the list and refreshes.
    void setRefreshItemData(ZRN_ItemData* item);
    void pushNode(engine::Node* node);
    void getLeftHeight(float& out) const;

    // Shows the page-th worn piece (1-based) of the six-slot list.
    void showEquipData(int page);

    void onCloseClicked(engine::Ref* sender);
    void onLeftEquipClick(engine::Ref* sender);
    void onRightEquipClick(engine::Ref* sender);
    void onEquipExchangeClicked(engine::Ref* sender, engine::ControlEvent event);
    void onUnLoadClick(engine::Ref* sender, engine::ControlEvent event);

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    ZRN_ItemData* getCurrentItem() const { return m_pCurrentItem; }
    ZRN_ItemTemplate* getCurrentTemplate() const { return m_pCurrentTemplate; }
    int getCurrentPage() const { return m_nCurrentPage; }
    int getSlotIndex() const { return m_nSlotIndex; }
    engine::ScrollView* getPictureStrip() const { return m_pPictureView.get(); }
    engine::ScrollView* getDetailList() const { return m_pDetailView.get(); }
    engine::Node* getLeftArrow() const;
    engine::Node* getRightArrow() const;
    engine::Node* getOperatNode() const { return m_pNodeOperat.get(); }

protected:
    ZRN_ItemLayerDetailMain();

private:
    void updateArrows();
    void rebuildStrip();
    // Scrolls the strip to the current item and makes its page current.
    void scrollToCurrent();
    void scrollToPage(int page);
    // The 1-based page of an item among the worn ones; 0 when it is not in the list.
    int pageOf(const ZRN_ItemData* item) const;
    // The list index of the page-th worn piece, or -1.
    int indexOfPage(int page) const;
    void rebuildStack();
    void openUpgrade(int panel);

    std::vector<ZRN_ItemData*> m_vItems;
    int m_nSlotIndex;
    int m_nCurrentPage;
    ZRN_ItemData* m_pCurrentItem;
    ZRN_ItemTemplate* m_pCurrentTemplate;
    uint16_t m_nTemplateFirst;
    uint16_t m_nTemplateSecond;
    bool m_bScrolling;
    engine::RefPtr<engine::ScrollView> m_pPictureView;
    engine::RefPtr<engine::ScrollView> m_pDetailView;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pLabelEquipType;
    engine::RefPtr<engine::MenuItem> m_pMenuLeft;
    engine::RefPtr<engine::MenuItem> m_pMenuRight;
    engine::RefPtr<engine::Node> m_pNodeScrollSize;
    engine::RefPtr<engine::Node> m_pNodeMaxSize;
    engine::RefPtr<engine::Sprite> m_pSprType;
    engine::RefPtr<engine::Node> m_pNodeOperat;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Label> m_pLabelTitle;
};
