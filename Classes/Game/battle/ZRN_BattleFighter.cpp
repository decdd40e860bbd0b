/*
 * Shows one battle actor as a card with HP and SP gauges and plays the steps given to it. In
 * normal playback excuteAction stores the step, preAction sorts out rage skills and misses, and
 * action schedules the body animation, the effects and the change of gauges. skipAction applies a
 * step at once instead, after beginSkipAction has cancelled what was still waiting. m_pCurAction,
 * m_bDying and the single completion handler on the timelines are shared by both paths. Delayed
 * calls hold references to the fighter or step where these might otherwise go before the delay
 * ends.
 */
#include "battle/ZRN_BattleFighter.h"

#include "framework/windows/ZRN_CustomWindow.h"
#include "framework/windows/ZRN_RenderLayer.h"

#include "battle/ZRN_ActionData.h"
#include "battle/ZRN_ActionEffect.h"
#include "battle/ZRN_BattleAction.h"
#include "battle/ZRN_BattleActor.h"
#include "battle/ZRN_BattleAniBase.h"
#include "battle/ZRN_BattleFighterDead.h"
#include "battle/ZRN_BattleNodeSkillName.h"
#include "battle/ZRN_EffectiveNodeDamage.h"
#include "battle/ZRN_SkillAction.h"
#include "framework/tables/ZRN_Singleton.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_CustomWindow.h"
#include "framework/windows/ZRN_RenderLayer.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "player/ZRN_RoleSoundSystem.h"
#include "player/ZRN_SystemAudio.h"

#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/MoveTo.h"
#include "actions/RemoveSelf.h"
#include "actions/ScaleTo.h"
#include "actions/Sequence.h"
#include "actions/Show.h"
#include "scene/Director.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/ProgressTimer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

using engine::Node;
using engine::Vec2;

namespace
{
constexpr float kEffectScale = 2.0f;
constexpr int kSingleEffectZ = 10;
constexpr int kFlyingEffectZ = 11;
constexpr int kSkillNameZ = 10;
constexpr float kVoiceDelay = 0.3f;
// Counted from the voice, so the attack comes 0.3 + 0.7 = 1.0 s after the opening flash has ended.
constexpr float kAttackDelay = 0.7f;
constexpr float kChangeBodyDelay = 0.5f;
// Four icons of 25 make up kFullSp; the two values and the icon count in updateSpBar belong
// together.
constexpr int kSpPerPip = 25;
constexpr int kFullSp = 100;

// The call is lost if the node running the action has its actions stopped first, which is what
// beginSkipAction relies on.
engine::FiniteTimeAction* after(float seconds, const std::function<void()>& call)
{
    return engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(call), nullptr);
}

// Adds `degrees` to every sprite below the node, at any depth.
void turnSprites(Node* node, float degrees)
{
    for (Node* child : node->getChildren())
    {
        if (dynamic_cast<engine::Sprite*>(child))
            child->setRotation(child->getRotation() + degrees);
        turnSprites(child, degrees);
    }
}
} // namespace

ZRN_BattleFighter::ZRN_BattleFighter(bool showRank) : m_bShowRank(showRank)
{
    m_szResPath = kLayoutFile;
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_BattleFighter::~ZRN_BattleFighter() = default;

ZRN_BattleFighter* ZRN_BattleFighter::create(ZRN_BattleActor* actor, bool showRank)
{
    if (!actor)
        return nullptr;
    auto* fighter = new ZRN_BattleFighter(showRank);
    // The data comes before init because onFinishedInitialize fills name and card from the
    // template. A fighter that fails here has not been autoreleased yet, so it is deleted
    // directly.
    if (!fighter->setData(actor) || !fighter->init())
    {
        delete fighter;
        return nullptr;
    }
    fighter->autorelease();
    return fighter;
}

// Fails for a type id without a template. A set m_pTemplate therefore implies a set m_pActor,
// which onFinishedInitialize depends on when it reads the rank.
bool ZRN_BattleFighter::setData(ZRN_BattleActor* actor)
{
    m_pActor = actor;
    m_pTemplate = actor ? ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(actor->getPetTypeId()) : nullptr;
    if (!m_pTemplate)
        return false;
    m_nCurHp = actor->getPetHp();
    m_nCurSp = actor->getPetSp();
    m_strMustKillName = m_pTemplate->getMustKillName();
    return true;
}

bool ZRN_BattleFighter::doAssignCCBMember(engine::Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSp);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCard);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteFace);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTextName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpBlood);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeDamage);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpIcon1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpIcon2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpIcon3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpIcon4);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSkillName);
    return false;
}

