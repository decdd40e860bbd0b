#pragma once

#include <string>

#include "account/ZRN_FunctionRechargeShop.h"
#include "base/RefPtr.h"

namespace engine
{
class Label;
class Node;
class ProgressTimer;
} // namespace engine

// The VIP line of the recharge and VIP windows: the player's VIP level in digits, the bar to
// the next level and the rich text saying what is still to recharge.
class ZRN_PayVipLine
{
public:
    ZRN_PayVipLine();
    ~ZRN_PayVipLine();

    void bind(engine::ProgressTimer* progress, engine::Node* richTextNode, engine::Label* digits);
    // Draws the player's line; false, leaving it as it was, when a VIP limits row is missing.
    bool show(ZRN_FunctionRechargeShop::VipAmount amount, const char* maxColour);

    // The mark-up last shown.
    const std::string& getText() const { return m_strText; }
    engine::ProgressTimer* getProgress() const { return m_pProgress.get(); }
    engine::Node* getRichTextNode() const { return m_pRichTextNode.get(); }
    engine::Label* getDigits() const { return m_pDigits.get(); }

private:
    engine::RefPtr<engine::ProgressTimer> m_pProgress;
    engine::RefPtr<engine::Node> m_pRichTextNode;
    engine::RefPtr<engine::Label> m_pDigits;
    std::string m_strText;
};
