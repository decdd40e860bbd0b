/*
 * Runs one combined-skill step as a chain of callbacks. playAction stores the step and calls
 * start, which lays a veil and plays a gauge piece; its end leads through onGaugeFinished to
 * playerEnter, which looks up the skill and builds the cut-in. The cut-in then passes through
 * onCutInStarted, onReady, its attack and its runAway before complete restores the stage and
 * reports. m_bPlaying guards the later links, so callbacks arriving after complete stop there. The
 * stage must be set before a step is played, and the targets before the cut-in is ready.
 */
#include "battle/ZRN_BattleCombineSkillPlayer.h"

#include "battle/ZRN_BattleAction.h"
#include "battle/ZRN_BattleAniHTBianhua.h"
#include "battle/ZRN_BattleAniHTTogether.h"
#include "battle/ZRN_BattleAniSingle.h"
#include "battle/ZRN_BattleLayerMain.h"
#include "battle/ZRN_EnemyDetail.h"
#include "battle/ZRN_PartnerSkill.h"
#include "battle/ZRN_PartnerSkillData.h"
#include "battle/ZRN_SkillAnimation.h"

#include "actions/FadeTo.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "scene/LayerColor.h"

namespace
{
constexpr float kVeilScale = 2.0f;
const engine::Vec2 kVeilPosition(-200.f, -200.f);

engine::Vec2 screenCentre()
{
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    return engine::Vec2(screen.width / 2, screen.height / 2);
}
} // namespace

ZRN_BattleCombineSkillPlayer::ZRN_BattleCombineSkillPlayer() = default;
ZRN_BattleCombineSkillPlayer::~ZRN_BattleCombineSkillPlayer() = default;

void ZRN_BattleCombineSkillPlayer::reset()
{
    m_pAnimation = nullptr;
    m_pAction = nullptr;
    m_pCutIn = nullptr;
    m_pCutInNode = nullptr;
}

bool ZRN_BattleCombineSkillPlayer::playAction(ZRN_BattleAction* step, uint16_t casterTypeId)
{
    // The step is compared by pointer and m_pAction outlives complete, so a finished step is
    // refused again until reset or another step takes its place.
    if (!step || step == m_pAction || !m_pStage)
        return false;
    reset();
    m_pAction = step;
    m_nCasterTid = casterTypeId;
    // Must be set before start: without an effect layer start calls complete at once, and complete
    // does nothing unless m_bPlaying is true.
    m_bPlaying = true;
    start();
    return true;
}

void ZRN_BattleCombineSkillPlayer::rock(uint8_t count, float interval)
{
    if (m_pStage)
        m_pStage->rock(count, interval);
}

void ZRN_BattleCombineSkillPlayer::start()
{
    engine::Layer* effects = m_pStage->getEffectLayer();
    if (!effects)
    {
        complete();
        return;
    }
    // Starts fully transparent at z -1, behind the pieces added to the layer later, and darkens to
    // alpha 200 in half a second.
    m_pVeil = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    effects->addChild(m_pVeil, -1);
    m_pVeil->setScale(kVeilScale);
    m_pVeil->setPosition(kVeilPosition);
    m_pVeil->runAction(engine::FadeTo::create(kVeilSeconds, kVeilAlpha));

    const auto finished = [this](engine::Node* gauge) { onGaugeFinished(gauge); };
    if (auto* gauge = dynamic_cast<ZRN_BattleAniHTBianhua*>(m_pStage->getAtkPrivityAni()))
    {
        gauge->moveToCenter();
        gauge->setFinishedCallBack(finished);
        // The callback is in place before the animation is asked for. When the sequence cannot be
        // played no end would arrive, so the chain is carried on by hand.
        if (!gauge->callAnimationByName("bian"))
            onGaugeFinished(gauge);
        return;
    }
    // Without a gauge on the stage a piece made here stands in at the screen centre. If even that
    // cannot be made, null is passed on and the chain continues with nothing to remove.
    ZRN_BattleAniHTBianhua* dot = ZRN_BattleAniHTBianhua::create();
    if (!dot)
    {
        onGaugeFinished(nullptr);
        return;
    }
    effects->addChild(dot);
    dot->setPosition(effects->convertToNodeSpace(screenCentre()));
    dot->setFinishedCallBack(finished);
    if (!dot->callAnimationByName("dot"))
        onGaugeFinished(dot);
}

void ZRN_BattleCombineSkillPlayer::onGaugeFinished(engine::Node* gauge)
{
    m_pStage->combinePlayersFadeOut();
    // The next link is started first and the finished piece is removed last, because this call may
    // come from the piece's own callback.
    playerEnter();
    if (gauge)
        gauge->removeFromParent();
}

