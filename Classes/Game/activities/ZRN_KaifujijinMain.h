#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "ui/Control.h"

namespace engine
{
class Label;
class Layer;
class MenuItem;
class ScrollView;
} // namespace engine
class ZRN_FunctionKaifujijin;
class ZRN_NodeKaifujijin;

// The open-server fund's window (function 311, also the pane of activity 10009), in two
// pages: the fund page (price, VIP need, total payback, gold claimed and left, a row per fund
// tier) and the welfare page (the server's buyer count, a row per welfare tier). The welfare
// page asks for the buyer count (10178) and is drawn on its reply.
//
// Layout "res/activity_layer_kaifujijin.ccbi":
//   m_pNodeRecharge, m_pNodeOS, m_pNodeFuli, m_pNodeEnableVip, m_pNodeNotBuy, m_pNodeHaveBuy,
//   m_pNodeBuyCount, m_pNodeContainer  nodes
//   m_pMenuOS, m_pMenuFuli             menu items, "onMenuOSClicked", "onFuliClicked"
//   m_pLabelGetGold, m_pLabelLeftGold, m_pLabelGetTotalGold, m_pLabelBuyNeed, m_pLabelNeedVIP
//   labels; controls "onClickBuy", "onRechargeClicked"
//
// Messages: 10173 purchase, 10175 info, 10177 claim (its rewards in a pop-up), 10179 buyer
// count; each removes the loading overlay first.
class ZRN_KaifujijinMain : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kLayout = "res/activity_layer_kaifujijin.ccbi";
    static constexpr int kLoadingSeconds = 15;
    static constexpr uint8_t kPageFund = 1;
    static constexpr uint8_t kPageWelfare = 2;

    // Null unless the function is the fund's controller or when the layout fails.
    static ZRN_KaifujijinMain* create(ZRN_Function* function);
    ~ZRN_KaifujijinMain() override;

    bool setFunctionInterface(ZRN_Function* function) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void switchPage(uint8_t page);
    void onMenuOSClicked(engine::Ref* sender);
    void onFuliClicked(engine::Ref* sender);
    void onClickBuy(engine::Ref* sender, engine::ControlEvent event);
    void onRechargeClicked(engine::Ref* sender, engine::ControlEvent event);

    uint8_t getPage() const { return m_nPage; }
    engine::Layer* getRowLayer() const { return m_pRowLayer.get(); }
    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }
    // The row of the tier at that table position, or null.
    ZRN_NodeKaifujijin* getRow(int position) const;
    engine::Label* getGetGoldLabel() const { return m_pLabelGetGold.get(); }
    engine::Label* getLeftGoldLabel() const { return m_pLabelLeftGold.get(); }
    engine::Label* getBuyCountLabel() const { return m_pBuyCountLabel.get(); }
    engine::Node* getFuliNode() const { return m_pNodeFuli.get(); }
    engine::Node* getHaveBuyNode() const { return m_pNodeHaveBuy.get(); }
    engine::MenuItem* getPageItem(uint8_t page) const { return page == kPageFund ? m_pMenuOS.get() : m_pMenuFuli.get(); }

private:
    ZRN_KaifujijinMain();
    void recvBuy(ZRN_MsgBuffer* body);
    void recvClaim(ZRN_MsgBuffer* body);
    void onClaim(uint8_t page, uint8_t tierId);
    // The rows of the current page, built again while rebuilding.
    template <class Tiers, class Claimed>
    void showRows(const Tiers& tiers, const Claimed& claimed);

    engine::RefPtr<engine::Node> m_pNodeRecharge;
    engine::RefPtr<engine::MenuItem> m_pMenuOS;
    engine::RefPtr<engine::MenuItem> m_pMenuFuli;
    engine::RefPtr<engine::Node> m_pNodeOS;
    engine::RefPtr<engine::Node> m_pNodeFuli;
    engine::RefPtr<engine::Node> m_pNodeEnableVip;
    engine::RefPtr<engine::Node> m_pNodeNotBuy;
    engine::RefPtr<engine::Node> m_pNodeHaveBuy;
    engine::RefPtr<engine::Label> m_pLabelGetGold;
    engine::RefPtr<engine::Label> m_pLabelLeftGold;
    engine::RefPtr<engine::Node> m_pNodeBuyCount;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Label> m_pLabelGetTotalGold;
    engine::RefPtr<engine::Label> m_pLabelBuyNeed;
    engine::RefPtr<engine::Label> m_pLabelNeedVIP;

    ZRN_FunctionKaifujijin* m_pFund = nullptr;
    engine::RefPtr<engine::Label> m_pVipLabel;
    engine::RefPtr<engine::Label> m_pBuyCountLabel;
    engine::RefPtr<engine::Layer> m_pRowLayer;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
    uint8_t m_nPage = 0;
    bool m_bRebuild = false;
};
