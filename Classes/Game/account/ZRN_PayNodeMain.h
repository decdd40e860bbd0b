#pragma once

#include <functional>

#include "base/RefPtr.h"
#include "items/ZRN_ItemTemplate.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class ControlButton;
class Label;
class Sprite;
} // namespace engine
class ZRN_ItemTemplate;
class ZRN_PayTemplate;

// One recharge tier in the recharge window's list: the gold it buys, the extra gold (on the
// first purchase the tier's first-purchase gold, later its bonus) and the price on the pay
// button, which hands the tier to the pay callback.
//
// Layout "res/pay_node_main.ccbi": m_pNodeSize (the cell's size), m_pBtnPay,
// m_pNodeReward1..3 with m_pIconReward1..3, m_pLabelCount1..3 and m_pIconPresent1..3,
// m_pIconFristPay; handlers "onCloseClicked" (menu item), "onPayClicked" (control button).
class ZRN_PayNodeMain : public ZRN_ResWindow
{
public:
    using PayCallBack = std::function<void(ZRN_PayTemplate*)>;
    static constexpr int kRewardCount = 3;

    static ZRN_PayNodeMain* create();
    ~ZRN_PayNodeMain() override;
    // The size of "m_pNodeSize" of a cell built for it, measured once; (-1, -1) until then.
    static engine::Size getNodeSize();

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;

    void setPayTemplate(ZRN_PayTemplate* tier);
    ZRN_PayTemplate* getPayTemplate() const { return m_pPayTemplate.get(); }
    // Set while the tier's first purchase is still to come.
    void setFirstPay(bool first) { m_bFirstPay = first; }
    bool getFirstPay() const { return m_bFirstPay; }
    void setPayCallBack(const PayCallBack& callback) { m_payCallBack = callback; }

    // Shows reward `index` (0..2) with the template's picture and the amount; hides it without
    // a template. False for an index above 2.
    bool setReward(const ZRN_ItemTemplate* itemTemplate, uint32_t amount, bool present, int index);

    void onPayClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCloseClicked(engine::Ref* sender);

    engine::Node* getRewardNode(int index) const;
    engine::Label* getCountLabel(int index) const;
    engine::Sprite* getPresentMark(int index) const;
    engine::ControlButton* getPayButton() const { return m_pBtnPay.get(); }

private:
    ZRN_PayNodeMain();

    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::ControlButton> m_pBtnPay;
    engine::RefPtr<engine::Node> m_pNodeReward1, m_pNodeReward2, m_pNodeReward3;
    engine::RefPtr<engine::Sprite> m_pIconReward1, m_pIconReward2, m_pIconReward3;
    engine::RefPtr<engine::Label> m_pLabelCount1, m_pLabelCount2, m_pLabelCount3;
    engine::RefPtr<engine::Sprite> m_pIconPresent1, m_pIconPresent2, m_pIconPresent3;
    engine::RefPtr<engine::Sprite> m_pIconFristPay;

    engine::RefPtr<ZRN_PayTemplate> m_pPayTemplate;
    // The gold currency's item template, looked up once.
    engine::RefPtr<ZRN_ItemTemplate> m_pGoldTemplate;
    bool m_bFirstPay = false;
    PayCallBack m_payCallBack;
};