void ZRN_BattleCombineSkillPlayer::playerEnter()
{
    if (!m_pAction)
        return;
    ZRN_PartnerSkillData* table =
        ZRN_Singleton<ZRN_PartnerSkillData>::hasInstance() ? ZRN_Singleton<ZRN_PartnerSkillData>::getInstance() : nullptr;
    // For this kind of step the HP field carries the skill id, not a change of HP.
    const ZRN_PartnerSkill* skill = table ? table->getSkillByID(static_cast<uint16_t>(m_pAction->getAddHp())) : nullptr;
    if (!skill)
    {
        complete();
        return;
    }
    // Captures this and reads m_pCutIn when called, since the member is filled in only after the
    // callback has been handed over.
    const auto started = [this](engine::Node*) { onCutInStarted(m_pCutIn); };
    if (skill->isCombineSkill())
    {
        m_pAnimation = table->getSkillAnimationBySn(skill->getSn());
        if (ZRN_BattleAniHTTogether* together = ZRN_BattleAniHTTogether::create(m_pAnimation))
        {
            together->setTreatment(skill->isSkillTreatment());
            together->setFinishedCallBack(started);
            together->setPartnerSkill(skill, m_nCasterTid);
            // The same object is kept under two types: m_pCutIn drives the skill, m_pCutInNode is
            // what the layer accepts as a child.
            m_pCutIn = together;
            m_pCutInNode = together;
        }
    }
    else
    {
        m_pAnimation = table->getSingleAnimation();
        if (ZRN_BattleAniSingle* single = ZRN_BattleAniSingle::create(m_pAnimation))
        {
            single->setTreatment(skill->isSkillTreatment());
            single->setFinishedCallBack(started);
            single->setPlayer(m_nCasterTid);
            m_pCutIn = single;
            m_pCutInNode = single;
        }
    }
    engine::Layer* effects = m_pStage->getEffectLayer();
    // reset left m_pCutIn null, so it is still null here if create failed; the step then ends
    // without an attack.
    if (!m_pCutIn || !effects)
    {
        complete();
        return;
    }
    effects->addChild(m_pCutInNode);
    m_pCutIn->startSkill();
}

void ZRN_BattleCombineSkillPlayer::onCutInStarted(ZRN_BattleAniSkillBase* cutIn)
{
    if (!cutIn || !m_bPlaying)
        return;
    // The start timeline ends once; later ends of it change nothing.
    if (auto* piece = dynamic_cast<ZRN_BattleAniBase*>(cutIn))
        piece->setFinishedCallBack([](engine::Node*) {});
    m_pCutIn = cutIn;
    cutIn->setRockCallBack([this](uint8_t count, float interval) { rock(count, interval); });
    // The first argument is true for a caster on the defending side, whose positions are negative.
    cutIn->move(m_pAction->getPetPos() < 0, [this](ZRN_BattleAniSkillBase* moved) { onReady(moved); });
}

engine::Vec2 ZRN_BattleCombineSkillPlayer::attackPoint() const
{
    // A centred animation aims at the middle of the side opposite the caster: position 3 gives the
    // defenders' centre, position -2 the attackers'. Others aim at the area of the step's targets.
    if (m_pAnimation && m_pAnimation->getCenter())
        return m_pAction->getPetPos() >= 0 ? m_pStage->getDefCenter() : m_pStage->getAtkCenter();
    return m_pAction->getAreaPosition();
}

void ZRN_BattleCombineSkillPlayer::onReady(ZRN_BattleAniSkillBase* cutIn)
{
    if (!m_bPlaying)
        return;
    // An attack takes the targets into the cut-in and hides their stage figures, so they are not
    // seen twice; complete shows them again. A treatment leaves the stage figures alone.
    if (!cutIn->isTreatment())
    {
        cutIn->enterEnemys(m_enemies);
        setTargetsVisible(false);
    }
    cutIn->start(attackPoint(), [this](ZRN_BattleAniSkillBase* attacked) {
        attacked->runAway([this](ZRN_BattleAniSkillBase*) { complete(); });
    });
}

void ZRN_BattleCombineSkillPlayer::setTargetsVisible(bool visible)
{
    for (const auto& enemy : m_enemies)
        if (enemy)
            m_pStage->setPlayerVisable(enemy->getPos(), visible);
}

void ZRN_BattleCombineSkillPlayer::complete()
{
    if (!m_bPlaying)
        return;
    // Cleared first, so a callback set off by over() finds the step ended and complete cannot run
    // twice for it.
    m_bPlaying = false;
    if (m_pStage)
        setTargetsVisible(true);
    if (m_pCutIn)
        m_pCutIn->over();
    if (m_pVeil)
    {
        m_pVeil->removeFromParent();
        m_pVeil = nullptr;
    }
    m_pCutIn = nullptr;
    m_pCutInNode = nullptr;
    // Animation and callback are copied to locals and the other state is cleared beforehand,
    // because the receiver may start the next step or set a new callback from inside the call.
    ZRN_SkillAnimation* animation = m_pAnimation;
    const Completion call = m_complete;
    if (call)
        call(animation);
}
