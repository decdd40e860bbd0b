#pragma once

#include <cstdint>
#include <string>

#include "framework/windows/ZRN_ResWindow.h"

#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/ProgressTimer.h"

#include "base/Vec2.h"


class ZRN_ActionEffect;
class ZRN_BattleAction;
class ZRN_BattleActor;
class ZRN_CustomWindow;
class ZRN_PartnerTemplate;

// One card on the battle stage: a partner's picture with its name, HP bar and rage gauge.
// It shows every step of its actor as the record gives it (body timeline, effects at their
// geometries, sounds, HP and SP changes, floating numbers, stun marks, the rage opening,
// death and revival) and never reports back: the sequencer keeps its own time.
//
// Layout "res/card_node_battle_action.ccbi": m_pNodeSp, m_pNodeCard, m_pSpriteFace,
// m_pNodeName, m_pTextName, m_pSpBlood, m_pNodeDamage, m_pSpIcon1..4, m_pLabelCount,
// m_pNodeSkillName; timelines "enter", "idle", "death", "run_step" and one per timing
// action name. Every timeline ends in "idle".
class ZRN_BattleFighter : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayoutFile = "res/card_node_battle_action.ccbi";
    static constexpr const char* kSpFlashFile = "res/UI_VQ_NuQiShan.ccbi";
    static constexpr const char* kRageFlashFile = "res/UI_VQ_NuQiShan_ex.ccbi";
    static constexpr const char* kStunFile = "res/eff_node_stun.ccbi";
    // Tags on the stage's effect layer, on the fighter and on its parent.
    static constexpr int kTagSingleEffect = 2;
    static constexpr int kTagFlyEffect = 4;
    static constexpr int kTagDamage = 16;
    static constexpr int kTagStun = 64;
    static constexpr int kTagDeadBase = 71;
    static constexpr int kTagRageFlash = 1;
    static constexpr int kActionWake = 5;
    static constexpr int kStateLateBody = 2;
    static constexpr int kStateCritical = 64;

    // Null for a null actor, a type id without template or a layout that cannot be read.
    static ZRN_BattleFighter* create(ZRN_BattleActor* actor, bool showRank);
    ~ZRN_BattleFighter() override;

    // --- own virtual operations ---
    virtual void updateProperty(ZRN_BattleAction* action);
    // The completion of a step with nothing to show: its SP.
    virtual void onActionExcuteComplate();
    // Back to "idle".
    virtual void animationComplateCallBack();
    virtual uint64_t getCurHp() const { return m_nCurHp; }
    virtual void setCurHp(uint64_t hp) { m_nCurHp = hp; }
    virtual uint64_t getCurSp() const { return m_nCurSp; }
    virtual void setCurSp(uint64_t sp) { m_nCurSp = sp; }

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onFinishedInitialize() override;

    // Actor, template, HP, SP and must-kill name; false without a template.
    bool setData(ZRN_BattleActor* actor);
    void enter();
    void idle();
    // Nothing for a null or empty name.
    void callAnimationByName(const char* name);
    bool excuteAction(ZRN_BattleAction* action, const std::string& text);
    // Applies the step's end state at once; false when the fighter dies of it.
    bool skipAction(ZRN_BattleAction* action);
    // Stops every pending step of the fighter and runs "idle".
    void beginSkipAction();
    void runStep();
    // Full HP, the actor's SP, no stun mark and no accumulated change.
    void recovery();
    void showDetail(bool show);
    void setBoss(bool boss) { m_bBoss = boss; }
    bool isBoss() const { return m_bBoss; }
    void setIsRole(bool role) { m_bIsRole = role; }
    bool getIsRole() const { return m_bIsRole; }
    void setEffectLayer(engine::Node* layer) { m_pEffectLayer = layer; }
    // The changed body's type id when set, else the actor's.
    uint16_t getPartnerTid() const;
    void fadeIn() { setVisible(true); }
    void fadeOut() { setVisible(false); }
    engine::Vec2 getCardWorldPos() const;
    float getCardScale() const;
    // The window's sprite "mpcover" becomes a full-screen dark cover with a hole of the card's
    // picture at the card's place and scale, centred on the screen. Unused.
    void preDealEffect(ZRN_CustomWindow* window) const;
    // Picture, name and colour of another template; an id without template changes nothing.
    void changeBody(uint16_t typeId);
    // The streak of the card flying back after a combined skill, then fadeIn.
    void moveback();
    void calcHp(int delta);
    void calcSp(int delta);

    ZRN_BattleActor* getActor() const { return m_pActor.get(); }
    const ZRN_PartnerTemplate* getPartnerTemplate() const { return m_pTemplate; }
    const std::string& getMustKillName() const { return m_strMustKillName; }
    // Whether the step being shown kills this fighter.
    bool isDying() const { return m_bDying; }
    // The HP changes since creation or the last recovery (a heal counts up to the maximum).
    int32_t getHpChange() const { return m_nHpChange; }
    float getHpPercent() const;
    engine::AnimationManager* getSpFlashTimelines() const { return m_pSpFlashTimelines.get(); }
    int getStunCount() const;
    engine::Label* getNameLabel() const { return m_pTextName.get(); }
    engine::Label* getCountLabel() const { return m_pLabelCount.get(); }
    // Visible pips (0..4).
    int getVisiblePips() const;

