/*
 * Plays the cut-in of a combined skill by filling the card holders of a layout and then layering
 * effect pieces over them. setPartnerSkill supplies the name, the cards and the sound id, and
 * belongs before the node enters the scene, because onEnter plays that sound. start shows the
 * opening pieces on the caster's card and, after the animation's delay, calls attack. The attack
 * piece reports its end through the step callback, which also runs when that piece cannot be
 * built.
 */
#include "battle/ZRN_BattleAniHTTogether.h"

#include "battle/ZRN_PartnerSkill.h"
#include "battle/ZRN_SkillAnimation.h"
#include "framework/tables/ZRN_Singleton.h"
#include "framework/windows/NSGameHelper.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "player/ZRN_RoleSoundSystem.h"

#include "sprites/Sprite.h"
#include "ui/Label.h"

namespace
{
constexpr float kFazhenScale = 1.2f;
constexpr float kQishouScale = 1.8f;

// An unknown partner type gives null, so installPartner skips it. A missing picture still gives an
// empty sprite, which keeps its holder and carries the name that runAway looks up.
engine::Sprite* namedCard(uint16_t typeId)
{
    const ZRN_PartnerTemplate* partner = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(typeId);
    if (!partner)
        return nullptr;
    engine::SpriteFrame* frame = NSGameHelper::createSpriteFrame(partner->getPartnerCard(0).c_str());
    engine::Sprite* card = frame ? engine::Sprite::createWithSpriteFrame(frame) : engine::Sprite::create();
    card->setName("card");
    return card;
}

void scaleRoot(ZRN_BattleAniBase* piece, float scale)
{
    if (engine::Node* root = piece->getRootNode())
        root->setScale(scale);
}
} // namespace

ZRN_BattleAniHTTogether::ZRN_BattleAniHTTogether(ZRN_SkillAnimation* animation)
    : ZRN_BattleAniBase(layoutFile(animation->getStartAni()))
{
    setAnimation(animation);
}

ZRN_BattleAniHTTogether* ZRN_BattleAniHTTogether::create(ZRN_SkillAnimation* animation)
{
    // The constructor reads the start layout through the pointer in its base initialiser, so null
    // has to be turned away here.
    if (!animation || animation->getStartAni().empty())
        return nullptr;
    return initialised(new ZRN_BattleAniHTTogether(animation));
}

bool ZRN_BattleAniHTTogether::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodePlayers);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeEnemy);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeEffect);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCard1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCard2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCard3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCard4);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCard5);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelSkillName);
    return false;
}

void ZRN_BattleAniHTTogether::onEnter()
{
    ZRN_BattleAniBase::onEnter();
    if (m_nSoundId != 0 && ZRN_Singleton<ZRN_RoleSoundSystem>::hasInstance())
        ZRN_Singleton<ZRN_RoleSoundSystem>::getInstance()->playBattleSound(m_nSoundId);
    after(this, kRotationSoundDelay, [this] { playRotationSound(); });
}

engine::Node* ZRN_BattleAniHTTogether::getCardNode(int index) const
{
    const engine::RefPtr<engine::Node>* cards[] = {&m_pNodeCard1, &m_pNodeCard2, &m_pNodeCard3, &m_pNodeCard4,
                                                   &m_pNodeCard5};
    return index >= 1 && index <= kCards ? cards[index - 1]->get() : nullptr;
}

void ZRN_BattleAniHTTogether::setPartnerSkill(const ZRN_PartnerSkill* skill, uint16_t casterTypeId)
{
    if (!skill)
        return;
    if (m_pLabelSkillName)
        m_pLabelSkillName->setString(skill->getName());
    installPartner(skill->getTeam(), casterTypeId);
    m_nSoundId = skill->getSoundId();
}

