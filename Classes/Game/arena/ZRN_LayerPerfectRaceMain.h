#pragma once

#include "arena/ZRN_RaceWindow.h"
#include "ui/Control.h"

namespace engine
{
class ControlButton;
class Label;
class Sprite;
} // namespace engine
class ZRN_RacePos;

// The tournament's bracket at every step but the sign-up: the step's status and count-down, the
// player's group, the eight finalists' heads with the lines of who went on, the champion, the
// eight group buttons, the seven final-stage match buttons, live, bets and own records.
// Layout "res/monsterrace_layer_semi.ccbi", blocker mode 4: line_1..line_14, m_pNode1..m_pNode9
// (head holders; 9 the champion's), node_directview, ttf_kingname, sp_namebg, ttf_timeTitle,
// ttf_time, ttf_owen_group, btn1..btn7 (match buttons tagged 1..7: positions 9..15), btn_live,
// btn_guess, m_pBtnViewSelfRecord, m_pNodeSelfInfo; menu handlers "onCloseClick",
// "onGroupClicked" (tag: the group); control handlers "onPreRecordClicked", "onRuleClicked",
// "onGroupRecordClicked", "onLiveClicked", "onRecordClicked", "onViewSelfRecordClicked",
// "onGuessClicked".
//   13430 u32 coins bet, u32 role id bet on, u16 n, n x u32 coin choices
class ZRN_LayerPerfectRaceMain : public ZRN_RaceWindow
{
public:
    static constexpr const char* kLayout = "res/monsterrace_layer_semi.ccbi";
    static constexpr int kLines = 14;
    static constexpr int kHolders = 9;
    static constexpr int kRecordButtons = 7;
    static constexpr int kHallType = 205;

    ZRN_LayerPerfectRaceMain();
    ~ZRN_LayerPerfectRaceMain() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void onGroupClicked(engine::Ref* sender);
    void onRecordClicked(engine::Ref* sender, engine::ControlEvent event);
    void onLiveClicked(engine::Ref* sender, engine::ControlEvent event);
    void onGroupRecordClicked(engine::Ref* sender, engine::ControlEvent event);
    void onPreRecordClicked(engine::Ref* sender, engine::ControlEvent event);
    void onRuleClicked(engine::Ref* sender, engine::ControlEvent event);
    void onViewSelfRecordClicked(engine::Ref* sender, engine::ControlEvent event);
    void onGuessClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCloseClick(engine::Ref* sender);

    void updateTime(float dt);
    void updateSelfDetail();
    void updateAllPlayer();
    void updatePlayer(ZRN_RacePos* entry);
    void updaetRecordButton();
    void updateLine();
    // "00:00:00", "%d天" above a whole day, else "%02d:%02d:%02d".
    static std::string remainingText(int seconds);

    engine::Node* getLine(int line) const;
    engine::Node* getHolder(int holder) const;
    engine::ControlButton* getRecordButton(int k) const;
    engine::ControlButton* getLiveButton() const { return btn_live.get(); }
    engine::ControlButton* getGuessButton() const { return btn_guess.get(); }
    engine::ControlButton* getSelfRecordButton() const { return m_pBtnViewSelfRecord.get(); }
    engine::Node* getSelfInfo() const { return m_pNodeSelfInfo.get(); }
    engine::Label* getTimeLabel() const { return ttf_time.get(); }
    engine::Label* getTimeTitle() const { return ttf_timeTitle.get(); }
    engine::Label* getOwnGroup() const { return ttf_owen_group.get(); }
    engine::Label* getKingName() const { return ttf_kingname.get(); }

private:
    // One side's line of a match shown when that side reached the decided position.
    void checkLine(int decided, int firstLine, int firstPos, int secondLine, int secondPos);

    engine::RefPtr<engine::Node> m_pLines[kLines];
    engine::RefPtr<engine::Node> m_pHolders[kHolders];
    engine::RefPtr<engine::ControlButton> m_pRecordButtons[kRecordButtons];
    engine::RefPtr<engine::Node> node_directview;
    engine::RefPtr<engine::Label> ttf_kingname;
    engine::RefPtr<engine::Sprite> sp_namebg;
    engine::RefPtr<engine::Label> ttf_timeTitle;
    engine::RefPtr<engine::Label> ttf_time;
    engine::RefPtr<engine::Label> ttf_owen_group;
    engine::RefPtr<engine::ControlButton> btn_live;
    engine::RefPtr<engine::ControlButton> btn_guess;
    engine::RefPtr<engine::ControlButton> m_pBtnViewSelfRecord;
    engine::RefPtr<engine::Node> m_pNodeSelfInfo;
};
