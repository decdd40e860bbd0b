#pragma once

#include <memory>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "shops/ZRN_ShopProcess.h"

class ZRN_ShopGoodsTemplate;

namespace engine
{
class ControlButton;
class Label;
class Menu;
class Sprite;
} // namespace engine

// One goods of the item shop: what it gives (icon and name in its grade's colour), its
// description, the price of the next purchase and how many more can be bought today.
//
// Layout "res/shop_node_goldunit.ccbi":
//   m_pNodeSize                        node: its content size is the cell size
//   m_pLabelItemname, m_pLabelDiscribe labels: name, description
//   m_pLabelBuyDesc, m_pLabelCanBuyNum, m_pLabelCi
//                                      labels: "今日还可购买", the count, "次", right-aligned
//                                      on the x of m_pLabelCi
//   m_pLabelMoney, m_pMoneyIcon        label and sprite: the price and its currency
//   m_pPositionSign                    node: holds the icon
//   m_pMenu                            menu; an item with handler onDetailClicked
//   m_pBuyOne                          control button, handler onBuyOneClicked
class ZRN_NodeItemShopUnit : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/shop_node_goldunit.ccbi";
    static constexpr int kItemIconTag = 1111;
    static constexpr int kPartnerIconTag = 2222;

    ~ZRN_NodeItemShopUnit() override;

    static ZRN_NodeItemShopUnit* create(ZRN_ShopGoodsTemplate* goods);
    // The size of a cell, measured once on an empty unit.
    static engine::Size getUnitSize();

    // The goods (the shop tables keep it) and a redraw.
    void SetGoodsTemplate(ZRN_ShopGoodsTemplate* goods);
    void setProcess(std::shared_ptr<ZRN_ShopProcess> process) { m_pProcess = std::move(process); }
    ZRN_ShopGoodsTemplate* getGoodsTemplate() const { return m_pGoods; }

    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void onDetailClicked(engine::Ref* sender);
    // Buys one through the page's callback.
    void onBuyOneClicked(engine::Ref* sender, engine::ControlEvent event);

protected:
    ZRN_NodeItemShopUnit();

private:
    // Name and icon of the first reward; false when its template is unknown.
    bool drawReward();
    void drawLimit();

    ZRN_ShopGoodsTemplate* m_pGoods = nullptr;
    std::shared_ptr<ZRN_ShopProcess> m_pProcess;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pLabelItemname;
    engine::RefPtr<engine::Label> m_pLabelBuyDesc;
    engine::RefPtr<engine::Label> m_pLabelCi;
    engine::RefPtr<engine::Label> m_pLabelCanBuyNum;
    engine::RefPtr<engine::Label> m_pLabelDiscribe;
    engine::RefPtr<engine::Label> m_pLabelMoney;
    engine::RefPtr<engine::Node> m_pPositionSign;
    engine::RefPtr<engine::Menu> m_pMenu;
    engine::RefPtr<engine::ControlButton> m_pBuyOne;
    engine::RefPtr<engine::Sprite> m_pMoneyIcon;
};
