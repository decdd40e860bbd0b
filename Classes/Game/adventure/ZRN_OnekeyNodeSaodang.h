#pragma once

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
}
class ZRN_RewardInfo;

// One swept round in the sweep result list: its number, coins, experience and up to four
// icons of its other rewards.
//
// Layout "res/one_key_saodang.ccbi":
//   m_pNodeSize  node  the row's size
//   m_pLabelTitle, m_pLabelMoney, m_pLabelExp  labels
//   m_pNodeMoney, m_pNodeExp, m_pNodeReward1..4  nodes
class ZRN_OnekeyNodeSaodang : public ZRN_ResWindow
{
public:
    static constexpr int kIconSlots = 4;

    ENGINE_CREATE_FUNC(ZRN_OnekeyNodeSaodang)
    ~ZRN_OnekeyNodeSaodang() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;

    // The round (not owned) and its number from 1.
    void setData(ZRN_RewardInfo* round, int number);
    // The size of m_pNodeSize, measured once for the process.
    static engine::Size getNodeSize();

protected:
    ZRN_OnekeyNodeSaodang();
    explicit ZRN_OnekeyNodeSaodang(const char* layout);

private:
    ZRN_RewardInfo* m_pRound = nullptr;
    int m_nNumber = 0;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pLabelTitle;
    engine::RefPtr<engine::Node> m_pNodeMoney;
    engine::RefPtr<engine::Label> m_pLabelMoney;
    engine::RefPtr<engine::Node> m_pNodeExp;
    engine::RefPtr<engine::Label> m_pLabelExp;
    engine::RefPtr<engine::Node> m_pNodeReward[kIconSlots];

    friend class ZRN_OnekeyNodeSaodangReward;
};
