#pragma once

#include <vector>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/functions/ZRN_FunctionAblity.h"
#include "partners/ZRN_PartnerData.h"

namespace engine
{
class MenuItem;
class Node;
}
class ZRN_CardOperatAblity;

// Where a partner is trained: one panel at a time (level-up, rank-up, fate) for the current
// partner of a group the arrows browse. The group and the current partner are retained, so a
// partner the store drops while shown stays valid until the window lets it go.
//
// Layout "res/card_layer_update.ccbi" (full-screen blocker):
//   m_pMenuLeft, m_pMenuRight                     menu items  browse arrows
//   scale9sprite                                  node        background
//   m_pBtnUpdateLevel, m_pBtnEnhance, m_pBtnPolish menu items  the three tabs
//   m_pNodeContainer                              node        holds the panel
// Menu handlers "onLeftClicked", "onRightClicked", "onBackClicked", "onUpdateClicked",
// "onEnhanceClicked", "onPolishClicked".
class ZRN_CardLayerCulture : public ZRN_FunctionAblity
{
public:
    static constexpr int kPanelNone = 0;
    static constexpr int kPanelLevelUp = 1;
    static constexpr int kPanelRankUp = 2;
    static constexpr int kPanelFate = 3;

    ENGINE_CREATE_FUNC(ZRN_CardLayerCulture)
    ~ZRN_CardLayerCulture() override;

    // The player's level against the function table's level of the panel; below it the
    // floating message names the level needed and false comes back.
    static bool passPanelGate(int type);
    // A new window on one partner and its panel, not yet shown; null for a panel the player's
    // level keeps closed (after the gate's message), a null partner or a failed window.
    static ZRN_CardLayerCulture* createForPartner(ZRN_PartnerData* partner, int panel);

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;

    void pushCard(ZRN_PartnerData* partner);
    void setGroupCards(std::vector<ZRN_PartnerData*>& partners);
    // Makes group member `index` current; nothing for an index outside the group.
    void showCard(int index);
    // Opens panel 1, 2 or 3 at the next reset, past its level gate.
    void switch2Panel(int type);

    ZRN_PartnerData* getCurrentPartner() const { return m_pPartner.get(); }
    int getPanelType() const { return m_nPanelType; }
    int getCurrentIndex() const { return m_nIndex; }
    // The panel in the container; null before the first reset after a switch.
    engine::Node* getPanel() const;

    void onLeftClicked(engine::Ref* sender);
    void onRightClicked(engine::Ref* sender);
    void onBackClicked(engine::Ref* sender);
    void onUpdateClicked(engine::Ref* sender);
    void onEnhanceClicked(engine::Ref* sender);
    void onPolishClicked(engine::Ref* sender);

protected:
    ZRN_CardLayerCulture();

private:
    // A new panel of the type bound to this window; null for type 0 or when it cannot be built.
    engine::Node* createPanel(int type);

    engine::RefPtr<ZRN_PartnerData> m_pPartner;
    int m_nPanelType;
    ZRN_CardOperatAblity* m_pCurrentPanel;
    engine::RefVector<ZRN_PartnerData> m_vGroup;
    int m_nIndex;
    engine::RefPtr<engine::MenuItem> m_pMenuLeft;
    engine::RefPtr<engine::MenuItem> m_pMenuRight;
    engine::RefPtr<engine::Node> scale9sprite;
    engine::RefPtr<engine::MenuItem> m_pBtnUpdateLevel;
    engine::RefPtr<engine::MenuItem> m_pBtnEnhance;
    engine::RefPtr<engine::MenuItem> m_pBtnPolish;
    engine::RefPtr<engine::Node> m_pNodeContainer;
};
