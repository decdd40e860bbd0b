#pragma once

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/functions/ZRN_FunctionAblity.h"

#include "framework/tables/ZRN_RewardData.h"

// An older window of up to ten partner rewards, one reward cell per card holder; nothing
// opens it. Its commit button closes it.
//
// Layout "res/reward_layer_ten.ccbi": card members card0 .. card9, holder members node0 ..
// node9; control handler onCommitClicked.
class ZRN_LayerRewardTen : public ZRN_FunctionAblity
{
public:
    static constexpr const char* kLayout = "res/reward_layer_ten.ccbi";
    static constexpr int kCards = 10;

    static ZRN_LayerRewardTen* create(const engine::RefVector<ZRN_RewardData>& rewards);
    ~ZRN_LayerRewardTen() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onResetWnd() override;

    void onCommitClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::Node* getCard(int i) const { return i >= 0 && i < kCards ? m_pCard[i].get() : nullptr; }
    engine::Node* getHolder(int i) const { return i >= 0 && i < kCards ? m_pHolder[i].get() : nullptr; }

protected:
    explicit ZRN_LayerRewardTen(const engine::RefVector<ZRN_RewardData>& rewards);

private:
    engine::RefVector<ZRN_RewardData> m_vRewards;
    engine::RefPtr<engine::Node> m_pCard[kCards];
    engine::RefPtr<engine::Node> m_pHolder[kCards];
};
