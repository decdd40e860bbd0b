#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Vec2.h"

namespace engine
{
class LayerColor;
class Node;
} // namespace engine

class ZRN_BattleAction;
class ZRN_BattleAniSkillBase;
class ZRN_BattleLayerMain;
class ZRN_EnemyDetail;
class ZRN_SkillAnimation;

// Plays a combined-skill step on the stage: the veil, the team-gauge piece, the cut-in of the
// skill (combined or single), the targets, the attack and the shake, and ends in the
// completion callback. Every path ends there, also when the skill, its animation or a
// layout is missing. Owned by the stage; one step at a time.
class ZRN_BattleCombineSkillPlayer
{
public:
    using Completion = std::function<void(ZRN_SkillAnimation*)>;
    using Enemies = std::vector<std::shared_ptr<ZRN_EnemyDetail>>;

    static constexpr float kVeilSeconds = 0.5f;
    static constexpr uint8_t kVeilAlpha = 200;

    ZRN_BattleCombineSkillPlayer();
    virtual ~ZRN_BattleCombineSkillPlayer();

    virtual ZRN_BattleLayerMain* getTarget() const { return m_pStage; }
    virtual void setTarget(ZRN_BattleLayerMain* stage) { m_pStage = stage; }
    void setComplateCallBack(const Completion& callback) { m_complete = callback; }
    void setEnemy(const Enemies& enemies) { m_enemies = enemies; }

    // False, doing nothing, for a null step, the step being played or no stage.
    bool playAction(ZRN_BattleAction* step, uint16_t casterTypeId);
    void rock(uint8_t count, float interval);
    void reset();

    ZRN_BattleAction* getAction() const { return m_pAction; }
    ZRN_SkillAnimation* getAnimation() const { return m_pAnimation; }
    ZRN_BattleAniSkillBase* getCutIn() const { return m_pCutIn; }
    bool isPlaying() const { return m_bPlaying; }

private:
    void start();
    void onGaugeFinished(engine::Node* gauge);
    void playerEnter();
    void onCutInStarted(ZRN_BattleAniSkillBase* cutIn);
    void onReady(ZRN_BattleAniSkillBase* cutIn);
    // Targets shown, cut-in and veil removed, completion called; once per step.
    void complete();
    void setTargetsVisible(bool visible);
    engine::Vec2 attackPoint() const;

    ZRN_SkillAnimation* m_pAnimation = nullptr;
    ZRN_BattleAction* m_pAction = nullptr;
    uint16_t m_nCasterTid = 0;
    Enemies m_enemies;
    Completion m_complete;
    engine::LayerColor* m_pVeil = nullptr;
    ZRN_BattleAniSkillBase* m_pCutIn = nullptr;
    engine::Node* m_pCutInNode = nullptr;
    ZRN_BattleLayerMain* m_pStage = nullptr;
    bool m_bPlaying = false;
};