void ZRN_BattleFighter::onFinishedInitialize()
{
    if (m_pTemplate)
    {
        if (m_pTextName)
        {
            // The player's own role shows its rank whatever the flag says; other fighters do so
            // only when the creator asked for it.
            const bool ranked = (m_pActor && m_pActor->getIsRole()) || m_bShowRank;
            m_pTextName->setString(ranked ? ZRN_PartnerData::getName(m_pTemplate, m_pActor->getPetRank())
                                          : m_pTemplate->getPartnerName(0));
            NSGameHelper::setLabelColor(m_pTextName.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, m_pTemplate->getStar());
            NSGameHelper::setLabelOutLineColor(m_pTextName.get(), 0, 2);
        }
        NSGameHelper::setSpriteFrameWithPvrFile(m_pSpriteFace.get(), m_pTemplate->getPartnerCard(0).c_str());
        initProgressBar();
    }
    setCompletion(&ZRN_BattleFighter::animationComplateCallBack);
}

void ZRN_BattleFighter::initProgressBar()
{
    engine::AnimationManager* flashTimelines = nullptr;
    if (Node* flash = loadWindow(kSpFlashFile, &flashTimelines, nullptr))
    {
        m_pSpFlash = flash;
        m_pSpFlashTimelines = flashTimelines;
        if (m_pNodeSp)
            m_pNodeSp->addChild(flash);
    }
    if (m_pSpBlood)
        m_pHpBar = NSGameHelper::makeProgressBar(m_pSpBlood.get());
    // A change of 0 draws both gauges from the actor's starting values; calcHp also trims HP above
    // the maximum.
    calcHp(0);
    calcSp(0);
}

