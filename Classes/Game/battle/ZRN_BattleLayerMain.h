#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Layer;
class Sprite;
} // namespace engine

class ZRN_BattleAction;
class ZRN_BattleCombineSkillPlayer;
class ZRN_BattleActor;
class ZRN_BattleDelegate;
class ZRN_BattleFighter;
class ZRN_SkillAnimation;

namespace engine
{
class Event;
class Menu;
class ProgressTimer;
class Touch;
} // namespace engine

// The battle's stage: background, texts, round counter, team points, the twelve fighter
// holders and the effect layer, driven step by step by the sequencer (its delegate).
// Each actor of a wave becomes a ZRN_BattleFighter in its slot's holder; a step whose slot
// is empty shows nothing and the sequencer's own timers carry it.
//
// Layout "res/battle_layer_main.ccbi":
//   m_pSpriteBackground        sprite  the background, moved and scaled between waves
//   m_pLabelTop, m_pLabelButtom label  the two texts
//   m_pLabelRound              label   "%d/%d回合"
//   a1..a6, b1..b6, boss1..boss6 nodes holders of attacker, defender and boss slots
//   m_pLayerEffect             layer   effects, numbers and cut-ins
//   m_pSpTeamSp1, m_pSpTeamSp2 sprites the attacker and defender team gauges
//   m_pNodeAtkPrivity, m_pNodeDefPrivity nodes where a full gauge's animation plays
//   m_pNodeMove                node    holder of moving nodes
//   m_pMenuRoot                menu    the buttons
//   m_pNodeSkip                node    the skip button's node
//   m_pSpeedFlag1..3           nodes   the marks of the speed levels
//   m_nTutorialNode1, m_nTutorialNode2 nodes guide targets of story steps
//   menu handlers onSpeedUpClick, onSkipClicked, onMoqiClicked
//   timeline "ready"           ends the entry of the first wave
class ZRN_BattleLayerMain : public ZRN_ResWindow
{
public:
    // 1, 2 or 3; 1 at program start. The server gates raise it (the gate table keeps it), a
    // battle loads and saves it.
    static uint8_t& m_nSpeedLevel;

    static constexpr const char* kLayoutFile = "res/battle_layer_main.ccbi";
    static constexpr int kSlots = 6;
    static constexpr int kMoqiTag = 101;
    static constexpr int kPrivityTag = 123;
    static constexpr int kFullScreenTag = 32;
    static constexpr int kFighters = 2 * kSlots;

    ENGINE_CREATE_FUNC(ZRN_BattleLayerMain)

    ZRN_BattleLayerMain();
    ~ZRN_BattleLayerMain() override;

    void onEnter() override;
    void preLoad() override;
    void onResetWnd() override;
    // Shows or hides every fighter's bars and numbers; claims the touch.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    virtual bool getPlayerShowRank() const { return m_bShowRank; }
    virtual void setPlayerShowRank(bool show) { m_bShowRank = show; }

    // --- set-up by the sequencer ---
    void setPlayerDelegate(ZRN_BattleDelegate* delegate) { m_pDelegate = delegate; }
    ZRN_BattleDelegate* getPlayerDelegate() const { return m_pDelegate; }
    void setBattleText(const std::string& top, const std::string& bottom);
    // A path without a picture keeps the layout's background.
    void setBattleScene(const std::string& path);
    void setTreamTpInfo(uint16_t atkInit, uint16_t atkMax, uint16_t defInit, uint16_t defMax);
    void setTotleRound(uint16_t total);
    void setCurrentRound(uint16_t round);
    void nextRound();
    uint16_t getCurrentRound() const { return m_nCurrentRound; }
    uint16_t getTotleRound() const { return m_nTotleRound; }
    uint16_t getAtkTp() const { return m_nAtkTp; }
    uint16_t getDefTp() const { return m_nDefTp; }
    void setSkipBattleVisible(bool visible);

