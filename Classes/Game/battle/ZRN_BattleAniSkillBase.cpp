/*
 * Supplies the steps that skill cut-ins share, working on nodes that the derived class hands out
 * through its getters. The animation entry set by setAnimation provides the layouts, sounds and
 * shake timings, and without it the sounds, the lower attack and the shake are skipped. move
 * records its direction in m_bMovedUp, which later turns the attack pieces, so it comes before
 * attack. Steps with a callback run it at once when their node is missing, so a chain of steps
 * does not stall.
 */
#include "battle/ZRN_BattleAniSkillBase.h"

#include "battle/ZRN_BattleAniBase.h"
#include "battle/ZRN_EnemyDetail.h"
#include "battle/ZRN_SkillAnimation.h"
#include "framework/tables/ZRN_Singleton.h"
#include "framework/windows/EffectOutline.h"
#include "framework/windows/EffectSprite.h"
#include "framework/windows/NSGameHelper.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "player/ZRN_SystemAudio.h"

#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/MoveTo.h"
#include "actions/RemoveSelf.h"
#include "actions/Repeat.h"
#include "actions/ScaleTo.h"
#include "actions/Sequence.h"
#include "scene/Director.h"
#include "sprites/Sprite.h"

#include <string>

namespace
{
// The red outline of the targets' cards.
constexpr float kOutlineRadius = 0.0014f;
constexpr float kBobHeight = 10.f;
constexpr float kCardY = -4.f;

// The caller passes the getter that selects the sound file. A missing animation or an empty path
// means silence, so callers need no checks of their own.
void playSound(const ZRN_SkillAnimation* animation, const std::string& (ZRN_SkillAnimation::*path)() const)
{
    if (!animation)
        return;
    const std::string& file = (animation->*path)();
    if (!file.empty())
        ZRN_Singleton<ZRN_SystemAudio>::getInstance()->playSoundEx(file.c_str(), false);
}

// The card picture of a partner type, or null.
engine::SpriteFrame* cardFrame(uint16_t typeId)
{
    const ZRN_PartnerTemplate* partner = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(typeId);
    return partner ? NSGameHelper::createSpriteFrame(partner->getPartnerCard(0).c_str()) : nullptr;
}

// A target's card drawn with a red outline; plain when the outline shader is missing.
engine::Sprite* outlinedCard(uint16_t typeId)
{
    engine::SpriteFrame* frame = cardFrame(typeId);
    // Without a picture there is no card, and enterEnemys then leaves that target out.
    if (!frame)
        return nullptr;
    EffectSprite* card = EffectSprite::create(frame);
    if (!card)
        return engine::Sprite::createWithSpriteFrame(frame);
    if (EffectOutline* outline = EffectOutline::create())
    {
        outline->setOutline(1.f, 0.f, 0.f, kOutlineRadius);
        card->setDefaultEffect(outline);
    }
    return card;
}
} // namespace

ZRN_BattleAniSkillBase::~ZRN_BattleAniSkillBase() = default;

std::string ZRN_BattleAniSkillBase::layoutFile(const std::string& name)
{
    // For example, "a.ccbi" becomes "res/a.ccbi", while "fx/a.ccbi" stays as it is. The empty name
    // is kept empty so that callers can still recognise a missing layout.
    if (name.empty() || name.find('/') != std::string::npos)
        return name;
    return "res/" + name;
}

void ZRN_BattleAniSkillBase::after(engine::Node* owner, float seconds, const std::function<void()>& call)
{
    if (!owner)
    {
        call();
        return;
    }
    // The wait is an action on the owner and the call usually captures the cut-in, so pass a node
    // that does not outlive the cut-in.
    owner->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(call),
                                              nullptr));
}

void ZRN_BattleAniSkillBase::move(bool up, const StepCallback& callback)
{
    if (up)
        mainNodeMoveUp(callback);
    else
        mainNodeMoveDown(callback);
    m_bMovedUp = up;
}

void ZRN_BattleAniSkillBase::mainNodeMoveUp(const StepCallback& callback)
{
    engine::Node* main = getMainNode();
    // On a screen 960 high the step is 160, so a main node at y 100 gets the target y 260;
    // mainNodeMoveDown would give -60.
    const float step = engine::Director::getInstance()->getWinSize().height / 6.f;
    const engine::Vec2 from = main ? main->getPosition() : engine::Vec2();
    mainNodeMoveTo(callback, engine::Vec2(from.x, from.y + step));
}

void ZRN_BattleAniSkillBase::mainNodeMoveDown(const StepCallback& callback)
{
    engine::Node* main = getMainNode();
    const float step = engine::Director::getInstance()->getWinSize().height / 6.f;
    const engine::Vec2 from = main ? main->getPosition() : engine::Vec2();
    mainNodeMoveTo(callback, engine::Vec2(from.x, from.y - step));
}

void ZRN_BattleAniSkillBase::mainNodeMoveTo(const StepCallback& callback, const engine::Vec2& point)
{
    engine::Node* moved = getThisNode();
    const auto done = [this, callback] {
        if (callback)
            callback(this);
    };
    if (!moved)
    {
        // With nothing to move, the step still reports its end, only without the delay.
        done();
        return;
    }
    moved->runAction(
        engine::Sequence::create(engine::MoveTo::create(kMoveSeconds, point), engine::CallFunc::create(done), nullptr));
}