// The timelines report to one handler at a time. Normally it returns the card to idle, and during
// a death it is onDeath, so whoever changes it must put the usual one back.
void ZRN_BattleFighter::setCompletion(void (ZRN_BattleFighter::*handler)())
{
    if (engine::AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback(this, handler);
}

void ZRN_BattleFighter::enter()
{
    setVisible(true);
    setCompletion(&ZRN_BattleFighter::animationComplateCallBack);
    callAnimationByName("enter");
}

void ZRN_BattleFighter::idle()
{
    callAnimationByName("idle");
}

void ZRN_BattleFighter::callAnimationByName(const char* name)
{
    // A negative duration marks a sequence the layout does not have. The request is then dropped
    // and whatever is playing goes on.
    engine::AnimationManager* timelines = getAnimationManager();
    if (!timelines || !name || !*name || timelines->getSequenceDuration(name) < 0.f)
        return;
    timelines->runAnimationsForSequenceNamed(name);
}

void ZRN_BattleFighter::animationComplateCallBack()
{
    idle();
}

// Adds the current step's SP. It serves the ways a step can end without updateProperty having
// counted it, such as a death.
void ZRN_BattleFighter::onActionExcuteComplate()
{
    if (m_pCurAction)
        calcSp(m_pCurAction->getAddSp());
}

void ZRN_BattleFighter::runStep()
{
    callAnimationByName("run_step");
}

void ZRN_BattleFighter::showDetail(bool show)
{
    if (m_pNodeName)
        m_pNodeName->setVisible(show);
}

uint16_t ZRN_BattleFighter::getPartnerTid() const
{
    // After a change of body the new type id wins over the actor's own, so moveback draws the card
    // now on show.
    if (m_nChangedTid != 0)
        return m_nChangedTid;
    return m_pActor ? m_pActor->getPetTypeId() : 0;
}

Vec2 ZRN_BattleFighter::worldPosition() const
{
    return convertToWorldSpaceAR(Vec2());
}

Vec2 ZRN_BattleFighter::getCardWorldPos() const
{
    return m_pSpriteFace ? m_pSpriteFace->convertToWorldSpaceAR(Vec2()) : worldPosition();
}

void ZRN_BattleFighter::preDealEffect(ZRN_CustomWindow* window) const
{
    auto* cover = window ? dynamic_cast<engine::Sprite*>(window->getNodeByName("mpcover")) : nullptr;
    if (!cover)
        return;
    ZRN_RenderLayer::setFileAndPos(cover, m_pSpriteFace ? m_pSpriteFace->getSpriteFrame() : nullptr, getCardWorldPos(),
                                   getCardScale());
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    // The cover is centred on the screen, not on the card, so the point is converted into its
    // parent's space.
    const Vec2 centre(screen.width / 2, screen.height / 2);
    cover->setPosition(cover->getParent() ? cover->getParent()->convertToNodeSpace(centre) : centre);
}

float ZRN_BattleFighter::getCardScale() const
{
    const Node* parent = getParent();
    const Node* holder = parent ? parent->getParent() : nullptr;
    // Takes the scale of the grandparent, or 1 without one, and halves it: a holder at 1.2 gives
    // 0.6.
    return (holder ? holder->getScale() : 1.f) * 0.5f;
}

// ---------------------------------------------------------------- gauges

void ZRN_BattleFighter::calcHp(int delta)
{
    const uint64_t maximum = m_pActor ? m_pActor->getPetMaxHp() : 0;
    // Signed 64-bit arithmetic lets a hit larger than the remaining HP show up as negative instead
    // of wrapping round.
    const int64_t next = static_cast<int64_t>(m_nCurHp) + delta;
    if (next < 0)
    {
        m_nCurHp = 0;
        // m_nHpChange keeps the full hit: 50 HP and a change of -80 leave 0 HP and add -80.
        m_nHpChange += delta;
    }
    else if (static_cast<uint64_t>(next) > maximum)
    {
        // Healing counts only as far as it fits: 90 of 100 HP and +30 give 100 HP and add 10.
        m_nHpChange += static_cast<int32_t>(static_cast<int64_t>(maximum) - static_cast<int64_t>(m_nCurHp));
        m_nCurHp = maximum;
    }
    else
    {
        m_nCurHp = static_cast<uint64_t>(next);
        m_nHpChange += delta;
    }
    if (m_pHpBar)
        m_pHpBar->setPercentage(getHpPercent());
}

float ZRN_BattleFighter::getHpPercent() const
{
    const uint64_t maximum = m_pActor ? m_pActor->getPetMaxHp() : 0;
    // A maximum of 0 shows an empty bar.
    return maximum == 0 ? 0.f : static_cast<float>(static_cast<double>(m_nCurHp) * 100.0 / static_cast<double>(maximum));
}

void ZRN_BattleFighter::calcSp(int delta)
{
    m_nCurSp = static_cast<uint64_t>(static_cast<int64_t>(m_nCurSp) + delta);
    // The low 32 bits are read as signed, so spending more than there is gives a negative amount:
    // 20 SP and -30 become -10, which counts as not full and shows no icons.
    const auto sp = static_cast<int32_t>(static_cast<uint32_t>(m_nCurSp));
    if (m_pSpFlashTimelines)
    {
        // Below 100 the flash stops. At 100 or more it blinks after a gain or a plain redraw,
        // while spending that still leaves 100 does not restart it.
        if (sp < kFullSp)
            m_pSpFlashTimelines->runAnimationsForSequenceNamed("stop");
        else if (delta >= 0)
            m_pSpFlashTimelines->runAnimationsForSequenceNamed("blink");
    }
    updateSpBar();
}

void ZRN_BattleFighter::updateSpBar()
{
    // Whole pips only: 60 SP lights two icons. At 100 all four are lit without a label, and 125 SP
    // adds the label x5.
    const int pips = static_cast<int32_t>(static_cast<uint32_t>(m_nCurSp)) / kSpPerPip;
    engine::Sprite* icons[] = {m_pSpIcon1.get(), m_pSpIcon2.get(), m_pSpIcon3.get(), m_pSpIcon4.get()};
    for (int i = 0; i < 4; ++i)
        if (icons[i])
            icons[i]->setVisible(pips >= i + 1);
    if (m_pLabelCount)
        m_pLabelCount->setString(pips < 5 ? std::string() : formatString("x%d", pips));
}

int ZRN_BattleFighter::getVisiblePips() const
{
    int n = 0;
    for (const engine::Sprite* icon : {m_pSpIcon1.get(), m_pSpIcon2.get(), m_pSpIcon3.get(), m_pSpIcon4.get()})
        n += icon && icon->isVisible();
    return n;
}

int ZRN_BattleFighter::getStunCount() const
{
    int n = 0;
    for (const Node* child : getChildren())
        n += child->getTag() == kTagStun;
    return n;
}

// Refills HP to the maximum but returns SP to the actor's own starting value. It also clears the
// HP sum that skipAction shows as its number, and the closing calcSp(0) redraws the icons.
void ZRN_BattleFighter::recovery()
{
    m_nCurHp = m_pActor ? m_pActor->getPetMaxHp() : 0;
    m_nCurSp = m_pActor ? m_pActor->getPetSp() : 0;
    m_nHpChange = 0;
    if (m_pHpBar)
        m_pHpBar->setPercentage(m_pActor && m_pActor->getPetMaxHp() > 0 ? 100.f : 0.f);
    removeStunMark();
    calcSp(0);
}

// ---------------------------------------------------------------- steps

bool ZRN_BattleFighter::excuteAction(ZRN_BattleAction* action, const std::string& text)
{
    (void)text;
    if (!action)
        return false;
    m_pCurAction = action;
    // Remembered so that beginSkipAction can tell a death still waiting for its number from a
    // fighter that merely has no HP.
    m_bDying = action->isDead();
    if (action->getType() == ZRN_BattleAction::kTypeBuff)
    {
        if (const ZRN_SkillAction* entry = action->getSkillAction())
        {
            // The delayed effects share this reference, so the step stays alive until the last of
            // them has run, even if m_pCurAction has moved on.
            engine::RefPtr<ZRN_BattleAction> step(action);
            for (const auto& effect : entry->getEffects())
                runAction(after(effect->getEffectStartTime(), [this, effect, step] { playEffect(effect.get(), step.get()); }));
        }
        // A buff without timing entry shows its result once, without an extra SP.
        updateProperty(action);
        return true;
    }
    preAction();
    return true;
}

// Rage skills are tested first and reach action only after their opening. A miss plays its
// reaction and leaves the gauges alone.
void ZRN_BattleFighter::preAction()
{
    ZRN_BattleAction* current = m_pCurAction.get();
    if (current->getType() == ZRN_BattleAction::kTypeRageSkill)
    {
        openRageSkill();
        return;
    }
    if (current->isMiss())
    {
        // On a miss the HP field is the id of the reaction to play, which is why it must not reach
        // calcHp.
        const auto reaction = ZRN_ActionData::getInstance()->getActionByID(static_cast<uint16_t>(current->getAddHp()));
        if (reaction)
        {
            callAnimationByName(reaction->getActionName().c_str());
            for (const auto& effect : reaction->getEffects())
                playEffect(effect.get(), current);
        }
        return;
    }
    action();
}

void ZRN_BattleFighter::openRageSkill()
{
    // The chain can outlast the stage's hold on the fighter, so it carries its own reference.
    engine::RefPtr<ZRN_BattleFighter> self(this);
    auto chain = [self] {
        if (self->m_pNodeSkillName)
        {
            if (ZRN_BattleNodeSkillName* banner = ZRN_BattleNodeSkillName::create())
            {
                banner->setSkillName(self->m_strMustKillName);
                self->m_pNodeSkillName->addChild(banner, kSkillNameZ);
            }
        }
        const uint16_t voice = self->m_pActor ? self->m_pActor->getPetTypeId() : 0;
        auto attack = [self] { self->action(); };
        auto speak = [voice] { ZRN_Singleton<ZRN_RoleSoundSystem>::getInstance()->playBattleSound(voice); };
        // Run on the parent, so stopping the fighter's own actions does not cancel the opening;
        // beginSkipAction therefore stops the parent's actions as well.
        Node* runner = self->getParent() ? self->getParent() : self.get();
        runner->runAction(engine::Sequence::create(engine::DelayTime::create(kVoiceDelay), engine::CallFunc::create(speak),
                                                   engine::DelayTime::create(kAttackDelay), engine::CallFunc::create(attack),
                                                   nullptr));
    };
    ZRN_BattleAniBase* flash = ZRN_BattleAniBase::create(kRageFlashFile);
    if (flash && m_pNodeSp)
    {
        // The tag is how beginSkipAction finds the flash. Removing it before it ends keeps the
        // rest of the opening from starting.
        flash->setTag(kTagRageFlash);
        m_pNodeSp->addChild(flash);
        flash->setFinishedCallBack([chain](Node* piece) {
            chain();
            piece->runAction(engine::RemoveSelf::create());
        });
    }
    // A rage skill pays its SP at the opening, and updateProperty leaves SP out for this type so
    // that it is not charged again with the hit.
    calcSp(m_pCurAction->getAddSp());
    // Without its flash the opening goes on at once.
    if (!flash || !m_pNodeSp || !flash->callAnimationByName("blink"))
    {
        if (flash)
            flash->removeFromParent();
        chain();
    }
}

void ZRN_BattleFighter::action()
{
    ZRN_BattleAction* current = m_pCurAction.get();
    if (!current)
        return;
    const ZRN_SkillAction* entry = current->getSkillAction();
    // With no timing entry there is nothing to schedule, and only the step's SP is counted.
    if (!entry)
    {
        onActionExcuteComplate();
        return;
    }
    const auto& effects = entry->getEffects();
    // With the flag set and at least two effects, body animation and gauge change wait for the
    // second effect. For effects at 0.2 and 0.6 s the body moves and the HP changes at 0.6 s. With
    // fewer effects the flag is ignored, as there would be no second one to wait for.
    const bool lateBody = effects.size() >= 2 && (current->getState() & kStateLateBody) != 0;
    if (!lateBody)
        callAnimationWithAction(current);
    engine::RefPtr<ZRN_BattleAction> step(current);
    for (size_t i = 0; i < effects.size(); ++i)
    {
        // A shared copy keeps the effect alive until its delayed call.
        std::shared_ptr<ZRN_ActionEffect> effect = effects[i];
        const bool bodyHere = lateBody && i == 1;
        runAction(after(effect->getEffectStartTime(), [this, effect, step, bodyHere] {
            if (bodyHere)
            {
                callAnimationWithAction(step.get());
                updateProperty(step.get());
            }
            playEffect(effect.get(), step.get());
        }));
    }
    // In the late case the delayed call above has taken this over; doing it here too would count
    // the step twice.
    if (!lateBody)
        updateProperty(current);
}

void ZRN_BattleFighter::callAnimationWithAction(ZRN_BattleAction* action)
{
    const ZRN_SkillAction* entry = action ? action->getSkillAction() : nullptr;
    if (entry)
        callAnimationByName(entry->getActionName().c_str());
    // This type of step carries the new body's type id in its HP field. The card changes half a
    // second into the animation, timed on the parent, with a reference that keeps the fighter
    // alive.
    if (m_pCurAction && m_pCurAction->getType() == ZRN_BattleAction::kTypeKeepGauges && getParent())
    {
        engine::RefPtr<ZRN_BattleFighter> self(this);
        const auto body = static_cast<uint16_t>(m_pCurAction->getAddHp());
        getParent()->runAction(after(kChangeBodyDelay, [self, body] { self->changeBody(body); }));
    }
}

void ZRN_BattleFighter::playEffect(const ZRN_ActionEffect* effect, ZRN_BattleAction* action)
{
    if (!effect || !m_pEffectLayer || !action)
    {
        onActionExcuteComplate();
        return;
    }
    const std::string file = "res/" + effect->getEffectName();
    const int position = action->getPetPos();
    bool anyTarget = false;
    // Position 0 marks an unused target slot.
    for (int i = 0; i < ZRN_BattleAction::kMaxTargets; ++i)
        anyTarget = anyTarget || action->getTargetPos(i) != 0;
    // Types 0 and 2 stand still, types 1 and 3 fly out from this fighter. Type 0 plays at the
    // fighter, 1 goes to each target separately, and 2 and 3 use one point for the whole target
    // area.
    switch (effect->getEffectType())
    {
    case 0:
        // The flip here is for an attacker, whose position is positive; type 2, shown at the
        // targets, flips for a defender instead.
        playSingleEffect(file, worldPosition(), effect->getFlip() && position > 0, effect->getEffectTime());
        break;
    case 1:
        for (int i = 0; i < ZRN_BattleAction::kMaxTargets; ++i)
            if (action->getTargetPos(i) != 0)
                playFlyingEffect(file, action->getTargetPoint(i), effect->getEffectTime());
        break;
    case 2:
        // Without a target there is no centre to aim at.
        if (anyTarget)
            playSingleEffect(file, action->getAreaPosition(), effect->getFlip() && position < 0, effect->getEffectTime());
        break;
    case 3:
        if (anyTarget)
            playFlyingEffect(file, action->getAreaPosition(), effect->getEffectTime());
        break;
    default:
        break;
    }
    // Outside the switch, so the sound is heard even when no picture was shown for lack of a
    // target.
    if (!effect->getSound().empty())
        ZRN_Singleton<ZRN_SystemAudio>::getInstance()->playSoundEx(effect->getSound().c_str(), false);
}

void ZRN_BattleFighter::playSingleEffect(const std::string& file, const Vec2& world, bool flip, float time)
{
    Node* node = loadSingleCcb(file.c_str(), nullptr);
    if (!node)
        return;
    node->setScale(kEffectScale);
    // Hidden until Show opens the sequence, so the piece is not seen before its actions begin. It
    // removes itself after its time.
    node->setVisible(false);
    m_pEffectLayer->addChild(node, kSingleEffectZ, kTagSingleEffect);
    if (flip)
        node->setRotation(180.f);
    node->setPosition(m_pEffectLayer->convertToNodeSpace(world));
    node->runAction(engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(time),
                                             engine::RemoveSelf::create(), nullptr));
}

