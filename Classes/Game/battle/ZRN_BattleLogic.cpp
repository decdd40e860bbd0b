/*
 * Drives one battle as a chain of callbacks around a single cursor, m_nStepIndex. After the start
 * delay, startStep puts the first wave on the stage, and the stage's ready report enters
 * nextAction, which reads a step, shows it and looks one step ahead to schedule the next read.
 * Stories, combined skills and wave changes leave that chain and return through their own
 * callbacks. The end of the record leads through onBattleComplate to battleOver, which shows a
 * result window or leaves by itself. Call initialize and setBattleInfo before start.
 */
#include "battle/ZRN_BattleLogic.h"

#include "battle/ZRN_ActionData.h"
#include "battle/ZRN_BattleAction.h"
#include "battle/ZRN_BattleActor.h"
#include "battle/ZRN_BattleData.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleLayerMain.h"
#include "battle/ZRN_PartnerSkill.h"
#include "battle/ZRN_PartnerSkillData.h"
#include "battle/ZRN_ResultLayerLose.h"
#include "battle/ZRN_ResultLayerWin.h"
#include "battle/ZRN_SkillAnimation.h"
#include "battle/ZRN_SkillAction.h"
#include "framework/tables/ZRN_Singleton.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "player/ZRN_LayerStoryPlayer.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_SynopsisConfig.h"
#include "player/ZRN_SystemAudio.h"
#include "player/ZRN_TutorialSystem.h"

#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/Sequence.h"
#include "base/Log.h"
#include "platform/Settings.h"
#include "scene/Director.h"
#include "scene/Node.h"

#include <memory>
#include <string>

namespace
{
constexpr int kMusicMain = 0;
constexpr int kMusicBattle = 1;
constexpr int kMusicWin = 4;
constexpr int kMusicLose = 5;
// Effect-layer tags cleared between waves: every bit of 94.
constexpr int kWaveEffectMask = 94;
constexpr float kBuffExtra = 1.0f;
constexpr float kRageExtra = 2.0f;
constexpr float kLastStepWait = 1.0f;
constexpr float kWaveWait = 2.0f;
constexpr float kWaveChangeWait = 1.0f;
constexpr float kSkipWait = 1.0f;
constexpr float kCompleteWait = 0.5f;
constexpr float kLeaveWait = 1.0f;
// The stories of battle steps are those of this condition.
constexpr int kPlotCondition = 1;

void playMusic(int id, bool loop)
{
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->playMusic(id, loop);
}
} // namespace

ZRN_BattleLogic::ZRN_BattleLogic() = default;

ZRN_BattleLogic::~ZRN_BattleLogic()
{
    // Queued callbacks capture this, and a parent may keep the root alive after this object, so
    // its actions are stopped before the reference is dropped.
    if (m_pRootNode)
    {
        m_pRootNode->stopAllActions();
        m_pRootNode->release();
    }
    if (m_pBattleInfo)
        m_pBattleInfo->release();
}

bool ZRN_BattleLogic::initialize()
{
    return initializeWith(ZRN_BattleLayerMain::create());
}

bool ZRN_BattleLogic::initializeWith(ZRN_BattleLayerMain* stage)
{
    if (!stage || m_pRootNode)
        return false;
    m_pRootNode = engine::Node::create();
    // This reference holds the root until the destructor, with or without a parent. The stage is
    // held as the root's child, and m_pBattleLayer is a plain pointer to it.
    m_pRootNode->retain();
    m_pBattleLayer = stage;
    stage->setPlayerDelegate(this);
    m_pRootNode->addChild(stage);
    return true;
}

