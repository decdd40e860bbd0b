#pragma once

#include <cstdint>
#include <functional>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class ControlButton;
class Label;
} // namespace engine
class ZRN_ShopGoodsTemplate;

// One VIP pack of the VIP gift window: its VIP level, description, price and icon (the first
// reward's), with a buy button enabled once the role's VIP level reaches the pack's.
//
// Layout "res/activity_node_vip.ccbi":
//   m_pNodeSize       node, the row's size
//   m_pLabelTitle, m_pLabelDes, m_pLableCost, m_pLableBuyNum, m_pLableDiscribe  labels
//   m_pBtBuy          control button, handler "onBuyClicked"
//   m_pNodeIcon       node, the icon's holder
class ZRN_NodeVipGift : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/activity_node_vip.ccbi";
    static constexpr int kItemIconTag = 1111;
    static constexpr int kPartnerIconTag = 2222;
    using BuyCallback = std::function<void(uint16_t goodsId)>;

    static ZRN_NodeVipGift* create();
    ~ZRN_NodeVipGift() override;
    // The size of "m_pNodeSize", measured once on a row built for it.
    static engine::Size getUnitSize();

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;

    // Nothing for none.
    void setData(const ZRN_ShopGoodsTemplate* goods);
    void setBuyCallback(const BuyCallback& callback) { m_buyCallback = callback; }
    uint16_t getGoodsId() const { return m_nGoodsId; }
    engine::ControlButton* getBuyButton() const { return m_pBtBuy.get(); }

    void onBuyClicked(engine::Ref* sender, engine::ControlEvent event);
    // Reached by no handler.
    void onDetailClicked(engine::Ref*, engine::ControlEvent) {}

private:
    ZRN_NodeVipGift();
    // The first reward's icon in m_pNodeIcon.
    void showIcon(const ZRN_ShopGoodsTemplate& goods);

    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pLabelTitle;
    engine::RefPtr<engine::Label> m_pLabelDes;
    engine::RefPtr<engine::Label> m_pLableCost;
    engine::RefPtr<engine::Label> m_pLableBuyNum;
    engine::RefPtr<engine::Label> m_pLableDiscribe;
    engine::RefPtr<engine::ControlButton> m_pBtBuy;
    engine::RefPtr<engine::Node> m_pNodeIcon;
    uint16_t m_nGoodsId = 0;
    BuyCallback m_buyCallback;
};
