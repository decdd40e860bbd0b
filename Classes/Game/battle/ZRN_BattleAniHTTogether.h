#pragma once

#include <cstdint>
#include <vector>

#include "battle/ZRN_BattleAniBase.h"
#include "battle/ZRN_BattleAniSkillBase.h"

namespace engine
{
class Label;
}

class ZRN_PartnerSkill;

// The cut-in of a combined skill: every partner of the skill on screen, the caster in front.
// On the animation's start layout:
//   m_pNodePlayers             node   the group that moves
//   m_pNodeEnemy               node   the outlined target cards and the lower attack
//   m_pNodeEffect              node   the upper attack
//   m_pNodeCard1               node   the caster's card (main node), fazhen and qishou
//   m_pNodeCard2..m_pNodeCard5 nodes  the other partners' cards in team order
//   m_pLabelSkillName          label  the skill's name
//   timeline "start"
class ZRN_BattleAniHTTogether : public ZRN_BattleAniBase, public ZRN_BattleAniSkillBase
{
public:
    static constexpr int kCards = 5;
    static constexpr float kRotationSoundDelay = 1.7f;

    static ZRN_BattleAniHTTogether* create(ZRN_SkillAnimation* animation);

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onEnter() override;

    virtual void setPartnerSkill(const ZRN_PartnerSkill* skill, uint16_t casterTypeId);
    engine::Node* getMainNode() const override { return m_pNodeCard1.get(); }
    engine::Node* getEnemyNode() const override { return m_pNodeEnemy.get(); }
    engine::Node* getEffectNode() const override { return m_pNodeEffect.get(); }
    engine::Node* getThisNode() const override { return m_pNodePlayers.get(); }
    void over() override;
    void handsUp() override;
    void attack(const engine::Vec2& point, const StepCallback& callback) override;
    void start(const engine::Vec2& point, const StepCallback& callback) override;
    void startSkill() override;

    // The card pictures, named "card": the caster's in card 1, the others in 2..5 in team
    // order; further partners are left out.
    void installPartner(const std::vector<uint16_t>& team, uint16_t casterTypeId);
    // Card holder 1..5; null outside.
    engine::Node* getCardNode(int index) const;

private:
    explicit ZRN_BattleAniHTTogether(ZRN_SkillAnimation* animation);

    uint16_t m_nSoundId = 0;
    engine::RefPtr<engine::Node> m_pNodePlayers;
    engine::RefPtr<engine::Node> m_pNodeEnemy;
    engine::RefPtr<engine::Node> m_pNodeEffect;
    engine::RefPtr<engine::Node> m_pNodeCard1;
    engine::RefPtr<engine::Node> m_pNodeCard2;
    engine::RefPtr<engine::Node> m_pNodeCard3;
    engine::RefPtr<engine::Node> m_pNodeCard4;
    engine::RefPtr<engine::Node> m_pNodeCard5;
    engine::RefPtr<engine::Label> m_pLabelSkillName;
};