void ZRN_BattleAniHTTogether::installPartner(const std::vector<uint16_t>& team, uint16_t casterTypeId)
{
    // Holder 1 is reserved for the caster, so the others count from 2. With team {7, 3, 9} and
    // caster 3, partner 7 goes to holder 2, 3 to holder 1 and 9 to holder 3.
    int next = 2;
    for (uint16_t typeId : team)
    {
        const bool caster = typeId == casterTypeId;
        // Skip rather than stop when the holders run out, since the caster may still come later in
        // the team.
        if (!caster && next > kCards)
            continue;
        engine::Node* holder = getCardNode(caster ? 1 : next);
        engine::Sprite* card = namedCard(typeId);
        if (!card)
            continue;
        // Advance only once a card exists, so an unknown partner leaves no gap between the cards.
        if (!caster)
            ++next;
        if (holder)
            holder->addChild(card);
    }
}

void ZRN_BattleAniHTTogether::startSkill()
{
    // Without the timeline the end is reported directly, so whoever waits on the finished callback
    // still goes on.
    if (!callAnimationByName("start"))
        onAnimationFinished();
}

void ZRN_BattleAniHTTogether::start(const engine::Vec2& point, const StepCallback& callback)
{
    handsUp();
    // The delay counts from here, not from the end of the opening pieces, so attack may begin
    // while they are still playing.
    const float delay = m_pAnimation ? m_pAnimation->getAtkDelay() : 1.0f;
    after(this, delay, [this, point, callback] { attack(point, callback); });
}

void ZRN_BattleAniHTTogether::handsUp()
{
    if (!m_pAnimation || !m_pNodeCard1)
        return;
    ZRN_BattleAniBase* fazhen = ZRN_BattleAniBase::create(layoutFile(m_pAnimation->getFaZhenAni()));
    if (!fazhen)
        return;
    scaleRoot(fazhen, kFazhenScale);
    m_pNodeCard1->addChild(fazhen);
    // The second opening piece is created only when the first ends. It gets no finished callback,
    // so the base class removes it after its timeline; if the timeline cannot start, it is removed
    // by hand.
    fazhen->setFinishedCallBack([this](engine::Node* piece) {
        if (ZRN_BattleAniBase* qishou = m_pAnimation->getQsAni().empty()
                                            ? nullptr
                                            : ZRN_BattleAniBase::create(layoutFile(m_pAnimation->getQsAni())))
        {
            scaleRoot(qishou, kQishouScale);
            m_pNodeCard1->addChild(qishou);
            if (!qishou->callAnimationByName("start"))
                qishou->removeFromParent();
            playQSSound();
        }
        piece->removeFromParent();
    });
    playFZSound();
    // Finishing by hand still runs the callback above, so the second piece appears even when the
    // first has no timeline.
    if (!fazhen->callAnimationByName("start"))
        fazhen->onAnimationFinished();
}

void ZRN_BattleAniHTTogether::attack(const engine::Vec2& point, const StepCallback& callback)
{
    engine::Vec2 at = point;
    // A treatment lands on the caster: the origin of card 1 in world space replaces the target
    // point.
    if (m_bTreatment && m_pNodeCard1)
        at = m_pNodeCard1->convertToWorldSpace(engine::Vec2());
    ZRN_BattleAniBase* piece =
        m_pAnimation ? addAttackPiece(m_pAnimation->getAtkUpperAni(), m_pNodeEffect.get(), at, callback) : nullptr;
    // The lower attack does not depend on the upper one, so it plays before the check for a
    // missing piece.
    playLowerAtkAni(at);
    if (!piece)
    {
        // Without the attack the cut-in still reaches its end.
        if (callback)
            callback(this);
        return;
    }
    // A piece exists only when m_pAnimation is set, so reading it here needs no further check.
    if (m_bMovedUp && m_pAnimation->getFlip())
        if (engine::Node* root = piece->getRootNode())
            root->setRotation(180.f);
    playATKSound();
    scheduleAttackRock(this);
    if (!piece->callAnimationByName("start"))
        piece->onAnimationFinished();
}

void ZRN_BattleAniHTTogether::over()
{
    removeFromParent();
}
