#pragma once

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

class ZRN_FishingUpdate;

namespace engine
{
class Label;
} // namespace engine

// One round of the one-key explore results: "培养第%d次", its coin and exp, the critical mark
// and up to three reward icons. Rounds with item rewards use ZRN_OnekeyNodeFishingReward.
//
// Layout "res/onkey_node_fishing.ccbi":
//   m_pNodeSize                          node    its size is the row's
//   m_pLabelTitle                        label
//   m_pNodeMoney, m_pLabelMoney          coin
//   m_pNodeExp, m_pLabelExp              role exp
//   m_pNodeReward1..3                    reward icon holders
//   m_pSprReward1..3                     the x2, x4, x8 marks
class ZRN_OnekeyNodeFishing : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/onkey_node_fishing.ccbi";
    static constexpr int kSlots = 3;

    static ZRN_OnekeyNodeFishing* create();
    ~ZRN_OnekeyNodeFishing() override;
    // Measured once on a first row; (-1, -1) until one could be made.
    static engine::Size getNodeSize();

    // Keeps the round (not owned) and its number, and shows them.
    void setData(ZRN_FishingUpdate* update, int round);
    engine::Label* getLabelTitle() const { return m_pLabelTitle.get(); }
    engine::Label* getLabelMoney() const { return m_pLabelMoney.get(); }
    // Slot 0..2.
    engine::Node* getNodeReward(int slot) const { return slot >= 0 && slot < kSlots ? m_pNodeReward[slot].get() : nullptr; }
    engine::Node* getSprReward(int slot) const { return slot >= 0 && slot < kSlots ? m_pSprReward[slot].get() : nullptr; }

    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    explicit ZRN_OnekeyNodeFishing(const char* layout = kLayout);

    engine::RefPtr<engine::Node> m_pNodeSize;

private:
    ZRN_FishingUpdate* m_pUpdate = nullptr;
    int m_nRound = 0;
    engine::RefPtr<engine::Label> m_pLabelTitle;
    engine::RefPtr<engine::Node> m_pNodeMoney;
    engine::RefPtr<engine::Label> m_pLabelMoney;
    engine::RefPtr<engine::Node> m_pNodeExp;
    engine::RefPtr<engine::Label> m_pLabelExp;
    engine::RefPtr<engine::Node> m_pNodeReward[kSlots];
    engine::RefPtr<engine::Node> m_pSprReward[kSlots];
};
