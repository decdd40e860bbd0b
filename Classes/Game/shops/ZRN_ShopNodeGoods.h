#pragma once

#include <memory>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "shops/ZRN_ShopProcess.h"

class ZRN_GoodsBoughtData;

namespace engine
{
class ControlButton;
class Label;
class Menu;
class Sprite;
} // namespace engine

// One slot of a server-made shop list in the pages' grid: the icon and name of what it gives,
// the price of the slot in its currency, the buy button, and a shade over a bought slot.
//
// Layout "res/shop_node_unit.ccbi", drawn around its origin:
//   m_pCellSize                node: its content size is the cell size
//   m_pNameTtf, m_pCostTtf     labels: name, price (unit price x number)
//   m_pMoneyIcon, m_pSprBadge  sprites: the currency's icon, the reputation mark
//   m_pNodeItem                node: holds the icon
//   m_pNodeShade               node shown over a bought slot
//   m_pMenu                    menu; an item with handler onDetailClick
//   m_pButBtn                  control button, handler onBuyClicked
class ZRN_ShopNodeGoods : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/shop_node_unit.ccbi";

    ~ZRN_ShopNodeGoods() override;

    static ZRN_ShopNodeGoods* create(ZRN_GoodsBoughtData* slot);
    // The size of a cell, measured once on an empty cell.
    static engine::Size getUnitSize();

    // The slot (its shop's list keeps it) and a redraw.
    void setGoodsBoughtData(ZRN_GoodsBoughtData* slot);
    ZRN_GoodsBoughtData* getGoodsBoughtData() const { return m_pSlot.get(); }
    void setProcess(std::shared_ptr<ZRN_ShopProcess> process) { m_pProcess = std::move(process); }
    // Draws the slot; nothing without goods that give at least one reward.
    void reseGoodsBought();

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void onDetailClick(engine::Ref* sender);
    void onBuyClicked(engine::Ref* sender, engine::ControlEvent event);

protected:
    ZRN_ShopNodeGoods();

private:
    // Name and icon of the first reward; false when its template is unknown.
    bool drawReward();

    engine::RefPtr<ZRN_GoodsBoughtData> m_pSlot;
    std::shared_ptr<ZRN_ShopProcess> m_pProcess;
    engine::RefPtr<engine::Menu> m_pMenu;
    engine::RefPtr<engine::Label> m_pNameTtf;
    engine::RefPtr<engine::ControlButton> m_pButBtn;
    engine::RefPtr<engine::Label> m_pCostTtf;
    engine::RefPtr<engine::Sprite> m_pMoneyIcon;
    engine::RefPtr<engine::Node> m_pNodeItem;
    engine::RefPtr<engine::Node> m_pCellSize;
    engine::RefPtr<engine::Node> m_pNodeShade;
    engine::RefPtr<engine::Sprite> m_pSprBadge;
};
