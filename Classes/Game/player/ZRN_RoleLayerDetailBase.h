#pragma once

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "player/ZRN_RoleDetailBasic.h"

namespace engine
{
class Label;
class ProgressTimer;
class Sprite;
} // namespace engine

// What the resource strips at the top of the feature windows share: the layout members any of
// them may bind and the drawing of each value from the player record. Each strip overrides the
// hooks of the values it shows and runs them, in its own order, on reset.
//
// Layout members (a strip's layout holds some of them):
//   m_pLabelCoin, m_pLabelGold, m_pLabelTili, m_pLabelJingLi, m_pLabelLevel, m_pLabelPower,
//   m_pLabelName  labels
//   m_pSpExp      sprite, replaced by the experience bar
//   m_pNodeVip    node holding the VIP digits
class ZRN_RoleLayerDetailBase : public ZRN_ResWindow, public ZRN_RoleDetailBasic
{
public:
    ~ZRN_RoleLayerDetailBase() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Makes the experience bar where the layout has one and draws everything.
    void onFinishedInitialize() override;

    engine::ProgressTimer* getExpBar() const { return m_pExpBar.get(); }
    // Replaces the holder's children with the player's VIP digits, anchored as given.
    static void showVipLevel(engine::Node* holder, const engine::Vec2& anchor);

protected:
    explicit ZRN_RoleLayerDetailBase(const char* layout);

    // Coins and gold (with the bonus) shortened with "万" above 99999.
    void drawCoin();
    void drawGold();
    // Current of maximum: "12/120".
    void drawTili();
    void drawJingli();
    void drawLevel();
    // The formation's fight power, shortened as the coins.
    void drawPower();
    // The experience bar's fill from the record.
    void drawExp();
    void drawName();
    // Replaces the VIP digits.
    void drawVipLevel();

    engine::RefPtr<engine::Label> m_pLabelCoin;
    engine::RefPtr<engine::Label> m_pLabelGold;
    engine::RefPtr<engine::Label> m_pLabelTili;
    engine::RefPtr<engine::Label> m_pLabelJingLi;
    engine::RefPtr<engine::Label> m_pLabelLevel;
    engine::RefPtr<engine::Label> m_pLabelPower;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Sprite> m_pSpExp;
    engine::RefPtr<engine::Node> m_pNodeVip;
    engine::RefPtr<engine::ProgressTimer> m_pExpBar;
};
