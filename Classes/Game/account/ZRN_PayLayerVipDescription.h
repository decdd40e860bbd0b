#pragma once

#include <cstdint>

#include <string>

#include "account/ZRN_PayVipLine.h"
#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Menu;
class ProgressTimer;
class ScrollView;
class Sprite;
} // namespace engine

// The VIP privileges window: the player's VIP progress and the privileges of one VIP level at
// a time, paged with the two arrows; its recharge button asks for the recharge function.
//
// Layout "res/pay_layer_vip_desc.ccbi": m_pNodeVipLabel, m_pNodeRichText, m_pSpVipProgress,
// m_pMenuLeft, m_pMenuRight, m_pLabelVip, m_pNodeDescription, m_pLabelVipTQ; handlers
// "onCloseClicked", "onPreClicked", "onNextClicked" (menu items), "onVipDescriptionClicked"
// (control button).
class ZRN_PayLayerVipDescription : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/pay_layer_vip_desc.ccbi";
    static constexpr uint8_t kMaxLevel = 12;

    static ZRN_PayLayerVipDescription* create();
    ~ZRN_PayLayerVipDescription() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;

    // Shows that level; false (nothing changes) for the level shown or one above 12.
    bool direct(uint8_t level);
    uint8_t getLevel() const { return m_nLevel; }

    void resetVipInfo();
    void resetVipDescription();

    void onCloseClicked(engine::Ref* sender);
    void onPreClicked(engine::Ref* sender);
    void onNextClicked(engine::Ref* sender);
    void onVipDescriptionClicked(engine::Ref* sender, engine::ControlEvent event);

    const ZRN_PayVipLine& getVipLine() const { return m_vipLine; }
    engine::Label* getLabelVip() const { return m_pLabelVip.get(); }
    engine::Label* getLabelVipTQ() const { return m_pLabelVipTQ.get(); }
    engine::Menu* getMenuLeft() const { return m_pMenuLeft.get(); }
    engine::Menu* getMenuRight() const { return m_pMenuRight.get(); }
    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }

private:
    ZRN_PayLayerVipDescription();

    engine::RefPtr<engine::Node> m_pNodeVipLabel;
    engine::RefPtr<engine::Node> m_pNodeRichText;
    engine::RefPtr<engine::Sprite> m_pSpVipProgress;
    engine::RefPtr<engine::Menu> m_pMenuLeft;
    engine::RefPtr<engine::Menu> m_pMenuRight;
    engine::RefPtr<engine::Label> m_pLabelVip;
    engine::RefPtr<engine::Node> m_pNodeDescription;
    engine::RefPtr<engine::Label> m_pLabelVipTQ;

    uint8_t m_nLevel = 1;
    ZRN_PayVipLine m_vipLine;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
};