bool ZRN_BattleLogic::setBattleInfo(ZRN_BattleInfo* info)
{
    if (!info)
        return false;
    // Retained before the old info is released, so passing the same object again cannot destroy it
    // in between.
    info->retain();
    if (m_pBattleInfo)
        m_pBattleInfo->release();
    m_pBattleInfo = info;
    m_pBattleData = info->getBattleData();
    if (m_pBattleLayer)
    {
        m_pBattleLayer->setPlayerShowRank(info->showRank());
        if (m_pBattleData)
        {
            const ZRN_FightRole& atk = m_pBattleData->getAtker();
            const ZRN_FightRole& def = m_pBattleData->getDefer();
            m_pBattleLayer->setTreamTpInfo(atk.getInitTp(), atk.getMaxTp(), def.getInitTp(), def.getMaxTp());
            m_pBattleLayer->setTotleRound(static_cast<uint16_t>(m_pBattleData->getRoundAt(0)));
        }
        if (!info->getBattleScene().empty())
            m_pBattleLayer->setBattleScene(info->getBattleScene());
    }
    return true;
}

std::string ZRN_BattleLogic::speedKey(uint32_t roleId)
{
    return std::to_string(roleId) + "_speed_lv";
}

void ZRN_BattleLogic::start(float delay)
{
    // The skip button also shows for an incomplete record, because skipBattle accepts such a
    // record without asking the info.
    if (m_pBattleLayer && m_pBattleInfo)
        m_pBattleLayer->setSkipBattleVisible(m_pBattleInfo->getShowSkipBattle() ||
                                             (m_pBattleData && !m_pBattleData->isComplete()));
    if (ZRN_RoleData::hasInstance())
    {
        const int level = engine::Settings::getInstance()->getIntegerForKey(
            speedKey(ZRN_RoleData::getInstance()->getRoleID()), 1);
        // Levels outside 1 to 3 fall back to 1: a stored 2 stays 2, while 0 or 7 becomes 1.
        // Without role data the shared level keeps its last value.
        ZRN_BattleLayerMain::m_nSpeedLevel = static_cast<uint8_t>(level >= 1 && level <= 3 ? level : 1);
    }
    after(delay, [this] { startStep(); });
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->preloadBackgroundMusic(kMusicBattle);
}

// Runs the call once as an action of the root, so stopAllActions on the root drops it. Without a
// root the call never runs.
void ZRN_BattleLogic::after(float seconds, const std::function<void()>& call)
{
    if (!m_pRootNode)
        return;
    m_pRootNode->runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(call), nullptr));
}

void ZRN_BattleLogic::startStep()
{
    // Cleared first, because onBattleComplate and battleOver each refuse a second run and a replay
    // comes through here with both flags possibly set.
    m_bComplated = false;
    m_bOver = false;
    if (!m_pBattleData)
    {
        // Nothing to play: end as an empty record would, so the scene still leaves.
        onBattleComplate();
        return;
    }
    m_nStepIndex = 0;
    m_pBattleLayer->setBattleText(m_pBattleInfo->getTopText(), m_pBattleInfo->getButtomText());
    m_pBattleLayer->setPlayerDelegate(this);
    engine::RefVector<ZRN_BattleActor> actors;
    selectRound(m_pBattleData, actors, 1);
    m_pBattleLayer->installPlayers(actors, false);
    m_pBattleLayer->playerEnter();
    playMusic(kMusicBattle, true);
    m_bStopped = false;
}

// Appends in record order without clearing the list. Positions between the ranges, such as -7 to
// -10, belong to no wave.
void ZRN_BattleLogic::selectRound(const ZRN_BattleData* record, engine::RefVector<ZRN_BattleActor>& list, int wave)
{
    if (!record)
        return;
    for (const auto& actor : record->getActors())
    {
        const int position = actor->getPetPos();
        bool inWave = false;
        switch (wave)
        {
        case 1: inWave = position >= -6 && position <= 6; break;
        case 2: inWave = position >= -16 && position <= -11; break;
        case 3: inWave = position >= -26 && position <= -21; break;
        default: inWave = position == 0; break;
        }
        if (inWave)
            list.pushBack(actor.get());
    }
}

void ZRN_BattleLogic::onReadyComplate(engine::Ref* sender)
{
    (void)sender;
    if (m_bStopped)
        return;
    m_nStepIndex = 0;
    m_pBattleLayer->onBattleBegin();
    nextAction();
}