    // --- fighters and waves ---
    void installPlayers(const engine::RefVector<ZRN_BattleActor>& actors, bool enter);
    // False when no fighter could be made for the actor (its slot stays empty).
    bool installOnePlayer(ZRN_BattleActor* actor, bool enter);
    // The fighters enter one after another, then the "ready" timeline runs and reports
    // onReadyComplate when it ends.
    void playerEnter();
    // As playerEnter for a new wave; `done` runs 1.6 s after the last entry started.
    void startNewRound(const std::function<void()>& done);
    // Moves the camera to the wave over 1.0 s, then runs `done`.
    void runStep(const std::function<void()>& done, int wave);
    void clear();
    void clearEnemy();
    void recovery();
    // Removes every effect-layer child with a positive tag sharing a bit with the mask.
    void clearLayerEffect(int mask);

    // --- steps ---
    virtual void excuteAction(ZRN_BattleAction* step, const std::string& text);
    virtual void skipAction(ZRN_BattleAction* step);
    void preSkipAction();
    // False without a step. When the caster cannot play it, `done` runs at once with null;
    // otherwise the combined-skill player plays it and `done` runs when it ends.
    virtual bool playCombineAction(ZRN_BattleAction* step, const std::function<void(ZRN_SkillAnimation*)>& done);
    // Every participant of the combined skill being played fades out.
    void combinePlayersFadeOut();
    // The full-screen picture of a skill of these partners (tag 32), with the battle voice of
    // `voice` when there are at least two; removed 1.9 s later, then `done`. Unused.
    void playFullScreenAnimation(const std::string& name, const std::vector<uint16_t>& typeIds,
                                 const std::function<void()>& done, uint16_t voice);
    ZRN_BattleCombineSkillPlayer* getCombineSkillPlayer() const { return m_pCombinePlayer.get(); }
    void onBattleBegin();
    void onBattleComplated();
    void removeMoqiDesc();
    bool isBattleRunning() const { return m_bBattleRunning; }

    // --- speed ---
    static void moreSpeed(float factor);
    // Applies a level the gates allow; a refusal is shown once, then passed over silently.
    bool updateBattleSpeed(uint8_t level);

    // --- lookups ---
    ZRN_BattleFighter* getPlayerByPos(int position) const;
    ZRN_BattleFighter* getActorByPosAndTid(int position, uint16_t typeId) const;
    // The fighter's rage points and role flag; 0 without fighter.
    uint64_t getPlayerSpByPos(int position, bool& isRole) const;
    void setPlayerVisable(int position, bool visible);
    bool checkIsMustKill(ZRN_BattleAction* step) const;
    void showPlayerDetail(bool show);
    bool isDetailShown() const { return m_bDetailShown; }
    // The mean world position of the attacker holders and of the defender holders.
    const engine::Vec2& getAtkCenter() const { return m_atkCenter; }
    const engine::Vec2& getDefCenter() const { return m_defCenter; }
    float getAtkTpPercent() const;
    float getDefTpPercent() const;

    // --- effect layer ---
    void attachAtkPrivityAni(engine::Node* node);
    void attachDefPrivityAni(engine::Node* node);
    engine::Node* getAtkPrivityAni() const;
    engine::Node* getDefPrivityAni() const;
    void attachMoveNode(engine::Node* node, int z);
    void addTp(ZRN_BattleAction* step);
    // Moves the root through `times` shake points, one every `interval` seconds, then back.
    void rock(uint8_t times, float interval);

    // Slot index 0..11 of a record position: attackers 1..6 at 0..5, defenders at 6..11 by
    // |position| mod 10; -1 for 0 or a slot above 6.
    static int getNodeIndexByPos(int position);
    // World position of the slot's fighter, or of its holder when it is empty; false for a
    // position without a slot.
    bool getTargetWorldPosition(int position, engine::Vec2& point) const;

