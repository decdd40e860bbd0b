#pragma once

#include <cstdint>
#include <memory>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "framework/windows/ZRN_TableViewDataSource.h"

namespace engine
{
class ControlButton;
class Label;
class TableView;
} // namespace engine
class ZRN_FunctionVipGift;
class ZRN_NodeVipGift;
class ZRN_RewardData;
class ZRN_ShopGoodsTemplate;

// The VIP gift window (function 303, also the pane of activity 10005): the role's VIP level
// and the gold to pay for the next, the daily VIP reward with its prices and buy button, and
// the VIP packs of shop 10002 bought through the shop hub (10704/10705).
//
// Layout "res/activity_layer_vipgift.ccbi":
//   m_pNodeDailyVipReward, m_pNodeContainer (the pack table), m_pNodeReward (the daily
//   reward's icons), m_pNodeCost (shown while the daily reward can be bought), m_pNodeHaveCost
//   nodes; m_pMenuReceive control button; m_pLabelVipLevel, m_pLabelOriginPrice,
//   m_pLabelNowPrice, m_pLabelHaveCost, m_pLabelDes labels.
//   Handlers: menu "onCloseClicked"; control "onVipClicked", "onClickReceive",
//   "onRechargeClicked".
//
// Messages: 11014 daily info -> redraw; 11016 daily purchase; 10705 pack purchase, announced
// only when it answers the VIP gift shop.
class ZRN_VipGiftMain : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kLayout = "res/activity_layer_vipgift.ccbi";
    static constexpr int kLoadingSeconds = 15;
    static constexpr int kTopVipLevel = 12;

    // Null unless the function is the VIP gift's controller or when the layout fails.
    static ZRN_VipGiftMain* create(ZRN_Function* function);
    ~ZRN_VipGiftMain() override;

    bool setFunctionInterface(ZRN_Function* function) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void getDailyRewardClicked(engine::Ref* sender, engine::ControlEvent event);
    void onBuyGift(uint16_t goodsId);
    void onVipClicked(engine::Ref* sender, engine::ControlEvent event);
    void onRechargeClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCloseClicked(engine::Ref* sender);

    void setRewardData(const engine::RefVector<ZRN_RewardData>& rewards);
    void setPrice(uint32_t originPrice, uint32_t price);
    // Drops the first pack no longer listed and reloads the table.
    void resetData();
    engine::Node* createVipGiftNode(ZRN_ShopGoodsTemplate* goods);
    void resetVipGiftNode(engine::Node* node, ZRN_ShopGoodsTemplate* goods, int index);

    // The gold still to pay for the next VIP level, never below 0.
    static uint32_t goldToNextLevel(uint32_t nextLevelPay, uint32_t paid);

    const engine::RefVector<ZRN_ShopGoodsTemplate>& getPacks() const { return m_vPacks; }
    engine::Label* getVipLevelLabel() const { return m_pLabelVipLevel.get(); }
    engine::Label* getDesLabel() const { return m_pLabelDes.get(); }
    engine::ControlButton* getReceiveButton() const { return m_pMenuReceive.get(); }
    engine::TableView* getTableView() const { return m_pTableView.get(); }

private:
    ZRN_VipGiftMain();
    void recvDailyVipInfo();
    void recvDailyVipDraw(ZRN_MsgBuffer* body);
    void recvShopBuy(ZRN_MsgBuffer* body);
    // The buy button and the two cost nodes by the daily reward's state.
    void showDailyState();
    void announcePurchase(const ZRN_ShopGoodsTemplate& goods);

    engine::RefPtr<engine::Node> m_pNodeDailyVipReward;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Node> m_pNodeReward;
    engine::RefPtr<engine::ControlButton> m_pMenuReceive;
    engine::RefPtr<engine::Label> m_pLabelVipLevel;
    engine::RefPtr<engine::Label> m_pLabelOriginPrice;
    engine::RefPtr<engine::Label> m_pLabelNowPrice;
    engine::RefPtr<engine::Node> m_pNodeCost;
    engine::RefPtr<engine::Node> m_pNodeHaveCost;
    engine::RefPtr<engine::Label> m_pLabelHaveCost;
    engine::RefPtr<engine::Label> m_pLabelDes;

    ZRN_FunctionVipGift* m_pVipGift = nullptr;
    engine::RefVector<ZRN_ShopGoodsTemplate> m_vPacks;
    std::unique_ptr<ZRN_TableViewDataSource<ZRN_ShopGoodsTemplate>> m_pSource;
    engine::RefPtr<engine::TableView> m_pTableView;
    uint16_t m_nBuyingGoods = 0;
};
