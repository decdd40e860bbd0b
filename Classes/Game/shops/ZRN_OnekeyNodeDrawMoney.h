#pragma once

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

class ZRN_OneKeyMoneyDrawData;

namespace engine
{
class Label;
} // namespace engine

// One drawing of a batch in the batch's result list: "第%zd次招财", its gold and coins, and the
// x2, x4 or x8 mark of its critical multiplier.
//
// Layout "res/onkey_node_draw_money.ccbi":
//   m_pNodeSize                               node    its size is the row's
//   m_pLabelTitle, m_pLabelRewardCoin, m_pLabelCost   labels
//   m_pIcon2, m_pIcon4, m_pIcon8              the marks
class ZRN_OnekeyNodeDrawMoney : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/onkey_node_draw_money.ccbi";

    static ZRN_OnekeyNodeDrawMoney* create();
    ~ZRN_OnekeyNodeDrawMoney() override;
    // Measured once on a first row; (-1, -1) until one could be made.
    static engine::Size getNodeSize();

    // Shows the drawing (nothing for null).
    void setData(const ZRN_OneKeyMoneyDrawData* step);

    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;

    engine::Label* getLabelTitle() const { return m_pLabelTitle.get(); }
    engine::Label* getLabelRewardCoin() const { return m_pLabelRewardCoin.get(); }
    engine::Label* getLabelCost() const { return m_pLabelCost.get(); }
    // The marks of x2, x4 and x8.
    engine::Node* getIcon(int crit) const;

private:
    ZRN_OnekeyNodeDrawMoney();

    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pLabelTitle;
    engine::RefPtr<engine::Label> m_pLabelRewardCoin;
    engine::RefPtr<engine::Label> m_pLabelCost;
    engine::RefPtr<engine::Node> m_pIcon2;
    engine::RefPtr<engine::Node> m_pIcon4;
    engine::RefPtr<engine::Node> m_pIcon8;
};