void ZRN_BattleFighter::playFlyingEffect(const std::string& file, const Vec2& world, float time)
{
    Node* node = loadSingleCcb(file.c_str(), nullptr);
    if (!node)
        return;
    node->setScale(kEffectScale);
    node->setVisible(false);
    m_pEffectLayer->addChild(node, kFlyingEffectZ, kTagFlyEffect);
    const Vec2 start = m_pEffectLayer->convertToNodeSpace(worldPosition());
    const Vec2 end = m_pEffectLayer->convertToNodeSpace(world);
    node->setPosition(start);
    // The arguments are x before y, so the angle is measured from straight up towards the right: a
    // target directly above gives 0, one directly to the right gives 90 degrees.
    const float angle = std::atan2(end.x - start.x, end.y - start.y) * 180.f / static_cast<float>(M_PI);
    // A defender's piece gets another half turn. Aiming straight down gives 180 + 180 = 360
    // degrees, so it is drawn as in its layout.
    const bool fromDefender = m_pCurAction && m_pCurAction->getPetPos() < 0;
    turnSprites(node, node->getRotation() + angle + (fromDefender ? 180.f : 0.f));
    node->runAction(engine::Sequence::create(engine::Show::create(), engine::MoveTo::create(time, end),
                                             engine::RemoveSelf::create(), nullptr));
}

