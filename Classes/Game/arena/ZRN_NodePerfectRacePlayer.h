#pragma once

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "ui/Control.h"

namespace engine
{
class Label;
class Sprite;
} // namespace engine
class ZRN_RaceFighter;

// A group member's row: head, name, level, fighting power and the line-up comparison.
// Layout "res/monsterrace_node_detail.ccbi": cellSize, node_enemy, node_friend (nodes),
// roleLevel, ttf_power, ttf_rolename (labels), sp_roleicon, sp_frame (sprites); menu handler
// "onIconClick", control handler "onCheckClicked".
class ZRN_NodePerfectRacePlayer : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/monsterrace_node_detail.ccbi";

    // Null when the layout cannot be built. The member is retained: a new list may replace it.
    static ZRN_NodePerfectRacePlayer* create(ZRN_RaceFighter* member);
    static engine::Size getNodeSize();
    ~ZRN_NodePerfectRacePlayer() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void setData(ZRN_RaceFighter* member);
    // The player's own row refuses; another asks for that player's line-up (10442).
    void onCheckClicked(engine::Ref* sender, engine::ControlEvent event);
    void onIconClick(engine::Ref* sender);

    engine::Node* getCellSizeNode() const { return cellSize.get(); }
    engine::Label* getPowerLabel() const { return ttf_power.get(); }
    engine::Label* getLevelLabel() const { return roleLevel.get(); }
    engine::Label* getNameLabel() const { return ttf_rolename.get(); }
    // The head shown: the member's, or the player's own for the player's row.
    uint32_t getShownHead() const { return m_nShownHead; }

    ZRN_NodePerfectRacePlayer();

private:
    engine::RefPtr<ZRN_RaceFighter> m_pMember;
    uint32_t m_nShownHead = 0;
    engine::RefPtr<engine::Node> cellSize;
    engine::RefPtr<engine::Node> node_enemy;
    engine::RefPtr<engine::Node> node_friend;
    engine::RefPtr<engine::Label> roleLevel;
    engine::RefPtr<engine::Label> ttf_power;
    engine::RefPtr<engine::Label> ttf_rolename;
    engine::RefPtr<engine::Sprite> sp_roleicon;
    engine::RefPtr<engine::Sprite> sp_frame;
};
