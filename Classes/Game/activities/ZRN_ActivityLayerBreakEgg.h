#pragma once

#include <cstdint>
#include <memory>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"

namespace engine
{
class Label;
} // namespace engine
class ZRN_EffectBreakEgg;
class ZRN_FunctionBreakEgg;

// The break-golden-egg pane (activity 10011): three eggs, the count-down, the largest prize,
// the cost, the draws left and the hammers held. Tapping a whole egg spends a hammer and gold
// (11969); the egg breaks, then the gold won is shown; a big prize (300 or more) plays its
// effect first and brings the three eggs back whole, as does the end of a set of three.
//
// Layout "res/activity_layer_breakgoldegg.ccbi":
//   m_pTimeCount, m_pLabelTotalGold, m_pLabelLeftItem, m_pLabelHaveItem, m_pLabelCost,
//   m_pLabelZJD, m_pLabelB30BYB                             labels
//   m_pNodeExplore1 ... m_pNodeExplore3                      nodes holding the eggs
//   a control button                                         handler onRechargeClick
//
//   11970 u8 result; 1: u16 activity id, u32 max gold (skipped), u32 gold won, u32 cost
class ZRN_ActivityLayerBreakEgg : public ZRN_MsgWindow
{
public:
    static constexpr const char* kLayout = "res/activity_layer_breakgoldegg.ccbi";
    static constexpr const char* kBigPrizeLayout = "res/Ui_Zajindan_Tx_x30.ccbi";
    static constexpr uint8_t kNoEgg = 255;
    static constexpr uint8_t kAllBroken = 7;
    // A prize above this plays the big-prize effect first.
    static constexpr uint32_t kSmallPrize = 299;
    static constexpr float kBigPrizeSeconds = 2.5f;
    static constexpr int kLoadingSeconds = 15;
    // The idle animation of a random egg every this many seconds and one.
    static constexpr int kIdleSeconds = 4;

    static ZRN_ActivityLayerBreakEgg* create();
    ~ZRN_ActivityLayerBreakEgg() override;

    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void updateTime(float dt);
    void onClickEgg(int egg);
    bool IsOpenActivity();
    void onRechargeClick(engine::Ref* sender, engine::ControlEvent event);
    // The checks and draw of onClickEgg for the egg of the item's tag, after IsOpenActivity.
    void onBreakEggClick(engine::Ref* sender);
    void AnimationCallback();
    void pushReward(float dt);

    ZRN_EffectBreakEgg* getEgg(int egg) const;
    uint8_t getSelectedEgg() const { return m_nSelectedEgg; }
    bool isDrawing() const { return m_bDrawing; }
    uint32_t getGoldWon() const { return m_nGoldWon; }
    engine::Label* getTimeCount() const { return m_pTimeCount.get(); }
    engine::Label* getLabelHaveItem() const { return m_pLabelHaveItem.get(); }
    engine::Label* getLabelLeftItem() const { return m_pLabelLeftItem.get(); }
    engine::Label* getLabelCost() const { return m_pLabelCost.get(); }
    // The process-wide pacing of the idle animations.
    static int idleCounter();

protected:
    ZRN_ActivityLayerBreakEgg();

private:
    // The controller, looked up on each use: the function manager may go before the pane.
    static ZRN_FunctionBreakEgg* function();
    // The hammer and gold checks, then the overlay and the draw for that egg.
    void drawEgg(int egg);
    void recvDraw(ZRN_MsgBuffer& body);
    void resetEggs(bool broken);
    static uint32_t hammers();
    static void showNoHammer();

    // Expires with the pane, for callbacks of pop-ups that may outlive it.
    std::shared_ptr<int> m_pLife = std::make_shared<int>(0);
    engine::RefPtr<ZRN_EffectBreakEgg> m_pEggs[3];
    uint8_t m_nSelectedEgg = kNoEgg;
    bool m_bDrawing = false;
    uint32_t m_nGoldWon = 0;
    engine::RefPtr<engine::Label> m_pTimeCount;
    engine::RefPtr<engine::Label> m_pLabelTotalGold;
    engine::RefPtr<engine::Label> m_pLabelLeftItem;
    engine::RefPtr<engine::Label> m_pLabelHaveItem;
    engine::RefPtr<engine::Label> m_pLabelCost;
    engine::RefPtr<engine::Label> m_pLabelZJD;
    engine::RefPtr<engine::Label> m_pLabelB30BYB;
    engine::RefPtr<engine::Node> m_pNodeExplore1;
    engine::RefPtr<engine::Node> m_pNodeExplore2;
    engine::RefPtr<engine::Node> m_pNodeExplore3;
};
