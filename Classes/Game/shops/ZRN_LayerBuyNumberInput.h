#pragma once

#include <cstdint>
#include <functional>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

class ZRN_ShopGoodsTemplate;

namespace engine
{
class Label;
class MenuItem;
class Sprite;
} // namespace engine

// How many of a table goods to buy: by one and by ten, up to 100 and the purchases left
// today, with the total price. Its OK hands the shop, the goods and the count to the
// callback and closes.
//
// Layout "res/shop_layer_money.ccbi" (full-screen touch blocker):
//   m_pLabelCount, m_pLabelLeftTimes, m_pLabelGain   labels: count, purchases left, total
//   m_pMoneyIcon                                     sprite: the currency
//   m_pMenu1, m_pMenu2 (minus ten, minus one), m_pMenu3, m_pMenu4 (plus one, plus ten)
//                                                    menu items  handlers onMinus10Clicked,
//                                                    onMinusClicked, onPlusClicked,
//                                                    onPlus10Clicked
//   a menu item                                      handler onCloseClick
//   a control button                                 handler onExchangeClicked
class ZRN_LayerBuyNumberInput : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/shop_layer_money.ccbi";
    static constexpr int kMostAtOnce = 100;

    using OkCallback = std::function<void(uint16_t shopId, ZRN_ShopGoodsTemplate* goods, uint8_t count)>;

    ~ZRN_LayerBuyNumberInput() override;

    static ZRN_LayerBuyNumberInput* create(uint16_t shopId);

    // The goods (not owned; the shop tables keep it): its purchases left today (-1 without a
    // limit or with a fixed price), the currency icon, and a redraw.
    void setGoodsTemplate(ZRN_ShopGoodsTemplate* goods);

    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void onPlusClicked(engine::Ref* sender);
    void onMinusClicked(engine::Ref* sender);
    void onPlus10Clicked(engine::Ref* sender);
    void onMinus10Clicked(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender);
    void onExchangeClicked(engine::Ref* sender, engine::ControlEvent event);

    uint8_t getCount() const { return m_nCount; }
    int getLeftTimes() const { return m_nLeftTimes; }
    uint16_t getShopId() const { return m_nShopId; }

    // Assigned by the caller after setGoodsTemplate.
    OkCallback m_okCallback;

protected:
    explicit ZRN_LayerBuyNumberInput(uint16_t shopId);

private:
    bool limited() const { return m_nLeftTimes >= 0; }

    uint8_t m_nCount = 1;
    uint16_t m_nShopId;
    ZRN_ShopGoodsTemplate* m_pGoods = nullptr;
    int m_nLeftTimes = 0;
    engine::RefPtr<engine::Label> m_pLabelCount;
    engine::RefPtr<engine::Label> m_pLabelLeftTimes;
    engine::RefPtr<engine::Label> m_pLabelGain;
    engine::RefPtr<engine::Sprite> m_pMoneyIcon;
    engine::RefPtr<engine::MenuItem> m_pMenu1;
    engine::RefPtr<engine::MenuItem> m_pMenu2;
    engine::RefPtr<engine::MenuItem> m_pMenu3;
    engine::RefPtr<engine::MenuItem> m_pMenu4;
};
