/*
 * Plays the cut-in of a single caster on one card group. setPlayer builds the caster's pose and
 * has to come before handsUp shows it, or the pose is left out. start plays the circle and then
 * the pose, while a separate delay leads to attack. The attack piece ends in the step callback,
 * and runAway finally squeezes the card group away.
 */
#include "battle/ZRN_BattleAniSingle.h"

#include "battle/ZRN_BattleAniSingleHandsUp.h"
#include "battle/ZRN_SkillAnimation.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"

#include "actions/CallFunc.h"
#include "actions/ScaleTo.h"
#include "actions/Sequence.h"
#include "ui/Label.h"

namespace
{
constexpr float kAttackScale = 2.0f;
} // namespace

ZRN_BattleAniSingle::ZRN_BattleAniSingle(ZRN_SkillAnimation* animation)
    : ZRN_BattleAniBase(layoutFile(animation->getStartAni()))
{
    setAnimation(animation);
}

ZRN_BattleAniSingle* ZRN_BattleAniSingle::create(ZRN_SkillAnimation* animation)
{
    // The constructor dereferences the animation in its base initialiser, so null must be stopped
    // here.
    if (!animation || animation->getStartAni().empty())
        return nullptr;
    return initialised(new ZRN_BattleAniSingle(animation));
}

bool ZRN_BattleAniSingle::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCards);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelSkillName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeEnemy);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeEffect);
    return false;
}

void ZRN_BattleAniSingle::onEnter()
{
    ZRN_BattleAniBase::onEnter();
    playEnterSound();
}

void ZRN_BattleAniSingle::setPlayer(uint16_t typeId)
{
    // A second call keeps the first pose and its card. If creating the pose failed, m_pHandsUp is
    // still null and a later call tries again.
    if (m_pHandsUp || !m_pAnimation)
        return;
    m_pHandsUp = ZRN_BattleAniSingleHandsUp::create(layoutFile(m_pAnimation->getQsAni()));
    if (!m_pHandsUp)
        return;
    // For an unknown partner type the pose keeps the picture its layout came with.
    if (const ZRN_PartnerTemplate* partner = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(typeId))
        m_pHandsUp->setCard(partner->getPartnerCard(0));
    if (m_pNodeCards)
        m_pNodeCards->addChild(m_pHandsUp.get());
}

void ZRN_BattleAniSingle::startSkill()
{
    if (!callAnimationByName("start"))
        onAnimationFinished();
}

void ZRN_BattleAniSingle::start(const engine::Vec2& point, const StepCallback& callback)
{
    m_atkPoint = point;
    m_atkCallback = callback;
    handsUp();
    const float delay = m_pAnimation ? m_pAnimation->getAtkDelay() : kDefaultAtkDelay;
    // This wait runs alongside the circle and the pose; neither of them has to finish before the
    // attack.
    after(this, delay, [this, point, callback] { attack(point, callback); });
}

void ZRN_BattleAniSingle::handsUp()
{
    // Shows the pose, either after the circle or at once without one. The empty lambda set here
    // still counts as a callback, so onAnimationFinished does not fall through to removing the
    // pose.
    const auto ready = [this] {
        if (!m_pHandsUp)
            return;
        // The pose stays after its timeline.
        m_pHandsUp->setFinishedCallBack([](engine::Node*) {});
        m_pHandsUp->callAnimationByName("ready");
        playQSSound();
    };
    ZRN_BattleAniBase* fazhen =
        m_pAnimation && m_pNodeCards ? ZRN_BattleAniBase::create(layoutFile(m_pAnimation->getFaZhenAni())) : nullptr;
    if (!fazhen)
    {
        ready();
        return;
    }
    m_pNodeCards->addChild(fazhen);
    // The lambda holds its own copy of ready, because it runs after handsUp has returned.
    fazhen->setFinishedCallBack([ready](engine::Node* piece) {
        // The circle stays in place; it ends once.
        static_cast<ZRN_BattleAniBase*>(piece)->setFinishedCallBack([](engine::Node*) {});
        ready();
    });
    playFZSound();
    // Ending the circle by hand still leads to the pose when its timeline cannot start.
    if (!fazhen->callAnimationByName("start"))
        fazhen->onAnimationFinished();
}

void ZRN_BattleAniSingle::attack(const engine::Vec2& point, const StepCallback& callback)
{
    engine::Vec2 at = point;
    // A treatment is shown on the caster, so the card group's own origin in world space replaces
    // the target point.
    if (m_bTreatment && m_pNodeCards)
        at = m_pNodeCards->convertToWorldSpace(engine::Vec2());
    ZRN_BattleAniBase* piece =
        m_pAnimation ? addAttackPiece(m_pAnimation->getAtkUpperAni(), m_pNodeEffect.get(), at, callback) : nullptr;
    // With no piece there is no timeline to wait for, so the step is reported as done at once.
    if (!piece)
    {
        if (callback)
            callback(this);
        return;
    }
    if (engine::Node* root = piece->getRootNode())
    {
        root->setScale(kAttackScale);
        // m_bMovedUp comes from the last move call, so move has to run before attack for the turn
        // to apply.
        if (m_bMovedUp)
            root->setRotation(180.f);
    }
    playATKSound();
    scheduleAttackRock(this);
    if (!piece->callAnimationByName("start"))
        piece->onAnimationFinished();
}

void ZRN_BattleAniSingle::runAway(const StepCallback& callback)
{
    const auto done = [this, callback] {
        if (callback)
            callback(this);
    };
    if (!m_pNodeCards)
    {
        done();
        return;
    }
    // Anchoring at the bottom centre makes the stretch grow upwards. For an unscaled group
    // anchored at its centre, the shift keeps it in place: with height 200 and y 0, it moves to y
    // -100, where its bottom edge already was.
    m_pNodeCards->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    m_pNodeCards->setPositionY(m_pNodeCards->getPositionY() - m_pNodeCards->getContentSize().height / 2.f);
    m_pNodeCards->runAction(engine::Sequence::create(engine::ScaleTo::create(kRunAwaySeconds, 0.01f, 3.0f),
                                                     engine::CallFunc::create(done), nullptr));
}

void ZRN_BattleAniSingle::over()
{
    removeFromParent();
}