private:
    explicit ZRN_BattleFighter(bool showRank);

    void initProgressBar();
    void updateSpBar();
    void preAction();
    void action();
    void openRageSkill();
    void callAnimationWithAction(ZRN_BattleAction* action);
    void playEffect(const ZRN_ActionEffect* effect, ZRN_BattleAction* action);
    void playSingleEffect(const std::string& file, const engine::Vec2& world, bool flip, float time);
    void playFlyingEffect(const std::string& file, const engine::Vec2& world, float time);
    void showNumber(int64_t value, bool critical, const std::function<void()>& finished);
    void onDeath();
    void placeDeadMarker();
    void removeDeadMarker();
    void removeStunMark();
    void setCompletion(void (ZRN_BattleFighter::*handler)());
    engine::Vec2 worldPosition() const;

    engine::RefPtr<ZRN_BattleAction> m_pCurAction;
    engine::RefPtr<ZRN_BattleActor> m_pActor;
    ZRN_PartnerTemplate* m_pTemplate = nullptr;
    engine::RefPtr<engine::AnimationManager> m_pSpFlashTimelines;
    engine::RefPtr<engine::Node> m_pSpFlash;
    engine::Node* m_pEffectLayer = nullptr;
    uint64_t m_nCurHp = 0;
    uint64_t m_nCurSp = 0;
    std::string m_strMustKillName;
    bool m_bBoss = false;
    int32_t m_nHpChange = 0;
    bool m_bShowRank = false;
    engine::RefPtr<engine::ProgressTimer> m_pHpBar;
    bool m_bIsRole = false;
    uint16_t m_nChangedTid = 0;
    bool m_bDying = false;

    engine::RefPtr<engine::Node> m_pNodeSp;
    engine::RefPtr<engine::Node> m_pNodeCard;
    engine::RefPtr<engine::Sprite> m_pSpriteFace;
    engine::RefPtr<engine::Node> m_pNodeName;
    engine::RefPtr<engine::Label> m_pTextName;
    engine::RefPtr<engine::Sprite> m_pSpBlood;
    engine::RefPtr<engine::Node> m_pNodeDamage;
    engine::RefPtr<engine::Sprite> m_pSpIcon1;
    engine::RefPtr<engine::Sprite> m_pSpIcon2;
    engine::RefPtr<engine::Sprite> m_pSpIcon3;
    engine::RefPtr<engine::Sprite> m_pSpIcon4;
    engine::RefPtr<engine::Label> m_pLabelCount;
    engine::RefPtr<engine::Node> m_pNodeSkillName;
};
