#pragma once

#include <cstdint>

#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Sprite;
}
class ZRN_PartnerData;
class ZRN_PartnerTemplate;

// One card picture (the large portrait) of an owned partner, held by uid and looked up in
// the partner store on every redraw, or of a template. A touch goes to the nearest ancestor
// that is a ZRN_UnityIconDelegate.
//
// Layout "res/card_node_image.ccbi":
//   m_pSpriteCard  sprite  the card picture
//   m_pSize        node    its content size becomes the node's
//   handler "onCardClicked" (menu item over the card)
class ZRN_NodePartnerCard : public ZRN_ResWindow
{
public:
    ENGINE_CREATE_FUNC(ZRN_NodePartnerCard)
    static ZRN_NodePartnerCard* createByUid(uint64_t uid);
    static ZRN_NodePartnerCard* createByTid(uint16_t tid, int value);
    ~ZRN_NodePartnerCard() override;

    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    // Each clears the other id and redraws.
    void setUid(uint64_t uid);
    void setTid(uint16_t tid, int value);
    // The card picture of the partner or template; false for null.
    bool resetByPetData(ZRN_PartnerData* partner);
    bool resetByTemplate(ZRN_PartnerTemplate* partner);
    void setTouchEnable(bool enable) { m_bTouchEnable = enable; }

    uint64_t getUid() const { return m_nUid; }
    uint16_t getTid() const { return m_nTid; }
    engine::Sprite* getSpriteCard() const { return m_pSpriteCard.get(); }

protected:
    ZRN_NodePartnerCard();

private:
    void onCardClicked(engine::Ref* sender);
    // The picture of the file, or the layout's empty card when there is none.
    bool showCard(const std::string& file);

    engine::RefPtr<engine::Sprite> m_pSpriteCard;
    engine::RefPtr<engine::Node> m_pSize;
    uint64_t m_nUid;
    uint16_t m_nTid;
    int m_nValue;
    bool m_bTouchEnable;
};