void ZRN_BattleFighter::showNumber(int64_t value, bool critical, const std::function<void()>& finished)
{
    if (!m_pEffectLayer)
        return;
    ZRN_EffectiveNodeDamage* number = ZRN_EffectiveNodeDamage::create();
    if (!number)
    {
        // The number carries the death: without it the death follows at once.
        if (finished)
            finished();
        return;
    }
    number->setFinishedCallback(finished);
    number->setData(value, critical);
    // Starts at the layout's damage node, or at the fighter without one. The number hangs on the
    // effect layer, so it stays in view when the fighter is hidden by its death.
    const Vec2 world = m_pNodeDamage ? m_pNodeDamage->convertToWorldSpaceAR(Vec2()) : worldPosition();
    number->setPosition(m_pEffectLayer->convertToNodeSpace(world));
    m_pEffectLayer->addChild(number, 0, kTagDamage);
}

void ZRN_BattleFighter::updateProperty(ZRN_BattleAction* action)
{
    // For this type the HP field is a type id, so it must not be counted as damage or healing.
    if (!action || action->getType() == ZRN_BattleAction::kTypeKeepGauges)
        return;
    // A revival shows the card and removes its marker before the gauges change, so the HP gained
    // is seen on a standing fighter.
    if (action->isReborn())
    {
        if (const ZRN_SkillAction* entry = action->getSkillAction())
            callAnimationByName(entry->getActionName().c_str());
        setVisible(true);
        removeDeadMarker();
    }
    const bool critical = (action->getState() & kStateCritical) != 0;
    if (!action->isDead())
    {
        calcHp(action->getAddHp());
        if (action->getType() != ZRN_BattleAction::kTypeRageSkill)
            calcSp(action->getAddSp());
        if (action->getAddHp() != 0)
            showNumber(action->getAddHp(), critical, nullptr);
    }
    else
    {
        // A kill takes what HP is left, not the amount in the step: with 500 HP and a step of -300
        // the bar falls to 0 while the number still reads -300. The limit keeps the value within
        // an int.
        calcHp(-static_cast<int>(std::min<uint64_t>(m_nCurHp, INT32_MAX)));
        // HP beyond what one change can hold goes as well.
        if (m_nCurHp != 0)
        {
            m_nCurHp = 0;
            if (m_pHpBar)
                m_pHpBar->setPercentage(0.f);
        }
        engine::RefPtr<ZRN_BattleFighter> self(this);
        // The death sequence waits until the number has finished. onDeath is set as handler before
        // the sequence starts, and is called directly when the layout has no such sequence.
        showNumber(action->getAddHp(), critical, [self] {
            self->setCompletion(&ZRN_BattleFighter::onDeath);
            engine::AnimationManager* timelines = self->getAnimationManager();
            if (!timelines || timelines->getSequenceDuration("death") < 0.f)
                self->onDeath();
            else
                timelines->runAnimationsForSequenceNamed("death");
        });
    }
    if (action->isReel())
    {
        if (Node* stun = loadSingleCcb(kStunFile, nullptr))
            addChild(stun, 0, kTagStun);
    }
    else if (action->getActionId() == kActionWake)
    {
        removeStunMark();
    }
}

