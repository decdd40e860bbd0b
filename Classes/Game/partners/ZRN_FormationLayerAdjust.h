#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"

namespace engine
{
class Event;
class Label;
class Menu;
class MenuItemImage;
class Touch;
} // namespace engine
class ZRN_FormationNodeAdjustPartner;
class ZRN_FunctionFormation;

// The position editor: the team's cards on six seats; a card dropped on another seat asks for
// the swap (10409) and the cards move when the server confirms.
//
// Layout "res/formation_layer_set.ccbi":
//   m_pLabelPower                      label  the hint
//   m_pMainMenu                        menu   holds the six seats
//   m_pMenuImage1 .. m_pMenuImage6     image menu items, tag = position, handler "onAddClicked"
//   m_pNodePartner1 .. m_pNodePartner6 nodes  the card anchor of each seat
// Control handler "onCloseClicked". Messages: 10410, 10408.
class ZRN_FormationLayerAdjust : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kLayout = "res/formation_layer_set.ccbi";
    static constexpr uint8_t kSeats = 6;
    // The tag of the partner picker an empty seat opens.
    static constexpr int kPickerTag = 1;

    ZRN_FormationLayerAdjust();
    ~ZRN_FormationLayerAdjust() override;

    bool setFunctionInterface(ZRN_Function* function) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void installPartners();
    void addPartner(uint8_t position);
    // Every card glides to the anchor of its seat.
    void adjustPartnerPos();
    void exchangePos(uint8_t a, uint8_t b);
    void movePartner(uint8_t from, uint8_t to);
    // The seats are hidden while the seat limit is reached and a further seat opens later.
    void resetUnlockIndroduce();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void onAddClicked(engine::Ref* sender);
    void onCloseClicked(engine::Ref* sender, engine::ControlEvent event);

    ZRN_FormationNodeAdjustPartner* getCardAt(uint8_t position) const;
    engine::Node* getAnchor(uint8_t position) const;
    engine::MenuItemImage* getSeat(uint8_t position) const;

private:
    void recv_partner_move_pos(ZRN_MsgBuffer& body);

    engine::RefPtr<engine::Label> m_pLabelPower;
    engine::RefPtr<engine::Menu> m_pMainMenu;
    engine::RefPtr<engine::MenuItemImage> m_pMenuImage[kSeats + 1];
    engine::RefPtr<engine::Node> m_pNodePartner[kSeats + 1];
    engine::RefPtr<engine::Node> m_pCards;
    engine::RefPtr<ZRN_FormationNodeAdjustPartner> m_pDragged;
    ZRN_FunctionFormation* m_pFormation;
};
