#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "ui/ScrollViewDelegate.h"
#include "ui/TableViewDataSource.h"

namespace engine
{
class Label;
class MenuItemImage;
class ScrollView;
class Sprite;
} // namespace engine
class ZRN_EquipStrengthenData;
class ZRN_FormationNodeSelect;
class ZRN_FunctionFormation;
class ZRN_PartnerData;
class ZRN_TeamPartner;

// The formation window: the team as a carousel of partner cards, a strip of six seats, the
// shown partner's values and bonds, and the six equipment positions of its slot. In guest mode
// it shows another player's team, read-only, with a close button.
//
// Layout "res/formation_layer_info.ccbi":
//   m_pNodeContainer                         node   holds the seat strip
//   m_pLabelRoleName                         label  shown partner's name
//   m_pNodeCard                              node   holds the card carousel; its size is a page
//   m_pNodeEquip1 .. m_pNodeEquip6           nodes  equipment icon holders
//   m_pLabelEquipName1 .. m_pLabelEquipName6 labels shown while nothing is worn there
//   m_pNodeNew1 .. m_pNodeNew6               nodes  better-equipment marks
//   m_pLabelHp, m_pLabelAtk, m_pLabelPower, m_pLabelLevel, m_pLabelPhysicDefine,
//   m_pLabelMagicDefine                      labels
//   m_pLabelCombineSkill1 .. 6               labels the bonds
//   m_pBtnAdjustFormation, m_pBtnOnekeyEquip, m_pBtnOnekeyStrength, m_pBtnReplace
//                                            image menu items
//   m_pNodeGuestClose                        node   guest mode's close button
//   m_pSprType                               sprite attack-type picture
//   m_pLabelTitleJB, m_pLabelTitleJCSX       labels section titles
// Menu handlers: "onEquipClicked" (tag = equipment position), "onCardClicked",
// "onCardTeamSkillClicked", "onCloseClicked", "onAdjustFormationClicked", "onCardBasicClicked",
// "onPartnerReplaceClicked", "onOnekeyEquipClicked", "onOnekeyStrengthed"; control handlers
// "onEnhanceClicked", "onLevelUpClicked" (both do nothing).
//
// Messages: 10641, 10410, 10408, 10612, 10624, 10623, 10621, 10425, 10423, 10417, 10610, 10651.
class ZRN_FormationLayerMain : public ZRN_FunctionWindow,
                               public engine::ScrollViewDelegate,
                               public engine::TableViewDataSource
{
public:
    static constexpr const char* kLayout = "res/formation_layer_info.ccbi";
    static constexpr uint8_t kSeats = 6;
    // The tag of the partner picker this window opens.
    static constexpr int kPickerTag = 100;

    ZRN_FormationLayerMain();
    ~ZRN_FormationLayerMain() override;

    bool setFunctionInterface(ZRN_Function* function) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    // The one-key strengthen results, the last first.
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;

    // Own mode: a copy of the controller's slots, and the carousel again.
    void syncData();
    // A copy of six slots indexed by position 1..6 (slots[0] not read); the first occupied one
    // is shown.
    void setPartners(ZRN_TeamPartner* const* slots);
    void setShowPartner(uint8_t standIndex);
    void setShowPartnerPos(uint8_t position);
    void scrollToPos(uint8_t standIndex);
    void scrollToPartner(ZRN_TeamPartner* slot);
    // The stand index of the copy's slot at the position; 1 when none.
    uint8_t getStandIndexByPos(uint8_t position) const;
    uint8_t getPartnerCount() const;
    void setGuestMode(bool guest);
    bool getGuestMode() const { return m_bGuestMode; }
    uint16_t getRoleLevel() const { return m_nRoleLevel; }
    void setRoleLevel(uint16_t level) { m_nRoleLevel = level; }

    // The page a released card swipe lands on: stand index 1 right of the first card, the
    // last card beyond the end, else the nearest page (1 as well for a card width below 1).
    static uint8_t pageOfOffset(float offsetX, float cardWidth, float containerWidth, uint8_t cards);
    // Whether a bond of the shown partner is active over the window's slots.
    bool isBondActive(uint8_t type, const uint16_t needs[6], uint16_t shownType) const;

    ZRN_TeamPartner* getShownSlot() const { return m_pShown.get(); }
    ZRN_FormationNodeSelect* getSeat(uint8_t standIndex) const;
    engine::ScrollView* getCardView() const { return m_pCardView.get(); }
    uint16_t getLastVoiceType() const { return m_nLastVoiceType; }

    void onEquipClicked(engine::Ref* sender);
    void onCardClicked(engine::Ref* sender);
    void onCardTeamSkillClicked(engine::Ref* sender);
    void onCloseClicked(engine::Ref* sender);
    void onAdjustFormationClicked(engine::Ref* sender);
    void onCardBasicClicked(engine::Ref* sender);
    void onPartnerReplaceClicked(engine::Ref* sender);
    // The partner picker for the position, on the main scene's detail layer.
    void goSelectPartner(uint8_t position);
    // For an empty equipment position: the first free piece of its type in the exchange window,
    // on the detail layer; "无可穿戴装备" without one.
    void goSelectEquip(uint8_t equipPos);
    // The shown partner's detail window on a panel (ZRN_CardLayerDetailNew::CardDetailType).
    void goShowDetail(int panel);
    void onOnekeyEquipClicked(engine::Ref* sender);
    void onOnekeyStrengthed(engine::Ref* sender);
    void onEnhanceClicked(engine::Ref* sender, engine::ControlEvent event);
    void onLevelUpClicked(engine::Ref* sender, engine::ControlEvent event);
    void onPartnerIconClicked(ZRN_FormationNodeSelect* seat);

private:
    void resetCardContainer();
    void resetPartner();
    void resetPartnerIcons();
    void resetDetail();
    void resetEquips();
    void resetRemain();
    void copySlots(ZRN_TeamPartner* const* slots);
    ZRN_PartnerData* shownPartner() const;
    void recvOnekeyStrengthen(ZRN_MsgBuffer& body);

    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Label> m_pLabelRoleName;
    engine::RefPtr<engine::Node> m_pNodeCard;
    engine::RefPtr<engine::Node> m_pNodeEquip[kSeats + 1];
    engine::RefPtr<engine::Label> m_pLabelEquipName[kSeats + 1];
    engine::RefPtr<engine::Node> m_pNodeNew[kSeats + 1];
    engine::RefPtr<engine::Label> m_pLabelHp, m_pLabelAtk, m_pLabelPower, m_pLabelLevel;
    engine::RefPtr<engine::Label> m_pLabelPhysicDefine, m_pLabelMagicDefine;
    engine::RefPtr<engine::Label> m_pLabelCombineSkill[kSeats + 1];
    engine::RefPtr<engine::MenuItemImage> m_pBtnAdjustFormation, m_pBtnOnekeyEquip, m_pBtnOnekeyStrength,
        m_pBtnReplace;
    engine::RefPtr<engine::Node> m_pNodeGuestClose;
    engine::RefPtr<engine::Sprite> m_pSprType;
    engine::RefPtr<engine::Label> m_pLabelTitleJB, m_pLabelTitleJCSX;

    engine::RefPtr<ZRN_FormationNodeSelect> m_pSeats[kSeats + 1];
    engine::RefPtr<ZRN_TeamPartner> m_pSlots[kSeats + 1];
    engine::RefPtr<ZRN_TeamPartner> m_pShown;
    engine::RefPtr<engine::ScrollView> m_pCardView;
    engine::RefPtr<engine::ScrollView> m_pIconView;
    ZRN_FunctionFormation* m_pFormation;
    uint16_t m_nLastVoiceType;
    bool m_bGuestMode;
    uint16_t m_nRoleLevel;
    bool m_bSnapping;
    engine::RefVector<ZRN_EquipStrengthenData> m_vStrengthenResults;
};
