#pragma once

#include <cstdint>
#include <memory>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"

namespace engine
{
class ControlButton;
class Label;
} // namespace engine
class ZRN_FunctionMammon;

// The god-of-wealth offering pane (activity 10010): offering gold wins a gold prize of up to
// the event's max gold. A five-digit counter rolls random numbers from the tap until the
// server's prize arrives, stops on it, two effects play and the prize is shown; a failed draw
// stops the counter on "00000". Ready -> rolling -> prize waiting -> effects -> pop-up -> ready.
//
// Layout "res/activity_layer_mammon.ccbi":
//   m_pTimeCount, m_pLabelMaxGold, m_pLabelNeedGold, m_pLabelLeftTime, m_pLabelMaxNum  labels
//   m_pNodeNumber1 ... m_pNodeNumber5      nodes (bound only)
//   m_pNodeViewSize                        node holding the counter
//   m_pNodeIn, m_pNodeOver                 offerings left / none left
//   m_pBtnGengfeng                         control button, handler onConsecrateClick
//   m_pNodeExplore1, m_pNodeExplore2       nodes holding the effects
//   a control button                       handler onRechargeClick
//
//   11970 u8 result; 1: u16 activity id, u32 max gold (skipped), u32 gold won, u32 cost
class ZRN_ActivityLayerMammon : public ZRN_MsgWindow
{
public:
    static constexpr const char* kLayout = "res/activity_layer_mammon.ccbi";
    static constexpr const char* kEffectLayout1 = "res/UI_CaiShenTianJiang_Tx_001.ccbi";
    static constexpr const char* kEffectLayout2 = "res/UI_CaiShenTianJiang_Tx_002.ccbi";
    static constexpr int kLoadingSeconds = 15;

    static ZRN_ActivityLayerMammon* create();
    ~ZRN_ActivityLayerMammon() override;

    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void updateTime(float dt);
    bool IsOpenActivity();
    void onConsecrateClick(engine::Ref* sender, engine::ControlEvent event);
    void onRechargeClick(engine::Ref* sender, engine::ControlEvent event);
    void rand_num();
    void update_num(float dt);
    void showReward(uint32_t prize);
    void popReward(uint32_t prize);

    bool isReady() const { return m_bReady; }
    bool isRolling() const;
    uint32_t getPrize() const { return m_nPrize; }
    engine::Label* getCounter() const { return m_pLabelNumber.get(); }
    engine::Label* getLabelLeftTime() const { return m_pLabelLeftTime.get(); }
    engine::Label* getLabelNeedGold() const { return m_pLabelNeedGold.get(); }
    engine::Node* getNodeIn() const { return m_pNodeIn.get(); }
    engine::Node* getNodeOver() const { return m_pNodeOver.get(); }
    engine::ControlButton* getButton() const { return m_pBtnGengfeng.get(); }

protected:
    ZRN_ActivityLayerMammon();

private:
    // The controller, looked up on each use: the function manager may go before the pane.
    static ZRN_FunctionMammon* function();
    void recvDraw(ZRN_MsgBuffer& body);
    void stopRolling();
    static engine::Node* loadEffect(const char* file, engine::Node* holder);

    engine::RefPtr<engine::Label> m_pLabelNumber;
    uint32_t m_nPrize = 0;
    bool m_bReady = true;
    // Expires with the pane, for callbacks of pop-ups that may outlive it.
    std::shared_ptr<int> m_pLife = std::make_shared<int>(0);
    engine::RefPtr<engine::Label> m_pTimeCount;
    engine::RefPtr<engine::Label> m_pLabelMaxGold;
    engine::RefPtr<engine::Label> m_pLabelNeedGold;
    engine::RefPtr<engine::Label> m_pLabelLeftTime;
    engine::RefPtr<engine::Label> m_pLabelMaxNum;
    engine::RefPtr<engine::Node> m_pNodeNumber1;
    engine::RefPtr<engine::Node> m_pNodeNumber2;
    engine::RefPtr<engine::Node> m_pNodeNumber3;
    engine::RefPtr<engine::Node> m_pNodeNumber4;
    engine::RefPtr<engine::Node> m_pNodeNumber5;
    engine::RefPtr<engine::Node> m_pNodeViewSize;
    engine::RefPtr<engine::Node> m_pNodeIn;
    engine::RefPtr<engine::Node> m_pNodeOver;
    engine::RefPtr<engine::ControlButton> m_pBtnGengfeng;
    engine::RefPtr<engine::Node> m_pNodeExplore1;
    engine::RefPtr<engine::Node> m_pNodeExplore2;
};
