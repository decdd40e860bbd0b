#pragma once

#include "arena/ZRN_RaceWindow.h"
#include "ui/Control.h"

namespace engine
{
class ControlButton;
class Label;
class MenuItemImage;
} // namespace engine

// The tournament during its sign-up (step 1): the count-down to its end, the sign-up button or
// the signed mark, the last champion, the automatic sign-up toggle and the rules.
// Layout "res/monsterrace_layer_application.ccbi", blocker mode 4: m_pMenuAuto (toggle),
// ttf_timetitle, ttf_time, ttf_signed, btn_sign, node_lastking, ttf_lastkingname; menu handlers
// "onCloseClick", "onAutoSignClicked"; control handlers "onPreRaceRecordClicked",
// "onRaceRuleClicked", "onGroupRecordClicked", "onSignClicked".
//   13411 u8 code (0 signed); 13424 / 13426 u8 code
class ZRN_LayerPerfectRaceApply : public ZRN_RaceWindow
{
public:
    static constexpr const char* kLayout = "res/monsterrace_layer_application.ccbi";
    static constexpr int kHallType = 205;

    ZRN_LayerPerfectRaceApply();
    ~ZRN_LayerPerfectRaceApply() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void onSignClicked(engine::Ref* sender, engine::ControlEvent event);
    void onAutoSignClicked(engine::Ref* sender);
    void onRaceRuleClicked(engine::Ref* sender, engine::ControlEvent event);
    void onPreRaceRecordClicked(engine::Ref* sender, engine::ControlEvent event);
    void onGroupRecordClicked(engine::Ref*, engine::ControlEvent) {}
    void onCloseClicked(engine::Ref* sender);
    // The count-down to the end of the sign-up, shown only in step 1.
    void updateTime(float dt);
    // The text of a result code 1 to 6 of sign-up; nothing for any other.
    static void showError(uint8_t code);
    static const char* errorText(uint8_t code);
    // "00:00:00", "%d天" from a whole day, else "%02d时%02d分%02d秒".
    static std::string remainingText(int seconds);

    engine::Label* getTimeLabel() const { return ttf_time.get(); }
    engine::Label* getSignedLabel() const { return ttf_signed.get(); }
    engine::ControlButton* getSignButton() const { return btn_sign.get(); }
    engine::Node* getLastKingNode() const { return node_lastking.get(); }
    engine::Label* getLastKingName() const { return ttf_lastkingname.get(); }
    engine::MenuItemImage* getAutoToggle() const { return m_pMenuAuto.get(); }

private:
    void showAutoSign();

    engine::RefPtr<engine::MenuItemImage> m_pMenuAuto;
    engine::RefPtr<engine::Label> ttf_timetitle;
    engine::RefPtr<engine::Label> ttf_time;
    engine::RefPtr<engine::Label> ttf_signed;
    engine::RefPtr<engine::ControlButton> btn_sign;
    engine::RefPtr<engine::Node> node_lastking;
    engine::RefPtr<engine::Label> ttf_lastkingname;
};
