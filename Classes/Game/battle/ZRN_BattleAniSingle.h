#pragma once

#include <cstdint>

#include "battle/ZRN_BattleAniBase.h"
#include "battle/ZRN_BattleAniSkillBase.h"

namespace engine
{
class Label;
}

class ZRN_BattleAniSingleHandsUp;

// The cut-in of a single (not combined) skill on the animation's start layout:
//   m_pNodeCards      node   the caster's card group (main and moved node)
//   m_pLabelSkillName label  bound, not written
//   m_pNodeEnemy      node   the outlined target cards
//   m_pNodeEffect     node   the attack animation
//   timeline "start"
class ZRN_BattleAniSingle : public ZRN_BattleAniBase, public ZRN_BattleAniSkillBase
{
public:
    static constexpr float kDefaultAtkDelay = 1.0f;

    // Null without animation or when its start layout cannot be loaded.
    static ZRN_BattleAniSingle* create(ZRN_SkillAnimation* animation);

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onEnter() override;

    engine::Node* getMainNode() const override { return m_pNodeCards.get(); }
    engine::Node* getEnemyNode() const override { return m_pNodeEnemy.get(); }
    engine::Node* getEffectNode() const override { return m_pNodeEffect.get(); }
    engine::Node* getThisNode() const override { return m_pNodeCards.get(); }
    void handsUp() override;
    void over() override;
    void attack(const engine::Vec2& point, const StepCallback& callback) override;
    void start(const engine::Vec2& point, const StepCallback& callback) override;
    // Timeline "start"; without it the cut-in goes straight on to its finished callback.
    void startSkill() override;
    void runAway(const StepCallback& callback) override;

    // Once per cut-in: the hands-up piece showing the caster's card.
    void setPlayer(uint16_t typeId);
    ZRN_BattleAniSingleHandsUp* getHandsUp() const { return m_pHandsUp.get(); }

private:
    explicit ZRN_BattleAniSingle(ZRN_SkillAnimation* animation);

    engine::RefPtr<ZRN_BattleAniSingleHandsUp> m_pHandsUp;
    engine::Vec2 m_atkPoint;
    StepCallback m_atkCallback;
    engine::RefPtr<engine::Node> m_pNodeCards;
    engine::RefPtr<engine::Label> m_pLabelSkillName;
    engine::RefPtr<engine::Node> m_pNodeEnemy;
    engine::RefPtr<engine::Node> m_pNodeEffect;
};