void ZRN_BattleLogic::onActionComplate(engine::Ref* sender)
{
    (void)sender;
    if (m_bStopped || !m_pBattleData)
        return;
    if (m_nStepIndex < m_pBattleData->getActionCount())
        nextAction();
    else
        onBattleComplate();
}

// A step without a timing entry counts as 0 seconds and logs a warning; a null step gives 0
// silently.
float ZRN_BattleLogic::stepTime(ZRN_BattleAction* step)
{
    const ZRN_SkillAction* action = step ? step->getSkillAction() : nullptr;
    if (!action && step)
        engine::logf(engine::LogLevel::Warning, "battle step without timing action %d", step->getActionId());
    return action ? action->getActionTime() : 0.f;
}

int ZRN_BattleLogic::stepKind(ZRN_BattleAction* step)
{
    const ZRN_SkillAction* action = step ? step->getSkillAction() : nullptr;
    return action ? action->getActionType() : 0;
}

// The cursor moves on as soon as a step is read, so the code below sees the index of the following
// step. Each branch has to schedule a continuation, call one or complete the battle, or the
// playback stands still.
void ZRN_BattleLogic::nextAction()
{
    if (m_bStopped || !m_pBattleData)
        return;
    ZRN_BattleAction* step = m_pBattleData->getActionByIndex(m_nStepIndex);
    ++m_nStepIndex;
    if (!step)
    {
        onBattleComplate();
        return;
    }
    // The record's dead flags change before the step is shown. A step marked both dead and reborn
    // ends alive, since the second write wins.
    if (step->isDead())
        m_pBattleData->setActorDead(step->getPetPos(), true);
    if (step->isReborn())
        m_pBattleData->setActorDead(step->getPetPos(), false);
    float extra = 0.f;
    // The pending second is used up by whichever step is read next, even one that returns below
    // without using extra.
    if (m_bBuffPending)
    {
        extra = kBuffExtra;
        m_bBuffPending = false;
    }
    switch (step->getType())
    {
    case ZRN_BattleAction::kTypePlot:
        playAsPlot(step);
        return;
    case ZRN_BattleAction::kTypeBuff:
        m_pBattleLayer->excuteAction(step, "");
        // The following step is read within this same call. For the steps buff, A, B, this call
        // reads A with no extra, the flag is set afterwards, and B then gets the 1.0 s.
        nextAction();
        // Counts for the next nextAction that starts from here on, not for the step just read.
        m_bBuffPending = true;
        return;
    case ZRN_BattleAction::kTypeNextWave:
        // The cursor is already past the wave step on this path, so onRoundReady does not advance
        // it again.
        start4NextRound(step);
        return;
    case ZRN_BattleAction::kTypeNextRound:
        m_pBattleLayer->nextRound();
        nextAction();
        return;
    case ZRN_BattleAction::kTypeCombineSkill:
        playCombineSkill(step);
        return;
    case ZRN_BattleAction::kTypeRageSkill:
        extra += kRageExtra;
        break;
    default:
        break;
    }

    // A rage step with a 1.5 s action waits 2.0 + 1.5 = 3.5 s, or 4.5 s when the buff second was
    // pending.
    const float wait = extra + stepTime(step);
    m_pBattleLayer->excuteAction(step, "");
    // Peeked without moving the cursor; null is taken as the end of the record.
    ZRN_BattleAction* next = m_pBattleData->getActionByIndex(m_nStepIndex);
    if (!next)
    {
        after(kLastStepWait, [this] { onBattleComplate(); });
        return;
    }
    switch (next->getType())
    {
    case ZRN_BattleAction::kTypePlot:
    case ZRN_BattleAction::kTypeNextRound:
    case ZRN_BattleAction::kTypeCombineSkill:
        after(wait, [this] { nextAction(); });
        break;
    case ZRN_BattleAction::kTypeBuff:
        // This path plays the whole run of buffs and leaves m_bBuffPending alone.
        after(wait, [this] { executeBufAction(); });
        break;
    case ZRN_BattleAction::kTypeNextWave:
        // The cursor stays on the wave step here. start4NextRound adds its own 1.0 s, so the stage
        // is cleared about 3.0 s after this step was shown.
        after(kWaveWait, [this, next] { start4NextRound(next); });
        break;
    default:
        // Neighbours with the same action id play almost together. Otherwise the table adds a gap
        // chosen by the kinds of both steps: a wait of 1.5 s and a gap of 0.2 s start the next
        // step after 1.7 s.
        if (next->getActionId() == step->getActionId())
            after(0.f, [this] { nextAction(); });
        else
            after(wait + ZRN_Singleton<ZRN_ActionData>::getInstance()->getActionDelayTimeByType(
                             static_cast<uint8_t>(stepKind(step)), static_cast<uint8_t>(stepKind(next))),
                  [this] { nextAction(); });
        break;
    }
}