void ZRN_BattleFighter::onDeath()
{
    setVisible(false);
    placeDeadMarker();
    // Back to "idle" for whatever runs next (a revival); the killing step's SP counts once.
    setCompletion(&ZRN_BattleFighter::animationComplateCallBack);
    // The killing step's SP is counted here because the death branch of updateProperty leaves it
    // out.
    onActionExcuteComplate();
}

void ZRN_BattleFighter::placeDeadMarker()
{
    Node* parent = getParent();
    if (!parent || !m_pActor)
        return;
    // The tag is derived from the position, giving one marker per place. It hangs on the parent
    // because children of the hidden fighter would not be seen.
    const int tag = m_pActor->getPetPos() + kTagDeadBase;
    // Both the played and the skipped death come through here, so an existing marker is kept and
    // no second one is added.
    if (parent->getChildByTag(tag))
        return;
    if (ZRN_BattleFighterDead* marker = ZRN_BattleFighterDead::create())
    {
        marker->setPosition(getPosition());
        parent->addChild(marker, 0, tag);
    }
}

void ZRN_BattleFighter::removeDeadMarker()
{
    Node* parent = getParent();
    if (parent && m_pActor)
        if (Node* marker = parent->getChildByTag(m_pActor->getPetPos() + kTagDeadBase))
            marker->removeFromParent();
}

