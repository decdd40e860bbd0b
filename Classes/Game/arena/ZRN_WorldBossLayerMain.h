#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"

namespace engine
{
class Label;
class MenuItemImage;
class ProgressTimer;
class Sprite;
} // namespace engine
class ZRN_FunctionWorldBoss;
class ZRN_WorldBossNodeBuffer;

// The world boss's main window (layout "res/boss_layer_main.ccbi"): the boss's hit points, the
// count-down to the opening or the end, the revive wait, the inspire bonus, the fight, revive,
// inspire, ranking, reward, rule and automatic-fight buttons, the damage other players deal
// floating over the boss, and the player's fights. A one-second schedule drives the
// count-downs, the revive state and the automatic fights, which run only while the event is
// open.
//
// Menu items: onDamageRankClicked, onViewRewardClicked, onRuleClicked, onCloseClicked,
// onAutoBattleClicked, onRebornChanllengeClicked, onChanllengeClicked.
//
// Messages (after the controller): 12402, 12501 redraw; 12403, 12420, 12427 the details and
// the hit points; 12406, 12424 the inspire cell; 12413 and 12418 open the rankings, 12414 says
// there is none; 12421 floats the damage (u16 n, n x str name, u64 damage); 12425 the end:
// u8 killed, u64 damage, u32 coins, u32 (not shown); 12432 the fight: u8 code (1 fought, 2
// waiting to revive, 3 boss beaten, 4 over); 1: u16 battle flag, record, u32 reborn time,
// u32 coins, u32 reputation, u64 damage; 12442 the revive's refusal texts.
class ZRN_WorldBossLayerMain : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kLayout = "res/boss_layer_main.ccbi";
    static constexpr const char* kAutoFightMark = "res/VQ_UI_AnNiu_003.ccbi";
    static constexpr int kHallFunction = 205;
    static constexpr int kLoadingSeconds = 15;
    // An automatic fight waits this long for the server's answer before the next.
    static constexpr uint32_t kAutoFightWait = 10;

    // Bound to the controller and initialised; null when either fails.
    static ZRN_WorldBossLayerMain* createFor(ZRN_Function* function);
    ~ZRN_WorldBossLayerMain() override;

    // Only a ZRN_FunctionWorldBoss is kept.
    bool setFunctionInterface(ZRN_Function* function) override;
    void onFinishedInitialize() override;
    void onEnter() override;
    void onExit() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    // One second: the revive wait, an automatic fight when it is over, the count-downs.
    void updateTime(float dt);
    void onDamageRankClicked(engine::Ref* sender);
    void onViewRewardClicked(engine::Ref* sender);
    void onRuleClicked(engine::Ref* sender);
    void onCloseClicked(engine::Ref* sender);
    void onAutoBattleClicked(engine::Ref* sender);
    void onRebornChanllengeClicked(engine::Ref* sender);
    void onChanllengeClicked(engine::Ref* sender);
    void onBufferClicked(ZRN_WorldBossNodeBuffer* cell);
    void onSelectBuffer(uint8_t kind);

    ZRN_FunctionWorldBoss* getBoss() const { return m_pBoss; }
    ZRN_WorldBossNodeBuffer* getBufferCell() const { return m_pBufferCell.get(); }
    engine::ProgressTimer* getBloodBar() const { return m_pBloodBarTimer.get(); }
    engine::Label* getLabelBlood() const { return m_pLabelBlood.get(); }
    engine::Label* getLabelLevel() const { return m_pLabelLevel.get(); }
    engine::Label* getLabelTime() const { return m_pLabelTime.get(); }
    engine::Label* getLabelLeftTime() const { return m_pLabelLeftTime.get(); }
    engine::Label* getLabelRebornTime() const { return m_pLabelRebornTime.get(); }
    engine::Node* getNodeOpened() const { return m_pNodeOpened.get(); }
    engine::Node* getNodeClosed() const { return m_pNodeClosed.get(); }
    engine::Node* getNodeWhenAlive() const { return m_pNodeWhenAlive.get(); }
    engine::Node* getNodeWhenDie() const { return m_pNodeWhenDie.get(); }
    engine::Node* getNodeAutoFight() const { return m_pNodeAutoFight.get(); }
    engine::Node* getNodeDamageArea() const { return m_pNodeDamageArea.get(); }

protected:
    ZRN_WorldBossLayerMain();

private:
    void resetStatus();
    void resetDetail();
    void updateBlood();
    void resetBuffer();
    void startFight();
    void recvDamageBroadcast(ZRN_MsgBuffer& body);
    void recvEnd(ZRN_MsgBuffer& body);
    void recvFight(ZRN_MsgBuffer& body);
    void recvReborn(ZRN_MsgBuffer& body);

    ZRN_FunctionWorldBoss* m_pBoss = nullptr;
    bool m_bFirstEnter = true;
    engine::RefPtr<engine::ProgressTimer> m_pBloodBarTimer;
    engine::RefPtr<ZRN_WorldBossNodeBuffer> m_pBufferCell;
    engine::RefPtr<engine::Label> m_pLabelTitle;
    engine::RefPtr<engine::Sprite> m_pBloodBar;
    engine::RefPtr<engine::Label> m_pLabelBlood;
    engine::RefPtr<engine::Label> m_pLabelLevel;
    engine::RefPtr<engine::Node> m_pNodeNowReport;
    engine::RefPtr<engine::MenuItemImage> m_pMenuDamageRank;
    engine::RefPtr<engine::MenuItemImage> m_pMenuViewReward;
    engine::RefPtr<engine::Node> m_pNodeBuff;
    engine::RefPtr<engine::Node> m_pNodeClosed;
    engine::RefPtr<engine::Label> m_pLabelTime;
    engine::RefPtr<engine::Node> m_pNodeOpened;
    engine::RefPtr<engine::Node> m_pNodeAutoFight;
    engine::RefPtr<engine::Label> m_pLabelAutoBattleDescription;
    engine::RefPtr<engine::Node> m_pNodeWhenDie;
    engine::RefPtr<engine::Label> m_pLabelRebornTime;
    engine::RefPtr<engine::MenuItemImage> m_pMenuRebornChanllenge;
    engine::RefPtr<engine::MenuItemImage> m_pMenuChanllenge;
    engine::RefPtr<engine::Node> m_pNodeWhenAlive;
    engine::RefPtr<engine::Node> m_pNodeDamageArea;
    engine::RefPtr<engine::Node> m_pNodeLeftTime;
    engine::RefPtr<engine::Label> m_pLabelLeftTime;
    engine::RefPtr<engine::Label> m_pLabelLeftTimeShow;
    engine::RefPtr<engine::Label> m_pLabelTimeShow;
    engine::RefPtr<engine::Label> m_pLabelRebornTimeShow;
    engine::RefPtr<engine::Label> m_pLabelChakanjiangli;
    engine::RefPtr<engine::Label> m_pLabelShanghaipaiming;
};