// Entered with the cursor on a buff not yet read. Plays consecutive buffs in one go and leaves the
// cursor on the first other step for nextAction; a record that ends in buffs completes 2.0 s
// later.
void ZRN_BattleLogic::executeBufAction()
{
    if (m_bStopped)
        return;
    ZRN_BattleAction* step = m_pBattleData->getActionByIndex(m_nStepIndex);
    while (step && step->getType() == ZRN_BattleAction::kTypeBuff)
    {
        m_pBattleLayer->excuteAction(step, "");
        step = m_pBattleData->getActionByIndex(++m_nStepIndex);
    }
    if (step)
        nextAction();
    else
        after(kWaveWait, [this] { onBattleComplate(); });
}

void ZRN_BattleLogic::playAsPlot(ZRN_BattleAction* step)
{
    if (m_bStopped)
        return;
    if (!step)
    {
        onBattleComplate();
        return;
    }
    // A story step names its story by its action id; the battle waits for the story to end.
    int tutorial = 0;
    ZRN_LayerStoryPlayer* story =
        ZRN_Singleton<ZRN_SynopsisConfig>::getInstance()->createDungeonStory(step->getActionId(), kPlotCondition, tutorial);
    if (!story)
    {
        nextAction();
        return;
    }
    story->setTarget([this](engine::Ref* sender) { onPlotComplate(sender); });
    m_pRootNode->addChild(story);
    // The value set by createDungeonStory picks the node: 1 binds the stage's node 2, 2 binds its
    // node 1, and other values bind nothing.
    if (tutorial == 1)
        story->bindTutorial(m_pBattleLayer->getTutorialNode2());
    else if (tutorial == 2)
        story->bindTutorial(m_pBattleLayer->getTutorialNode1());
}

void ZRN_BattleLogic::onPlotComplate(engine::Ref* sender)
{
    (void)sender;
    nextAction();
}

void ZRN_BattleLogic::playCombineSkill(ZRN_BattleAction* step)
{
    if (m_bStopped)
        return;
    // Set before the stage is asked, because the callback may run inside playCombineAction and its
    // handler reads this field.
    m_pCombineAction = step;
    // Shared with the callback, which can outlive this function. It records a report made before
    // the call returns, so a false result does not continue the battle twice.
    auto finished = std::make_shared<bool>(false);
    const bool started = m_pBattleLayer->playCombineAction(step, [this, finished](ZRN_SkillAnimation* animation) {
        *finished = true;
        onCombineSkillFinished(animation);
    });
    // A cut-in that cannot start and never reports must not leave the battle waiting.
    if (!started && !*finished)
        onCombineSkillFinished(nullptr);
}