void ZRN_BattleFighter::removeStunMark()
{
    if (Node* stun = getChildByTag(kTagStun))
    {
        stun->setVisible(false);
        stun->removeFromParent();
    }
}

// Applies a step's outcome with no delays or effects. Returns false when the step killed the
// fighter, true otherwise, including for a null step.
bool ZRN_BattleFighter::skipAction(ZRN_BattleAction* action)
{
    if (!action)
        return true;
    m_pCurAction = action;
    m_bDying = action->isDead();
    const int type = action->getType();
    if (type == ZRN_BattleAction::kTypeKeepGauges)
    {
        // A change of body: its "HP" is the new body's type id.
        changeBody(static_cast<uint16_t>(action->getAddHp()));
        return true;
    }
    if (action->isReborn())
    {
        if (const ZRN_SkillAction* entry = action->getSkillAction())
            callAnimationByName(entry->getActionName().c_str());
        setVisible(true);
        removeDeadMarker();
        // Unlike the played path, skipping also writes revival and death back to the actor, so its
        // dead flag agrees with what is shown.
        if (m_pActor)
            m_pActor->setDead(false);
    }
    // A combined skill's "HP" is its skill id and a miss's its reaction: neither changes the
    // fighter.
    if (type != ZRN_BattleAction::kTypeCombineSkill && !action->isMiss())
    {
        calcHp(action->getAddHp());
        calcSp(action->getAddSp());
    }
    if (!m_bDying)
        return true;
    // Shows the sum calcHp has gathered since the last recovery, not the last step's amount alone.
    // No callback is needed, as the death is carried out right below.
    showNumber(m_nHpChange, (action->getState() & kStateCritical) != 0, nullptr);
    setVisible(false);
    placeDeadMarker();
    if (m_pActor)
        m_pActor->setDead(true);
    removeStunMark();
    return false;
}

