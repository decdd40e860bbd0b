#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Vec2.h"

namespace engine
{
class Node;
} // namespace engine

class ZRN_BattleAniBase;
class ZRN_EnemyDetail;
class ZRN_SkillAnimation;

// The steps every skill cut-in shares: moving the caster's cards, showing the target cards,
// the lower attack, the shake, the exit streak and the sounds, driven by the skill's
// animation entry. Every step that waits does so by an action on the cut-in's own nodes and
// ends in its callback, also when a piece is missing.
class ZRN_BattleAniSkillBase
{
public:
    using StepCallback = std::function<void(ZRN_BattleAniSkillBase*)>;
    using RockCallback = std::function<void(uint8_t count, float interval)>;
    using Enemies = std::vector<std::shared_ptr<ZRN_EnemyDetail>>;

    static constexpr float kMoveSeconds = 0.15f;
    static constexpr float kRunAwaySeconds = 0.3f;
    static constexpr float kBobSeconds = 0.4f;
    static constexpr unsigned kBobs = 20;

    virtual ~ZRN_BattleAniSkillBase();

    virtual engine::Node* getMainNode() const = 0;
    virtual engine::Node* getEnemyNode() const = 0;
    virtual engine::Node* getEffectNode() const = 0;
    virtual engine::Node* getThisNode() const = 0;
    virtual void over() = 0;
    virtual void handsUp() = 0;
    virtual void attack(const engine::Vec2& point, const StepCallback& callback) = 0;
    virtual void start(const engine::Vec2& point, const StepCallback& callback) = 0;
    virtual void startSkill() {}
    // Up or down by a sixth of the screen height, then the callback.
    virtual void move(bool up, const StepCallback& callback);
    virtual void mainNodeMoveUp(const StepCallback& callback);
    virtual void mainNodeMoveDown(const StepCallback& callback);
    // The "card" child of the main node collapses into a streak, then the callback.
    virtual void runAway(const StepCallback& callback);
    virtual void mainNodeMoveTo(const StepCallback& callback, const engine::Vec2& point);

    void setRockCallBack(const RockCallback& callback) { m_rockCallback = callback; }
    void rock(uint8_t count, float interval);
    // The targets' cards, outlined red and bobbing, over the enemy node.
    void enterEnemys(const Enemies& enemies);
    void playLowerAtkAni(const engine::Vec2& point);

    void setAnimation(ZRN_SkillAnimation* animation) { m_pAnimation = animation; }
    ZRN_SkillAnimation* getAnimation() const { return m_pAnimation; }
    bool isMovedUp() const { return m_bMovedUp; }
    void setTreatment(bool treatment) { m_bTreatment = treatment; }
    bool isTreatment() const { return m_bTreatment; }

    void playEnterSound() const;
    void playRotationSound() const;
    void playFZSound() const;
    void playQSSound() const;
    void playATKSound() const;

    // A layout named by the skill table: under "res/" unless it names its folder; empty stays
    // empty.
    static std::string layoutFile(const std::string& name);

protected:
    // Runs the callback with this cut-in after `seconds` on `owner`; at once without owner.
    void after(engine::Node* owner, float seconds, const std::function<void()>& call);
    // The attack piece of `layout` added to `parent` at the world point; null when it cannot
    // be made. Its finished callback runs `done` (when set), then removes the piece.
    ZRN_BattleAniBase* addAttackPiece(const std::string& layout, engine::Node* parent, const engine::Vec2& point,
                                 const StepCallback& done);
    // After the animation's attack-rock delay, the shake of the attack.
    void scheduleAttackRock(engine::Node* owner);

    RockCallback m_rockCallback;
    ZRN_SkillAnimation* m_pAnimation = nullptr;
    bool m_bMovedUp = false;
    bool m_bTreatment = false;
};
