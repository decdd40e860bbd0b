#pragma once

#include <cstdint>

#include "base/RefVector.h"
#include "framework/windows/ZRN_MsgWindow.h"
#include "partners/ZRN_PartnerAblity.h"

namespace engine
{
class Label;
class MenuItem;
class NineSliceSprite;
class ScrollView;
class Sprite;
}
class ZRN_PartnerTemplate;

// The partner detail window: one owned partner, or a template at a level and rank, with its
// card, grade, type and aptitude over a scroll list of panels (basic, skills, fate, bonds,
// talents, description). A group of owned partners can be browsed with the arrows; a tap on
// the card plays the partner's voice line (once per 3 s).
//
// The bound partner and the group are retained and followed by uid: when the partner store
// replaces its records they are bound again, a partner it removes leaves the group, and the
// window closes when the partner it shows is gone.
//
// Layout "res/card_layer_detail.ccbi" (full-screen touch blocker):
//   m_pLabelName, m_pLabelIntelligent, m_pLabelQuality, m_pLabelZizhi  labels
//   m_pMenuLeft, m_pMenuRight  menu items "onLeftClicked", "onRightClicked"
//   m_pSpCard            sprite      the card (a menu item over it: "onPartnerClicked")
//   m_pLabelType         sprite      the partner type's picture
//   m_pScaleBackground   nine-slice  background, grown on tall screens
//   m_pNodeContainer     node        the area of the panel list, grown on tall screens
//   m_pNodeOperat        node        holds the replace button (control "onReplaceClicked")
//   handler "onCloseClicked" (menu item)
class ZRN_CardLayerDetailNew : public ZRN_MsgWindow, public ZRN_PartnerAblity
{
public:
    // Tags of the panels in the list.
    enum CardDetailType
    {
        kDetailBasic = 1,
        kDetailSkill = 2,
        kDetailFate = 3,
        kDetailJiban = 4,
        kDetailTalents = 5,
        kDetailDescription = 6,
    };
    static constexpr int kPickerTag = 100;
    static constexpr float kVoiceSeconds = 3.0f;

    ENGINE_CREATE_FUNC(ZRN_CardLayerDetailNew)
    ~ZRN_CardLayerDetailNew() override;

    void onFinishedInitialize() override;
    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void onRefresh() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    virtual bool getSingle() const { return m_bSingle; }
    virtual void setSingle(bool single) { m_bSingle = single; }

    // Scrolls the panel of that tag into view; nothing without it.
    void showType(CardDetailType type);
    void setShowContainer(const std::vector<ZRN_PartnerData*>& group);
    // Binds group member `index`; nothing outside the group.
    void showPartnerDataWithIndex(int index);

    void onDetailClicked(ZRN_PartnerData* partner, ZRN_PartnerTemplate* partnerTemplate);
    void onUpdateClicked(ZRN_PartnerData* partner);
    void onEnhanceClicked(ZRN_PartnerData* partner);
    void onFateClicked(ZRN_PartnerData* partner);
    void onExchangeClicked(ZRN_PartnerData* partner);
    void resetByData() {}
    void resetByTemplate() {}

    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }
    // The panel list built by the last reset, or null.
    engine::Node* getPanelStack() const { return m_pPanelStack.get(); }
    const engine::RefVector<ZRN_PartnerData>& getGroup() const { return m_vGroup; }
    int getCurrentIndex() const { return m_nCurrentIndex; }
    bool isVoicePlaying() const { return m_bVoicePlaying; }

protected:
    ZRN_CardLayerDetailNew();

private:
    void onCloseClicked(engine::Ref* sender);
    void onLeftClicked(engine::Ref* sender);
    void onRightClicked(engine::Ref* sender);
    void onPartnerClicked(engine::Ref* sender);
    void onReplaceClicked(engine::Ref* sender, engine::ControlEvent event);
    // Builds the panel list of what is bound; null for a partner without template.
    engine::Node* buildPanelStack(ZRN_PartnerTemplate* partnerTemplate);
    // The level gate of a culture panel (1 level-up, 2 rank-up, 3 fate); false with the
    // floating message when the player is below it.
    bool passCultureGate(int panel) const;
    void openCulture(ZRN_PartnerData* partner, int panel);
    // Follows the partner store after a change: true when the window stays open.
    bool followStore();
    void close();
    void recv_put_on(ZRN_MsgBuffer& body);

    engine::RefPtr<engine::ScrollView> m_pScrollView;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::MenuItem> m_pMenuLeft;
    engine::RefPtr<engine::MenuItem> m_pMenuRight;
    engine::RefPtr<engine::Sprite> m_pSpCard;
    engine::RefPtr<engine::Label> m_pLabelIntelligent;
    engine::RefPtr<engine::Sprite> m_pLabelType;
    engine::RefPtr<engine::NineSliceSprite> m_pScaleBackground;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Node> m_pNodeOperat;
    engine::RefPtr<engine::Label> m_pLabelQuality;
    engine::RefPtr<engine::Label> m_pLabelZizhi;
    engine::RefPtr<engine::Node> m_pPanelStack;
    bool m_bVoicePlaying;
    engine::RefVector<ZRN_PartnerData> m_vGroup;
    int m_nCurrentIndex;
    bool m_bSingle;
};
