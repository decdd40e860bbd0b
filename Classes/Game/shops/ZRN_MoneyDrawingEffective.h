#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
} // namespace engine

// The coins of one drawing rising over the money drawing window, with the mark of its critical
// multiplier; it removes itself when its timeline ends.
//
// Layout "res/coin_exchange_node_reward.ccbi" (its default timeline plays at once):
//   m_pTTFCoin                                  label  the coins
//   m_pNodeCrit1, m_pNodeCrit2, m_pNodeCrit3    nodes  the x2, x4 and x8 marks
class ZRN_MoneyDrawingEffective : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/coin_exchange_node_reward.ccbi";

    static ZRN_MoneyDrawingEffective* create();
    ~ZRN_MoneyDrawingEffective() override;

    // Only the mark of 2, 4 or 8 shows; any other multiplier shows none.
    void setBounusTimes(int crit);
    void setCoin(uint32_t coins);

    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;

    engine::Label* getTTFCoin() const { return m_pTTFCoin.get(); }
    engine::Node* getNodeCrit(int slot) const;

private:
    ZRN_MoneyDrawingEffective();

    engine::RefPtr<engine::Label> m_pTTFCoin;
    engine::RefPtr<engine::Node> m_pNodeCrit1;
    engine::RefPtr<engine::Node> m_pNodeCrit2;
    engine::RefPtr<engine::Node> m_pNodeCrit3;
};
