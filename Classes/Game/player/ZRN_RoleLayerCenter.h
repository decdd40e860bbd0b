#pragma once

#include <cstdint>
#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"

namespace engine
{
class EditBox;
class Label;
class Sprite;
} // namespace engine

// The role centre, opened from the home screen's head: the player's head, name, level,
// experience within the level, VIP digits, energy and exploration with count-downs to the next
// point, and a gift-code box. From here the player opens the head picker, the rename dialog and
// the VIP privileges.
//
// Layout "res/role_layer_info.ccbi"; handlers "onChangeHeadClicked" (menu item), "onCloseClick",
// "onVipClick", "onChangeNameClikced", "onCodeRewardClick" (control buttons).
//
// Messages:
//   12201 gift code: text code                     -> 12202 u8 result; for 1: u16 n, n reward
//                                                     lists (ZRN_RewardInfo::readMsgBuffer)
//   10158 head changed: u8 result, u32 head        -> the head is redrawn from the record
//   10142 rename: u8 result                        -> on 0 the name of the last request
class ZRN_RoleLayerCenter : public ZRN_MsgWindow
{
public:
    static constexpr uint16_t kGiftCodeRequest = 12201;
    static constexpr uint16_t kGiftCodeReply = 12202;
    // Longer codes are refused before they are sent.
    static constexpr size_t kMaxGiftCodeLength = 32;

    static ZRN_RoleLayerCenter* create();
    ~ZRN_RoleLayerCenter() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // Counters and count-downs against the server clock.
    void updateDetail(float dt);
    void recv_role_change_name();

    void onChangeHeadClicked(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender, engine::ControlEvent event);
    void onVipClick(engine::Ref* sender, engine::ControlEvent event);
    void onChangeNameClikced(engine::Ref* sender, engine::ControlEvent event);
    void onCodeRewardClick(engine::Ref* sender, engine::ControlEvent event);

    // Experience gathered inside the current level: Exp less the rows of the levels below
    // (a missing row counts 0), never below 0.
    static uint64_t expWithinLevel(uint64_t exp, uint16_t level);
    // The count-down text: "--:--:--" when the counter is full or the time has passed.
    static std::string countDown(uint32_t value, uint32_t max, uint32_t nextTime, uint32_t now);
    // The floating message of a refused gift code.
    static const char* giftCodeText(int result);

private:
    ZRN_RoleLayerCenter();

    void drawHead();
    void drawExp();
    void drawCounters();
    void recv_gift_code(ZRN_MsgBuffer* body);

    engine::RefPtr<engine::Sprite> m_pRoleCard;
    engine::RefPtr<engine::Node> m_pNodeVip;
    engine::RefPtr<engine::Label> m_pLabelRoleName;
    engine::RefPtr<engine::Label> m_pRoleExp;
    engine::RefPtr<engine::Label> m_pRoleMaxExp;
    engine::RefPtr<engine::Label> m_pRoleLevel;
    engine::RefPtr<engine::Label> m_pLabelDiscoveryTimes;
    engine::RefPtr<engine::Label> m_pLabelDiscoveryTimesMax;
    engine::RefPtr<engine::Label> m_pLabelPower;
    engine::RefPtr<engine::Label> m_pLabelPowerMax;
    engine::RefPtr<engine::Label> m_pLabelTickTimePower;
    engine::RefPtr<engine::Label> m_pLabelTickTimeJL;
    engine::RefPtr<engine::EditBox> m_pEditBox;
    engine::RefPtr<engine::Node> m_pNodeGift;
};
