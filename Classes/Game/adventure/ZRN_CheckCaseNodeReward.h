#pragma once

#include "adventure/ZRN_CheckCaseRewardData.h"
#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
} // namespace engine

// The gains of one explore attempt, played once by its "Default Timeline" and then removed:
// coin and role exp, one critical mark for x2, x4 or x8, and the item rewards in a row.
//
// Layout "res/fishing_node_reward.ccbi":
//   m_pTTFExp, m_pTTFCoin              labels
//   m_pNodeCrit1..3                    the x2, x4, x8 marks
//   m_pNodeGotItem                     shown when items were won
//   m_pNodeItem                        holds the item row
class ZRN_CheckCaseNodeReward : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/fishing_node_reward.ccbi";
    static constexpr const char* kTimeline = "Default Timeline";
    static constexpr int kMarks = 3;

    // Keeps the record and shows it.
    static ZRN_CheckCaseNodeReward* create(ZRN_CheckCaseRewardData* gains);
    ~ZRN_CheckCaseNodeReward() override;

    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    ZRN_CheckCaseRewardData* getData() const { return m_pData.get(); }
    engine::Label* getTTFCoin() const { return m_pTTFCoin.get(); }
    engine::Label* getTTFExp() const { return m_pTTFExp.get(); }
    // Mark 0, 1, 2: the x2, x4, x8 mark.
    engine::Node* getNodeCrit(int mark) const { return mark >= 0 && mark < kMarks ? m_pNodeCrit[mark].get() : nullptr; }
    engine::Node* getNodeGotItem() const { return m_pNodeGotItem.get(); }
    engine::Node* getNodeItem() const { return m_pNodeItem.get(); }

protected:
    explicit ZRN_CheckCaseNodeReward(ZRN_CheckCaseRewardData* gains);

private:
    void closeSelf();

    engine::RefPtr<ZRN_CheckCaseRewardData> m_pData;
    engine::RefPtr<engine::Label> m_pTTFExp;
    engine::RefPtr<engine::Label> m_pTTFCoin;
    engine::RefPtr<engine::Node> m_pNodeCrit[kMarks];
    engine::RefPtr<engine::Node> m_pNodeGotItem;
    engine::RefPtr<engine::Node> m_pNodeItem;
};
