#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"

namespace engine
{
class MenuItemImage;
class ScrollView;
} // namespace engine
class ZRN_FunctionHandBook;

// The handbook window: the partner page or the equipment page, each a scrolling column of
// star groups (highest star on top), a title over a grid of cells. Each page is built on first
// show and kept; statuses that change while it is open show the next time it opens.
//
// Layout "res/main_layer_handbook.ccbi": m_pMenuEquip, m_pMenuPartner (image menu items, the
// tabs), m_pNodeContainer; menu handlers "onCloseClicked", "onEquipClicked", "onPetClicked".
class ZRN_HandBookLayerMain : public ZRN_FunctionWindow
{
public:
    static constexpr int kPagePartner = 1;
    static constexpr int kPageEquip = 3;
    static constexpr int kHomeFunction = 101;

    ZRN_HandBookLayerMain();
    ~ZRN_HandBookLayerMain() override;

    // Keeps only the handbook's controller.
    bool setFunctionInterface(ZRN_Function* function) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;

    // Shows the current page (built when first needed) from its top; the other tab is enabled.
    void reset();
    void showPage(int page);
    int getPage() const { return m_nPage; }
    engine::Node* getPageContainer(int page) const;
    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }

    // Columns of a grid that is `width` wide with cells `cellWidth` wide; at least 1, and 1
    // for a cell width of 0 or less.
    static int columnsFor(float width, float cellWidth);
    // The centre of the cell at that index of a group `width` wide and `height` high.
    static engine::Vec2 cellPosition(size_t index, int columns, float width, const engine::Size& cell, float height);

    void onCloseClicked(engine::Ref* sender);
    void onEquipClicked(engine::Ref* sender);
    void onPetClicked(engine::Ref* sender);

private:
    engine::Node* buildPage(int page) const;

    engine::RefPtr<engine::MenuItemImage> m_pMenuEquip;
    engine::RefPtr<engine::MenuItemImage> m_pMenuPartner;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
    engine::RefPtr<engine::Node> m_pPartnerPage;
    engine::RefPtr<engine::Node> m_pEquipPage;
    ZRN_FunctionHandBook* m_pHandBook;
    int m_nPage;
};
