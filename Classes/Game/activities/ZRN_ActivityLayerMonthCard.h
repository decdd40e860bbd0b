#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"
#include "ui/Control.h"

namespace engine
{
class ControlButton;
class Label;
} // namespace engine
class ZRN_FunctionRechargeShop;

// The month cards' pane in the activity centre: per card (the 25 card, the 50 card) its days
// left, name, price, gold per day and today's state from the recharge function's month-card
// record, and a button that draws today's gold while days are left and today's is not drawn.
// A draw (11917) shows the loading overlay; its reply (11918) carries nothing the pane reads,
// so the pane asks for the cards again (11913) and redraws on their reply (11914).
//
// Layout "res/activity_layer_monthcard.ccbi":
//   m_pBtn25, m_pBtn50               control buttons, "onLingqu25Click", "onLingqu50Click"
//   m_pNode1 .. m_pNode4             nodes
//   m_pLabelLeft25, m_pLabelLeft50   labels, the days left
//   m_pLabel25_1 .. m_pLabel25_4     labels: name, price, gold per day, today's state
//   m_pLabel50_1 .. m_pLabel50_4
class ZRN_ActivityLayerMonthCard : public ZRN_MsgWindow
{
public:
    static constexpr int kCard25 = 1;
    static constexpr int kCard50 = 2;

    static ZRN_ActivityLayerMonthCard* create();
    ~ZRN_ActivityLayerMonthCard() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void onLingqu25Click(engine::Ref* sender, engine::ControlEvent event);
    void onLingqu50Click(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getButton(int card) const { return card == kCard25 ? m_pBtn25.get() : m_pBtn50.get(); }
    engine::Label* getLeftLabel(int card) const
    {
        return card == kCard25 ? m_pLabelLeft25.get() : m_pLabelLeft50.get();
    }
    // The row's label 1 to 4.
    engine::Label* getLabel(int card, int index) const;
    // The node's own draw, beside the card's draw below.
    using ZRN_MsgWindow::draw;

protected:
    ZRN_ActivityLayerMonthCard();

private:
    static ZRN_FunctionRechargeShop* rechargeShop();
    // Draws the card's row: days left, price, gold per day, drawn today.
    void showCard(int card, int daysLeft, bool drawn, int price, int goldPerDay);
    void draw(int card);

    engine::RefPtr<engine::ControlButton> m_pBtn25;
    engine::RefPtr<engine::ControlButton> m_pBtn50;
    engine::RefPtr<engine::Node> m_pNode1;
    engine::RefPtr<engine::Node> m_pNode2;
    engine::RefPtr<engine::Node> m_pNode3;
    engine::RefPtr<engine::Node> m_pNode4;
    engine::RefPtr<engine::Label> m_pLabelLeft25;
    engine::RefPtr<engine::Label> m_pLabelLeft50;
    engine::RefPtr<engine::Label> m_pLabel25[4];
    engine::RefPtr<engine::Label> m_pLabel50[4];
};
