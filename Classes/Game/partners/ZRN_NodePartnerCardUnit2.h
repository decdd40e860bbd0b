#pragma once

#include <cstdint>

#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Sprite;
}
class ZRN_PartnerData;

// A card with the partner's name and level over it. The partner is retained.
//
// Layout "res/card_node_image_1.ccbi" (shared with the position editor's card, whose members
// and handler "onTouchClicked" this card leaves unbound):
//   m_pSpriteCard  sprite  the card picture
//   m_pTTFName     label   name with rank
//   m_pTTFLv       label   level
//   m_pNodeInfo    node    group of the two labels and their backgrounds
//   m_pSpriteBG1, m_pSpriteBG2  sprites  the labels' backgrounds
class ZRN_NodePartnerCardUnit2 : public ZRN_ResWindow
{
public:
    ENGINE_CREATE_FUNC(ZRN_NodePartnerCardUnit2)
    static ZRN_NodePartnerCardUnit2* createByData(ZRN_PartnerData* partner);
    static ZRN_NodePartnerCardUnit2* createByUid(uint64_t uid);
    ~ZRN_NodePartnerCardUnit2() override;

    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    // Retains the new partner, releases the old one, redraws.
    void setData(ZRN_PartnerData* partner);
    // The store's partner of the uid is drawn in place of the one set.
    void setUid(uint64_t uid);
    // Shows the info group; with a partner its backgrounds and labels fade in (1 s when
    // shown, 0.8 s otherwise).
    void setShowInfo(bool show);

    ZRN_PartnerData* getData() const { return m_pPartner.get(); }
    engine::Label* getLabelName() const { return m_pTTFName.get(); }
    engine::Label* getLabelLevel() const { return m_pTTFLv.get(); }
    engine::Node* getNodeInfo() const { return m_pNodeInfo.get(); }

protected:
    ZRN_NodePartnerCardUnit2();

private:
    engine::RefPtr<engine::Sprite> m_pSpriteCard;
    engine::RefPtr<engine::Label> m_pTTFName;
    engine::RefPtr<engine::Label> m_pTTFLv;
    engine::RefPtr<engine::Node> m_pNodeInfo;
    engine::RefPtr<engine::Sprite> m_pSpriteBG1;
    engine::RefPtr<engine::Sprite> m_pSpriteBG2;
    engine::RefPtr<ZRN_PartnerData> m_pPartner;
    uint64_t m_nUid;
};