// Ends whatever normal playback left unfinished, so that skipAction starts from a settled card.
// Pending calls are dropped first, then the handler is reset, and only then is an outstanding
// death carried out.
void ZRN_BattleFighter::beginSkipAction()
{
    stopAllActions();
    // The rage opening and the change of body wait on the parent; the rage flash on its node.
    if (getParent())
        getParent()->stopAllActions();
    if (m_pNodeSp)
        while (Node* flash = m_pNodeSp->getChildByTag(kTagRageFlash))
            flash->removeFromParent();
    // Takes onDeath off the timelines, so a death sequence cut short here cannot report a second
    // time.
    setCompletion(&ZRN_BattleFighter::animationComplateCallBack);
    // A death waiting for its number (which the skip clears) happens now.
    if (m_bDying && isVisible() && m_nCurHp == 0)
        onDeath();
    idle();
}

void ZRN_BattleFighter::changeBody(uint16_t typeId)
{
    const ZRN_PartnerTemplate* partner = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(typeId);
    // An unknown type id leaves card, name and m_nChangedTid as they were.
    if (!partner)
        return;
    NSGameHelper::setSpriteFrameWithPvrFile(m_pSpriteFace.get(), partner->getPartnerCard(0).c_str());
    if (m_pTextName)
    {
        m_pTextName->setString(partner->getPartnerName(0));
        NSGameHelper::setLabelColor(m_pTextName.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, partner->getStar());
    }
    m_nChangedTid = typeId;
}

// Brings the card back with a thin streak that widens from 0.01 to 0.1 and shrinks from triple to
// normal height in 0.3 s, then calls fadeIn. If the card picture or a needed node is absent,
// fadeIn is called at once, so the fighter returns either way.
void ZRN_BattleFighter::moveback()
{
    const ZRN_PartnerTemplate* partner = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(getPartnerTid());
    engine::SpriteFrame* frame = partner ? NSGameHelper::createSpriteFrameWithPvrFile(partner->getPartnerCard(0).c_str())
                                         : nullptr;
    if (!frame || !m_pEffectLayer || !m_pEffectLayer->getParent() || !m_pSpriteFace)
    {
        fadeIn();
        return;
    }
    engine::Sprite* streak = engine::Sprite::createWithSpriteFrame(frame);
    streak->setAnchorPoint(Vec2(0.5f, 0.f));
    Vec2 world = m_pSpriteFace->convertToWorldSpaceAR(Vec2());
    // The streak is anchored at its foot, so half its height is taken off to line it up with the
    // card: a card centre at 300 and a height of 200 put the foot at 200.
    world.y -= streak->getContentSize().height / 2;
    streak->setPosition(m_pEffectLayer->getParent()->convertToNodeSpace(world));
    streak->setScaleX(0.01f);
    streak->setScaleY(3.0f);
    m_pEffectLayer->addChild(streak);
    // The streak runs on its own node, so it holds the fighter until fadeIn has been called.
    engine::RefPtr<ZRN_BattleFighter> self(this);
    streak->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 0.1f, 1.0f),
                                               engine::CallFunc::create([self] { self->fadeIn(); }),
                                               engine::RemoveSelf::create(), nullptr));
}