    engine::Node* getTutorialNode1() const { return m_nTutorialNode1.get(); }
    engine::Node* getTutorialNode2() const { return m_nTutorialNode2.get(); }
    engine::Layer* getEffectLayer() const { return m_pLayerEffect.get(); }

private:
    void onSpeedUpClick(engine::Ref* sender);
    void onSkipClicked(engine::Ref* sender);
    void onMoqiClicked(engine::Ref* sender);
    void updateTeamTp();
    void refreshRound();
    void fillTargetPoints(ZRN_BattleAction* step) const;
    engine::Node* holderOf(int index) const;
    void enterAll(bool onlyHidden, const std::function<void()>& afterLast, float extra);
    void attachPrivity(engine::Node* node, engine::Node* place);
    void onCombineSkillComplate(ZRN_BattleFighter* caster, ZRN_SkillAnimation* animation);
    void rockStep(float dt);
    engine::ProgressTimer* makeGauge(engine::Sprite* sprite);
    void afterDelay(float seconds, const std::function<void()>& call);

    // Re-checks the speed gate when the player's level (10107) or VIP level (10113) changes.
    class GateWatcher;
    std::unique_ptr<GateWatcher> m_pGateWatcher;
    std::unique_ptr<ZRN_BattleCombineSkillPlayer> m_pCombinePlayer;
    engine::RefVector<ZRN_BattleFighter> m_vCombinePlayers;
    std::function<void(ZRN_SkillAnimation*)> m_combineDone;

    ZRN_BattleDelegate* m_pDelegate = nullptr;
    bool m_bShowRank = false;
    bool m_bDetailShown = true;
    std::array<engine::RefPtr<ZRN_BattleFighter>, kFighters> m_vFighters;
    engine::Vec2 m_atkCenter;
    engine::Vec2 m_defCenter;
    uint8_t m_nRockLeft = 0;
    uint8_t m_nRockIndex = 0;
    float m_fRockInterval = 0.f;
    engine::RefPtr<engine::ProgressTimer> m_pAtkGauge;
    engine::RefPtr<engine::ProgressTimer> m_pDefGauge;
    bool m_bBattleRunning = false;
    bool m_bRefusalShown = false;
    uint16_t m_nCurrentRound = 0;
    uint16_t m_nTotleRound = 0;
    uint16_t m_nAtkTp = 0, m_nAtkTpInit = 0, m_nAtkTpMax = 0, m_nAtkTpPending = 0;
    uint16_t m_nDefTp = 0, m_nDefTpInit = 0, m_nDefTpMax = 0, m_nDefTpPending = 0;

    engine::RefPtr<engine::Sprite> m_pSpriteBackground;
    engine::RefPtr<engine::Label> m_pLabelTop;
    engine::RefPtr<engine::Label> m_pLabelButtom;
    engine::RefPtr<engine::Label> m_pLabelRound;
    engine::RefPtr<engine::Layer> m_pLayerEffect;
    engine::RefPtr<engine::Sprite> m_pSpTeamSp1;
    engine::RefPtr<engine::Sprite> m_pSpTeamSp2;
    engine::RefPtr<engine::Node> m_pNodeAtkPrivity;
    engine::RefPtr<engine::Node> m_pNodeDefPrivity;
    engine::RefPtr<engine::Node> m_pNodeMove;
    engine::RefPtr<engine::Menu> m_pMenuRoot;
    engine::RefPtr<engine::Node> m_pNodeSkip;
    engine::RefPtr<engine::Node> m_pSpeedFlag1;
    engine::RefPtr<engine::Node> m_pSpeedFlag2;
    engine::RefPtr<engine::Node> m_pSpeedFlag3;
    engine::RefPtr<engine::Node> m_nTutorialNode1;
    engine::RefPtr<engine::Node> m_nTutorialNode2;
    std::array<engine::RefPtr<engine::Node>, kSlots> m_vAtkHolders;
    std::array<engine::RefPtr<engine::Node>, kSlots> m_vDefHolders;
    std::array<engine::RefPtr<engine::Node>, kSlots> m_vBossHolders;
};
