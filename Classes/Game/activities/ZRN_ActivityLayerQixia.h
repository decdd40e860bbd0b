#pragma once

#include <cstdint>
#include <memory>

#include "activities/ZRN_ActivityExchangeOpener.h"
#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/windows/ZRN_MsgWindow.h"

namespace engine
{
class Label;
class Sprite;
} // namespace engine
class ZRN_FunctionQixia;
class ZRN_QixiaInfo;
class ZRN_RewardData;

// The activity centre's pane of a partner-draw sub-event: 10012 (limited draw, with its rank
// and rank rewards) or 10013 (points draw). It shows the time left, the prices or free draws,
// the draw points and the featured partner, and draws one or ten partners through the recruit
// result windows, whose again buttons draw once more.
//
// Layout "res/activity_layer_qixialaixi.ccbi": labels m_pLabelLeftTime, m_pLabelIntegration,
// m_pLabelRank, m_pLabelReward, m_pLabelCostGlod1, m_pLabelCostGlod2, m_pLabelExchangeReward,
// m_pLabelCurRank, m_pLabelFreeCount, m_plabel1..m_plabel3; nodes m_pNodeRewardView,
// m_pNodeNowReport, m_pNodeCurRank (10012 only), m_pNodeRewardExchange (10013 only),
// m_pNodeCostCoin, m_pNodeFree; sprite m_pSpriFullCard. Menu handlers onRuleClicked,
// onIntegrateRankClicked, onExchangeRewardClicked, onViewRewardClicked; control handlers
// onToyOneClicked, onToyTenClicked.
//
//   13903 u32 activity id, u8 kind (0 one, 1 ten)        sent by the draw buttons
//   13904 u32 activity id, u8 kind, u8 result; 0: u32 free draws, u16 rank, u16 n,
//         n rewards (second reward-view form)
//   13905 u32 the limited draw's id                        the ranking button; 13906 opens it
// The exchange button (10013) opens the exchange pop-up of the points draw's related welfare
// activity, after the detail the pane asked for (11911 of that id) when it had none.
class ZRN_ActivityLayerQixia : public ZRN_MsgWindow
{
public:
    static constexpr const char* kLayout = "res/activity_layer_qixialaixi.ccbi";
    static constexpr int kPointsPush = 10149;
    static constexpr int kWaitSeconds = 15;
    static constexpr int kDrawSound = 8;
    static constexpr int kLimitedRule = 314;
    static constexpr int kPointsRule = 315;
    static constexpr float kTimeInterval = 1.0f;

    static ZRN_ActivityLayerQixia* create(uint16_t activityId);
    ~ZRN_ActivityLayerQixia() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void updateTime(float dt);

    void onRuleClicked(engine::Ref* sender);
    void onIntegrateRankClicked(engine::Ref* sender);
    void onExchangeRewardClicked(engine::Ref* sender);
    void onViewRewardClicked(engine::Ref* sender);
    void onToyOneClicked(engine::Ref* sender, engine::ControlEvent event);
    void onToyTenClicked(engine::Ref* sender, engine::ControlEvent event);

    // The again buttons of the result windows.
    void onOneMoreClicked(ZRN_ResWindow* result);
    void onTenMoreClicked(ZRN_ResWindow* result);

    // The text of a draw result other than 0; empty for codes without one.
    static const char* resultText(uint8_t code);

    uint16_t getActivityID() const { return m_nActivityID; }
    ZRN_ResWindow* getPendingResult() const { return m_pPendingResult.get(); }
    engine::Label* getLabelLeftTime() const { return m_pLabelLeftTime.get(); }
    engine::Label* getLabelIntegration() const { return m_pLabelIntegration.get(); }
    engine::Label* getLabelCostGlod1() const { return m_pLabelCostGlod1.get(); }
    engine::Label* getLabelCostGlod2() const { return m_pLabelCostGlod2.get(); }
    engine::Label* getLabelCurRank() const { return m_pLabelCurRank.get(); }
    engine::Label* getLabelFreeCount() const { return m_pLabelFreeCount.get(); }
    engine::Node* getNodeFree() const { return m_pNodeFree.get(); }
    engine::Node* getNodeCostCoin() const { return m_pNodeCostCoin.get(); }
    engine::Node* getNodeRewardView() const { return m_pNodeRewardView.get(); }
    engine::Node* getNodeCurRank() const { return m_pNodeCurRank.get(); }
    engine::Node* getNodeRewardExchange() const { return m_pNodeRewardExchange.get(); }
    engine::Sprite* getSpriFullCard() const { return m_pSpriFullCard.get(); }
    bool isWaitingForExchange() const { return m_exchange.isWaiting(); }

protected:
    explicit ZRN_ActivityLayerQixia(uint16_t activityId);

private:
    // The sub-event's record, or null without controller.
    ZRN_QixiaInfo* info() const;
    // The controller is there and the server has the sub-event open; otherwise "活动已结束".
    bool IsOpenActivity() const;
    // Asks to pay `cost` gold for a draw of that kind; a pending result window is closed
    // before the draw is sent.
    void confirmDraw(uint8_t kind, uint16_t cost, const char* text);
    void sendDraw(uint8_t kind);
    void closePending();
    void showRewardByRecv(ZRN_MsgBuffer& body);
    void showResults(const engine::RefVector<ZRN_RewardData>& rewards);
    // Pushes the window onto the nearest activity-centre window above the pane.
    void pushOntoCentre(ZRN_Window* window);

    ZRN_FunctionQixia* m_pQixia = nullptr;
    uint16_t m_nActivityID;
    engine::RefPtr<ZRN_ResWindow> m_pPendingResult;
    ZRN_ActivityExchangeOpener m_exchange;
    // Lets callbacks of boxes and result windows find out the pane is gone.
    std::shared_ptr<ZRN_ActivityLayerQixia*> m_pAlive;

    engine::RefPtr<engine::Label> m_pLabelLeftTime;
    engine::RefPtr<engine::Label> m_pLabelIntegration;
    engine::RefPtr<engine::Label> m_pLabelRank;
    engine::RefPtr<engine::Label> m_pLabelReward;
    engine::RefPtr<engine::Label> m_pLabelCostGlod1;
    engine::RefPtr<engine::Label> m_pLabelCostGlod2;
    engine::RefPtr<engine::Node> m_pNodeRewardView;
    engine::RefPtr<engine::Node> m_pNodeNowReport;
    engine::RefPtr<engine::Node> m_pNodeCurRank;
    engine::RefPtr<engine::Node> m_pNodeRewardExchange;
    engine::RefPtr<engine::Label> m_pLabelExchangeReward;
    engine::RefPtr<engine::Label> m_pLabelCurRank;
    engine::RefPtr<engine::Sprite> m_pSpriFullCard;
    engine::RefPtr<engine::Node> m_pNodeCostCoin;
    engine::RefPtr<engine::Node> m_pNodeFree;
    engine::RefPtr<engine::Label> m_pLabelFreeCount;
    engine::RefPtr<engine::Label> m_plabel1;
    engine::RefPtr<engine::Label> m_plabel2;
    engine::RefPtr<engine::Label> m_plabel3;
};
