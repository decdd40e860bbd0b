#pragma once

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
}
class ZRN_PolishUpdate;

// One step of a one-key fate run in the result list.
//
// Layout "res/onkey_node_polish.ccbi":
//   m_pLabelTitle, m_pLabelPolishValue, m_pLabelPolishStoneCost, m_pLabelRewardPolishValue  labels
//   m_pNodeSize  node  the row's size
class ZRN_OnekeyNodePolish : public ZRN_ResWindow
{
public:
    ENGINE_CREATE_FUNC(ZRN_OnekeyNodePolish)
    ~ZRN_OnekeyNodePolish() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onFinishedInitialize() override;
    void onResetWnd() override {}

    // Step n (from 1); nothing for a null step.
    void setData(ZRN_PolishUpdate* update, int n);
    // The size of m_pNodeSize, measured once for the process.
    static engine::Size getNodeSize();

protected:
    ZRN_OnekeyNodePolish();

private:
    engine::RefPtr<engine::Label> m_pLabelTitle;
    engine::RefPtr<engine::Label> m_pLabelPolishValue;
    engine::RefPtr<engine::Label> m_pLabelPolishStoneCost;
    engine::RefPtr<engine::Label> m_pLabelRewardPolishValue;
    engine::RefPtr<engine::Node> m_pNodeSize;
};
