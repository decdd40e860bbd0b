#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Sprite;
} // namespace engine
class ZRN_PartnerData;

// One draggable partner card of the position editor.
//
// Layout "res/card_node_image_1.ccbi":
//   m_pNodeCard    node
//   m_pSpriteCard  sprite  the card picture
//   m_pNodeDetail  node
//   m_pLabelName   label   the partner's name
//   m_pMenuRoot    node
// Menu handler "onTouchClicked" (does nothing).
class ZRN_FormationNodeAdjustPartner : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/card_node_image_1.ccbi";

    static ZRN_FormationNodeAdjustPartner* create();
    ~ZRN_FormationNodeAdjustPartner() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onResetWnd() override;

    // The partner is kept by uid and looked up again on use.
    void setData(ZRN_PartnerData* partner);
    uint64_t getPartnerUid() const { return m_nPartnerUid; }
    virtual uint8_t getPos() const { return m_nPos; }
    virtual void setPos(uint8_t position) { m_nPos = position; }
    // Whether the world point lies on the card picture (its size centred on its parent's origin).
    bool isTouched(const engine::Vec2& worldPoint) const;
    // Moves the card to the world point over the duration; nothing without a parent.
    void setWorldPostionWithDuration(const engine::Vec2& worldPoint, float seconds);
    void onTouchClicked(engine::Ref* sender);

private:
    ZRN_FormationNodeAdjustPartner();

    engine::RefPtr<engine::Node> m_pNodeCard;
    engine::RefPtr<engine::Sprite> m_pSpriteCard;
    engine::RefPtr<engine::Node> m_pNodeDetail;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Node> m_pMenuRoot;
    uint64_t m_nPartnerUid;
    uint8_t m_nPos;
};
