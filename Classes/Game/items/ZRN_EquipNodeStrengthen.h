#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"
#include "items/ZRN_EquipOperatAblity.h"

namespace engine
{
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// The strengthen panel of the equipment upgrade window: the piece's name, picture, level
// against the player's level (the cap), the coins of the next level and up to four attribute
// rows with their next-level values. Strengthens one level (10620) or, from the VIP gate, as far
// as the coins allow (10622), and celebrates a success with ZRN_StrengthEquipDone. The
// inventory has applied a reply before the panel reads it (it registers earlier).
//
// Layout "res/item_node_strengthen_new.ccbi":
//   m_pLabelName, m_pLabelCost, m_pLabelLevel          labels
//   m_pSprIcon                                          sprite
//   m_pNodeAttribute                                    node   holds the rows, centred in it
//   m_pBtnStrengthen        control button  handler onStrengthenClicked
//   m_pBtnOneKeyStrengthen  control button  handler onOnkeyStrengthenClicked
//   m_pNodeExplore                                      node   host of the one-key effect
//   m_pNodeAtt1..4 with m_pLabelType1..4, m_pLabelValue1..4           current rows
//   m_pNodeAdd1..4 with m_pLabelAddType1..4, m_pLabelAddValue1..4     next-level rows
class ZRN_EquipNodeStrengthen : public ZRN_MsgWindow, public ZRN_EquipOperatAblity
{
public:
    static constexpr const char* kLayout = "res/item_node_strengthen_new.ccbi";
    static constexpr int kRows = 4;
    static constexpr int kStrengthenSound = 12;

    ~ZRN_EquipNodeStrengthen() override;

    // Registers 10621 and 10623; null when the layout cannot be loaded.
    static ZRN_EquipNodeStrengthen* create();

    void onRefresh() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // A level shown while the one-key effect runs: the level label and the rows.
    void setAnimationEquipData(int level);
    // The rows at the level; 0 means the item's own level.
    void resetAttrbute(uint16_t level);

    void onStrengthenClicked(engine::Ref* sender, engine::ControlEvent event);
    void onOnkeyStrengthenClicked(engine::Ref* sender, engine::ControlEvent event);

    // The text of a failed strengthen code; empty for 0 and above 6.
    static std::string failureText(uint8_t code);
    uint16_t getShownLevel() const { return m_nShownLevel; }

protected:
    ZRN_EquipNodeStrengthen();

private:
    void recvStrengthen(ZRN_MsgBuffer* body);
    void recvOnekeyStrengthen(ZRN_MsgBuffer* body);
    // Reads the result byte; a failure shows its text. True for success.
    static bool readResult(ZRN_MsgBuffer* body);
    void showLevel(int level);

    uint16_t m_nShownLevel;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Sprite> m_pSprIcon;
    engine::RefPtr<engine::Node> m_pNodeAttribute;
    engine::RefPtr<engine::Label> m_pLabelCost;
    engine::RefPtr<engine::Label> m_pLabelLevel;
    engine::RefPtr<engine::ControlButton> m_pBtnStrengthen;
    engine::RefPtr<engine::ControlButton> m_pBtnOneKeyStrengthen;
    engine::RefPtr<engine::Node> m_pNodeExplore;
    engine::RefPtr<engine::Node> m_pNodeAtt[kRows];
    engine::RefPtr<engine::Label> m_pLabelType[kRows];
    engine::RefPtr<engine::Label> m_pLabelValue[kRows];
    engine::RefPtr<engine::Node> m_pNodeAdd[kRows];
    engine::RefPtr<engine::Label> m_pLabelAddType[kRows];
    engine::RefPtr<engine::Label> m_pLabelAddValue[kRows];
};