// The step's getAddHp is read here as the skill's id, not as an amount. A null animation, passed
// when the cut-in did not start, skips the shake and the battle still goes on.
void ZRN_BattleLogic::onCombineSkillFinished(ZRN_SkillAnimation* animation)
{
    if (m_bStopped)
        return;
    // The hit shakes the stage unless the skill heals; a skill the table lacks shakes nothing.
    const ZRN_PartnerSkill* skill =
        m_pCombineAction && ZRN_Singleton<ZRN_PartnerSkillData>::hasInstance()
            ? ZRN_Singleton<ZRN_PartnerSkillData>::getInstance()->getSkillByID(
                  static_cast<uint16_t>(m_pCombineAction->getAddHp()))
            : nullptr;
    if (skill && animation && !skill->isSkillTreatment())
    {
        // Copied now, so the delayed shake does not need the animation. The shake is an action of
        // the stage, so the next step does not wait for it.
        const uint8_t times = static_cast<uint8_t>(animation->getDamageRockTimes());
        const float interval = animation->getDamageRockPre();
        ZRN_BattleLayerMain* stage = m_pBattleLayer;
        stage->runAction(engine::Sequence::create(engine::DelayTime::create(animation->getHurtRock()),
                                                  engine::CallFunc::create([stage, times, interval] {
                                                      stage->rock(times, interval);
                                                  }),
                                                  nullptr));
    }
    goNextAction();
}

void ZRN_BattleLogic::goNextAction()
{
    ++m_nStepIndex;
    nextAction();
}

// The wave step may have been read already or only peeked at; it is remembered so that
// onRoundReady can tell. m_nWave still names the old wave until ready4NextRound raises it.
void ZRN_BattleLogic::start4NextRound(ZRN_BattleAction* step)
{
    if (m_bStopped)
        return;
    m_pWaveAction = step;
    after(kWaveChangeWait, [this] {
        if (m_bStopped)
            return;
        m_pBattleLayer->clearLayerEffect(kWaveEffectMask);
        m_pBattleLayer->clearEnemy();
        m_pBattleLayer->recovery();
        m_pBattleLayer->runStep([this] { ready4NextRound(); }, m_nWave + 1);
    });
}

void ZRN_BattleLogic::ready4NextRound()
{
    if (m_bStopped)
        return;
    engine::RefVector<ZRN_BattleActor> actors;
    selectRound(m_pBattleData, actors, m_nWave + 1);
    if (actors.empty())
    {
        onActionComplate(nullptr);
        return;
    }
    m_pBattleLayer->installPlayers(actors, false);
    // Read before m_nWave grows, because round counts are indexed from 0: on the change to wave 2,
    // index 1 is the right one.
    m_pBattleLayer->setTotleRound(static_cast<uint16_t>(m_pBattleData->getRoundAt(m_nWave)));
    ++m_nWave;
    m_pBattleLayer->setCurrentRound(0);
    const ZRN_FightRole& atk = m_pBattleData->getAtker();
    const ZRN_FightRole& def = m_pBattleData->getDefer();
    m_pBattleLayer->setTreamTpInfo(atk.getInitTp(), atk.getMaxTp(), def.getInitTp(), def.getMaxTp());
    m_pBattleLayer->startNewRound([this] { onRoundReady(); });
}

void ZRN_BattleLogic::onRoundReady()
{
    if (m_bStopped)
        return;
    // Pass the wave step only when it has not been read yet (reached from the look-ahead).
    if (m_pWaveAction && m_pBattleData->getActionByIndex(m_nStepIndex) == m_pWaveAction)
        ++m_nStepIndex;
    nextAction();
}

bool ZRN_BattleLogic::skipBattle()
{
    std::string message;
    // A broken record can always be skipped: what it lacks would never play.
    const bool broken = m_pBattleData && !m_pBattleData->isComplete();
    if (!broken && (!m_pBattleInfo || !m_pBattleInfo->skipBattle(message)))
    {
        ZRN_ResWindow::showMessage(message.c_str());
        return false;
    }
    if (m_bStopped || m_bOver || !m_pBattleData)
        return false;
    // Stop first: nothing already queued, and nothing the stage reports, may go on.
    m_bStopped = true;
    // The end may already have been announced, with battleOver waiting in the queue that the next
    // line empties. Without this reset the completion queued below would be refused and the battle
    // would not end.
    m_bComplated = false;
    m_pRootNode->stopAllActions();
    m_pBattleLayer->preSkipAction();
    // The wave step is read but not applied, which leaves out later waves: for hit, hit, wave, hit
    // the first two are applied and the cursor stops at 3.
    while (ZRN_BattleAction* step = m_pBattleData->getActionByIndex(m_nStepIndex))
    {
        ++m_nStepIndex;
        if (step->getType() == ZRN_BattleAction::kTypeNextWave)
            break;
        m_pBattleLayer->skipAction(step);
    }
    // Queued after stopAllActions, which would have dropped it. With the 0.5 s in
    // onBattleComplate, battleOver runs about 1.5 s after the skip.
    after(kSkipWait, [this] { onBattleComplate(); });
    return true;
}