void ZRN_BattleAniSkillBase::runAway(const StepCallback& callback)
{
    engine::Node* main = getMainNode();
    // The card is found by name, so whoever fills the main node must name the picture "card";
    // otherwise the exit is skipped and the callback runs at once.
    engine::Node* card = main ? main->getChildByName("card") : nullptr;
    const auto done = [this, callback] {
        if (callback)
            callback(this);
    };
    if (!card)
    {
        done();
        return;
    }
    // The bottom anchor lets the card shoot upwards while it narrows to a hundredth of its width
    // and triples in height. For an unscaled card with a centred anchor, lowering it by half its
    // height cancels the jump: height 200 at y 0 becomes y -100.
    card->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    card->setPositionY(card->getPositionY() - card->getContentSize().height / 2.f);
    card->runAction(engine::Sequence::create(engine::ScaleTo::create(kRunAwaySeconds, 0.01f, 3.0f),
                                             engine::CallFunc::create(done), nullptr));
}

void ZRN_BattleAniSkillBase::rock(uint8_t count, float interval)
{
    // The shake itself belongs to whoever set the callback; without one nothing happens.
    if (m_rockCallback)
        m_rockCallback(count, interval);
}

void ZRN_BattleAniSkillBase::enterEnemys(const Enemies& enemies)
{
    engine::Node* parent = getEnemyNode();
    if (enemies.empty() || !parent)
        return;
    // Cards start at z 2, above the lower attack, which is added at z 0. Each shown card takes the
    // next value, so later targets cover earlier ones; skipped targets use none.
    int z = 2;
    for (const auto& enemy : enemies)
    {
        if (!enemy)
            continue;
        engine::Sprite* card = outlinedCard(enemy->getPartnerTid());
        if (!card)
            continue;
        // The holder carries the target's place and scale, leaving the card inside free to bob in
        // local coordinates.
        engine::Node* holder = engine::Node::create();
        engine::Node* space = parent->getParent() ? parent->getParent() : parent;
        holder->setPosition(space->convertToNodeSpace(enemy->getCardWorldPos()));
        holder->setScale(enemy->getCardScale());
        card->setName("enemyCard");
        card->setPositionY(kCardY);
        holder->addChild(card);
        parent->addChild(holder, z++);
        const engine::Vec2 at = card->getPosition();
        // The card goes from y -4 to 6 and back. Returning to the starting point lets Repeat run
        // the pair without drift: 20 rounds of 0.8 s last 16 s.
        auto* bob = engine::Sequence::create(engine::MoveTo::create(kBobSeconds, engine::Vec2(at.x, at.y + kBobHeight)),
                                             engine::MoveTo::create(kBobSeconds, at), nullptr);
        card->runAction(engine::Repeat::create(bob, kBobs));
    }
}

ZRN_BattleAniBase* ZRN_BattleAniSkillBase::addAttackPiece(const std::string& layout, engine::Node* parent,
                                                          const engine::Vec2& point, const StepCallback& done)
{
    // Test the name before building the piece: callers treat null as "no attack" and report the
    // step themselves.
    if (layout.empty() || !parent)
        return nullptr;
    ZRN_BattleAniBase* piece = ZRN_BattleAniBase::create(layoutFile(layout));
    if (!piece)
        return nullptr;
    // The piece is only prepared here. The caller has to start its timeline, or call
    // onAnimationFinished if that fails, because done runs from this callback alone.
    piece->setFinishedCallBack([this, done](engine::Node* node) {
        if (done)
            done(this);
        node->runAction(engine::RemoveSelf::create());
    });
    parent->addChild(piece);
    // The point is in world space, while a child's position is relative to its parent.
    piece->setPosition(parent->convertToNodeSpace(point));
    return piece;
}

void ZRN_BattleAniSkillBase::playLowerAtkAni(const engine::Vec2& point)
{
    engine::Node* parent = getEnemyNode();
    if (!m_pAnimation || m_pAnimation->getAtkLowerAni().empty() || !parent)
        return;
    ZRN_BattleAniBase* piece = ZRN_BattleAniBase::create(layoutFile(m_pAnimation->getAtkLowerAni()));
    if (!piece)
        return;
    // The lower attack turns over only when the cards moved up and the animation allows flipping.
    if (m_bMovedUp && m_pAnimation->getFlip() && piece->getRootNode())
        piece->getRootNode()->setRotation(180.f);
    parent->addChild(piece, 0);
    piece->setPosition(parent->convertToNodeSpace(point));
    // No finished callback is set, so the piece removes itself after its timeline. If the timeline
    // never starts, that end never comes and the piece is removed here.
    if (!piece->callAnimationByName("start"))
        piece->removeFromParent();
}

void ZRN_BattleAniSkillBase::scheduleAttackRock(engine::Node* owner)
{
    if (!m_pAnimation)
        return;
    // Count and interval are read now and captured by value, so a later setAnimation does not
    // change a shake already scheduled. The count is narrowed to uint8_t, the type the rock
    // callback takes, so it has to stay within 0 to 255.
    const auto times = static_cast<uint8_t>(m_pAnimation->getAtkRockTimes());
    const float interval = m_pAnimation->getAtkRockPre();
    after(owner, m_pAnimation->getAtkRock(), [this, times, interval] { rock(times, interval); });
}

// This method and the four below differ only in the getter they pass to playSound, which does the
// null and empty checks for them.
void ZRN_BattleAniSkillBase::playEnterSound() const
{
    playSound(m_pAnimation, &ZRN_SkillAnimation::getEnterSound);
}

void ZRN_BattleAniSkillBase::playRotationSound() const
{
    playSound(m_pAnimation, &ZRN_SkillAnimation::getRotateSound);
}

void ZRN_BattleAniSkillBase::playFZSound() const
{
    playSound(m_pAnimation, &ZRN_SkillAnimation::getFazhenSound);
}

void ZRN_BattleAniSkillBase::playQSSound() const
{
    playSound(m_pAnimation, &ZRN_SkillAnimation::getQiShouSound);
}

void ZRN_BattleAniSkillBase::playATKSound() const
{
    playSound(m_pAnimation, &ZRN_SkillAnimation::getAtkSound);
}