// Several paths can announce the end, and the first one counts. m_bStopped is not tested, because
// a skipped battle also ends here.
void ZRN_BattleLogic::onBattleComplate()
{
    if (m_bComplated)
        return;
    m_bComplated = true;
    after(kCompleteWait, [this] { battleOver(); });
}

void ZRN_BattleLogic::battleOver()
{
    if (m_bOver)
        return;
    m_bOver = true;
    m_pBattleLayer->removeMoqiDesc();
    ZRN_BattleLayerMain* stage = m_pBattleLayer;
    if (!m_pResultProxy)
    {
        // No result window: the battle leaves by itself, and the speed level is not kept.
        stage->runAction(engine::Sequence::create(engine::DelayTime::create(kLeaveWait),
                                                  engine::CallFunc::create([this] { onLeaveClicked(nullptr); }),
                                                  nullptr));
        stage->onBattleComplated();
        ZRN_BattleLayerMain::m_nSpeedLevel = 1;
        return;
    }
    // A battle without data counts as lost, the same rule showResultWindow applies.
    const bool win = m_pBattleData && m_pBattleData->getSuccessed();
    showResultWindow();
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->playMusic(win ? kMusicWin : kMusicLose, false);
    stage->onBattleComplated();
    if (ZRN_RoleData::hasInstance())
        engine::Settings::getInstance()->setIntegerForKey(speedKey(ZRN_RoleData::getInstance()->getRoleID()),
                                                          ZRN_BattleLayerMain::m_nSpeedLevel);
}

bool ZRN_BattleLogic::showResultWindow()
{
    ZRN_ResultLayerBase* window = nullptr;
    if (m_pBattleData && m_pBattleData->getSuccessed())
        window = ZRN_ResultLayerWin::create();
    else
        window = ZRN_ResultLayerLose::create();
    if (!window)
        return false;
    m_pRootNode->addChild(window);
    // Closing the window leaves the battle. The call is virtual, so a derived battle can leave in
    // its own way.
    window->setCloseCallBack([this](ZRN_ResWindow*) { onLeaveClicked(nullptr); });
    window->setResultProxy(m_pResultProxy.get());
    window->onResetWnd();
    return true;
}

void ZRN_BattleLogic::onLeaveClicked(engine::Ref* sender)
{
    (void)sender;
    // A second popScene would take another scene off the stack, so a repeated request stops here.
    if (!beginLeaving())
        return;
    playMusic(kMusicMain, true);
    engine::Director::getInstance()->popScene();
    if (ZRN_Singleton<ZRN_TutorialSystem>::hasInstance())
        ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->onBattleOver();
}

bool ZRN_BattleLogic::beginLeaving()
{
    if (m_bLeaving)
        return false;
    m_bLeaving = true;
    return true;
}

// Resets the stage, the record's actors, the wave and the leaving flag at once. The stopped,
// completed and over flags wait for startStep, which runs after the 0.8 s delay.
void ZRN_BattleLogic::replay()
{
    m_pBattleLayer->stopAllActions();
    m_pBattleLayer->clear();
    if (m_pBattleData)
        m_pBattleData->reborn();
    m_nWave = 1;
    m_bLeaving = false;
    start(kStartDelay);
}

void ZRN_BattleLogic::onReplayClicked(ZRN_ResWindow* window)
{
    if (window)
        window->popWindow();
    replay();
}
