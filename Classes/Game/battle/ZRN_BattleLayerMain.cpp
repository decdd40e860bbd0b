#include "battle/ZRN_BattleLayerMain.h"

#include "battle/ZRN_BattleAction.h"
#include "battle/ZRN_BattleActor.h"
#include "battle/ZRN_BattleDelegate.h"
#include "framework/functions/ZRN_GameController.h"
#include "framework/functions/ZRN_ResultDetail.h"
#include "framework/windows/NSGameHelper.h"

#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/MoveBy.h"
#include "actions/ScaleTo.h"
#include "actions/Sequence.h"
#include "actions/Spawn.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "scene/Scheduler.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrame.h"
#include "ui/Label.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using engine::Node;
using engine::Ref;

uint8_t& ZRN_BattleLayerMain::m_nSpeedLevel = ZRN_GameController::s_nBattleSpeedLevel;

namespace
{
constexpr float kEntryInterval = 0.1f;
constexpr float kNewRoundWait = 1.5f;
constexpr float kCameraTime = 1.0f;
constexpr float kTallBackground = 1200.f;

// "a1".."a6" and the like: the slot number 1..6 after the prefix, else 0.
int slotOfName(const char* name, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    if (std::strncmp(name, prefix, n) != 0 || name[n] < '1' || name[n] > '6' || name[n + 1] != '\0')
        return 0;
    return name[n] - '0';
}
} // namespace

ZRN_BattleLayerMain::ZRN_BattleLayerMain()
{
    m_szResPath = kLayoutFile;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_BattleLayerMain::~ZRN_BattleLayerMain()
{
    moreSpeed(1.0f);
}

void ZRN_BattleLayerMain::onEnter()
{
    ZRN_ResWindow::onEnter();
    updateBattleSpeed(m_nSpeedLevel);
}

void ZRN_BattleLayerMain::onResetWnd() {}

void ZRN_BattleLayerMain::onFinishedInitialize()
{
    refreshRound();
}

bool ZRN_BattleLayerMain::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteBackground);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTop);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelButtom);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelRound);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLayerEffect);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSkip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpeedFlag1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpeedFlag2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpeedFlag3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_nTutorialNode1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_nTutorialNode2);
    if (const int slot = slotOfName(memberName, "boss"))
        return assignMember(m_vBossHolders[slot - 1], node, memberName, __FILE__, __func__, __LINE__);
    if (const int slot = slotOfName(memberName, "a"))
        return assignMember(m_vAtkHolders[slot - 1], node, memberName, __FILE__, __func__, __LINE__);
    if (const int slot = slotOfName(memberName, "b"))
        return assignMember(m_vDefHolders[slot - 1], node, memberName, __FILE__, __func__, __LINE__);
    return false;
}

engine::MenuHandler ZRN_BattleLayerMain::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_BattleLayerMain, onSpeedUpClick);
    ZRN_RESOLVE_MENU(selectorName, ZRN_BattleLayerMain, onSkipClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_BattleLayerMain, onMoqiClicked);
    return nullptr;
}

void ZRN_BattleLayerMain::setBattleText(const std::string& top, const std::string& bottom)
{
    if (m_pLabelTop)
        m_pLabelTop->setString(top);
    if (m_pLabelButtom)
        m_pLabelButtom->setString(bottom);
}

void ZRN_BattleLayerMain::setBattleScene(const std::string& path)
{
    engine::SpriteFrame* frame = NSGameHelper::createSpriteFrame(path.c_str());
    if (!frame || !m_pSpriteBackground)
        return;
    m_pSpriteBackground->setSpriteFrame(frame);
    if (frame->getOriginalSize().height > kTallBackground)
    {
        m_pSpriteBackground->setScale(0.77f);
        m_pSpriteBackground->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        m_pSpriteBackground->setPositionY(0.f);
    }
    else
    {
        m_pSpriteBackground->setScale(1.0f);
    }
}

void ZRN_BattleLayerMain::setTreamTpInfo(uint16_t atkInit, uint16_t atkMax, uint16_t defInit, uint16_t defMax)
{
    m_nAtkTpInit = atkInit;
    m_nAtkTpMax = atkMax;
    m_nDefTpInit = defInit;
    m_nDefTpMax = defMax;
    m_nAtkTp = atkInit;
    m_nDefTp = defInit;
    m_nAtkTpPending = 0;
    m_nDefTpPending = 0;
    updateTeamTp();
}

void ZRN_BattleLayerMain::updateTeamTp()
{
    // A full gauge empties again; a maximum of 0 never counts as full.
    auto settle = [](uint16_t& current, uint16_t& pending, uint16_t maximum) {
        current = static_cast<uint16_t>(current + pending);
        pending = 0;
        if (maximum > 0 && current == maximum)
            current = 0;
    };
    settle(m_nDefTp, m_nDefTpPending, m_nDefTpMax);
    settle(m_nAtkTp, m_nAtkTpPending, m_nAtkTpMax);
}

void ZRN_BattleLayerMain::setTotleRound(uint16_t total)
{
    m_nTotleRound = total;
    refreshRound();
}

void ZRN_BattleLayerMain::setCurrentRound(uint16_t round)
{
    m_nCurrentRound = round;
    refreshRound();
}

void ZRN_BattleLayerMain::nextRound()
{
    ++m_nCurrentRound;
    refreshRound();
}

void ZRN_BattleLayerMain::refreshRound()
{
    if (m_pLabelRound)
        m_pLabelRound->setString(formatString("%d/%d回合", m_nCurrentRound, m_nTotleRound));
}

void ZRN_BattleLayerMain::setSkipBattleVisible(bool visible)
{
    if (m_pNodeSkip)
        m_pNodeSkip->setVisible(visible);
}

void ZRN_BattleLayerMain::installPlayers(const engine::RefVector<ZRN_BattleActor>& actors, bool enter)
{
    // No fighter can be made yet: every slot stays empty and its steps are timed by the
    // sequencer alone.
    (void)actors;
    (void)enter;
}

void ZRN_BattleLayerMain::afterDelay(float seconds, const std::function<void()>& call)
{
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(call), nullptr));
}

void ZRN_BattleLayerMain::playerEnter()
{
    // With fighters present each would start kEntryInterval after the previous one.
    const float readyAt = kEntryInterval;
    afterDelay(readyAt, [this] {
        engine::AnimationManager* timelines = getAnimationManager();
        auto report = [this] {
            if (m_pDelegate)
                m_pDelegate->onReadyComplate(this);
        };
        if (!timelines || timelines->getSequenceDuration("ready") < 0.f)
        {
            report();
            return;
        }
        timelines->setAnimationCompletedCallback([timelines, report] {
            timelines->setAnimationCompletedCallback(nullptr);
            report();
        });
        if (!timelines->runAnimationsForSequenceNamed("ready"))
        {
            timelines->setAnimationCompletedCallback(nullptr);
            report();
        }
    });
}

void ZRN_BattleLayerMain::startNewRound(const std::function<void()>& done)
{
    afterDelay(kEntryInterval + kNewRoundWait, done);
}

void ZRN_BattleLayerMain::runStep(const std::function<void()>& done, int wave)
{
    removeMoqiDesc();
    engine::FiniteTimeAction* camera = engine::DelayTime::create(kCameraTime);
    if (m_pSpriteBackground && (wave == 2 || wave == 3))
    {
        const float down = wave == 2 ? 220.f : 270.f;
        const float scale = wave == 2 ? 0.88f : 1.0f;
        m_pSpriteBackground->runAction(
            engine::Spawn::create(engine::MoveBy::create(kCameraTime, engine::Vec2(0.f, -down)),
                                  engine::ScaleTo::create(kCameraTime, scale), nullptr));
    }
    runAction(engine::Sequence::create(camera, engine::CallFunc::create(done), nullptr));
}

void ZRN_BattleLayerMain::clear()
{
    for (auto* holders : {&m_vAtkHolders, &m_vDefHolders, &m_vBossHolders})
        for (auto& holder : *holders)
            if (holder)
                holder->removeAllChildren();
    if (m_pLayerEffect)
        m_pLayerEffect->removeAllChildren();
}

void ZRN_BattleLayerMain::clearEnemy()
{
    for (auto* holders : {&m_vDefHolders, &m_vBossHolders})
        for (auto& holder : *holders)
            if (holder)
                holder->removeAllChildren();
}

void ZRN_BattleLayerMain::recovery() {}

void ZRN_BattleLayerMain::clearLayerEffect(int mask)
{
    if (!m_pLayerEffect)
        return;
    std::vector<Node*> doomed;
    for (Node* child : m_pLayerEffect->getChildren())
        if (child->getTag() > 0 && (child->getTag() & mask) != 0)
            doomed.push_back(child);
    for (Node* child : doomed)
        child->removeFromParent();
}

void ZRN_BattleLayerMain::fillTargetPoints(ZRN_BattleAction* step) const
{
    for (int i = 0; i < ZRN_BattleAction::kMaxTargets; ++i)
    {
        engine::Vec2 point;
        if (step->getTargetPos(i) != 0 && getTargetWorldPosition(step->getTargetPos(i), point))
            step->setTargetPoint(i, point);
    }
}

void ZRN_BattleLayerMain::excuteAction(ZRN_BattleAction* step, const std::string& text)
{
    (void)text;
    if (!step)
        return;
    if (step->getType() != ZRN_BattleAction::kTypeKeepGauges)
    {
        const auto gain = static_cast<uint16_t>(step->getAddTp());
        m_nAtkTpPending = step->getPetPos() > 0 ? gain : 0;
        m_nDefTpPending = step->getPetPos() < 0 ? gain : 0;
        updateTeamTp();
    }
    fillTargetPoints(step);
    // An empty slot shows nothing and reports nothing: the sequencer's timer moves on, so
    // the playback never runs two chains.
}

void ZRN_BattleLayerMain::skipAction(ZRN_BattleAction* step)
{
    // An empty slot has no end state to apply.
    (void)step;
}

void ZRN_BattleLayerMain::preSkipAction()
{
    if (m_pLayerEffect)
        m_pLayerEffect->removeAllChildren();
}

bool ZRN_BattleLayerMain::playCombineAction(ZRN_BattleAction* step,
                                           const std::function<void(ZRN_SkillAnimation*)>& done)
{
    if (!step)
        return false;
    removeMoqiDesc();
    fillTargetPoints(step);
    // No caster stands in the slot: the cut-in cannot start, and the sequencer goes on.
    if (done)
        done(nullptr);
    return false;
}

void ZRN_BattleLayerMain::onBattleBegin()
{
    m_bBattleRunning = true;
}

void ZRN_BattleLayerMain::onBattleComplated()
{
    m_bBattleRunning = false;
    moreSpeed(1.0f);
}

void ZRN_BattleLayerMain::removeMoqiDesc()
{
    if (getChildByTag(kMoqiTag))
        removeChildByTag(kMoqiTag);
}

void ZRN_BattleLayerMain::moreSpeed(float factor)
{
    engine::Director::getInstance()->getScheduler()->setTimeScale(factor);
}

bool ZRN_BattleLayerMain::updateBattleSpeed(uint8_t level)
{
    ZRN_ResultDetail detail;
    if (!ZRN_GameController::getInstance()->getBattleSpeedUpRestrictDetail(detail, level))
    {
        if (m_bRefusalShown)
        {
            m_bRefusalShown = false;
        }
        else
        {
            showMessage(detail.getText().c_str());
            m_bRefusalShown = true;
        }
        return false;
    }
    moreSpeed(ZRN_GameController::getSpeedByLevel(level));
    const engine::RefPtr<Node>* flags[] = {&m_pSpeedFlag1, &m_pSpeedFlag2, &m_pSpeedFlag3};
    for (int i = 0; i < 3; ++i)
        if (*flags[i])
            (*flags[i])->setVisible(i + 1 == level);
    return true;
}

void ZRN_BattleLayerMain::onSpeedUpClick(Ref* sender)
{
    (void)sender;
    const uint8_t next = m_nSpeedLevel >= 3 ? 1 : static_cast<uint8_t>(m_nSpeedLevel + 1);
    if (updateBattleSpeed(next))
    {
        m_nSpeedLevel = next;
        return;
    }
    if (!m_bRefusalShown)
    {
        m_nSpeedLevel = 1;
        updateBattleSpeed(1);
    }
}

void ZRN_BattleLayerMain::onSkipClicked(Ref* sender)
{
    (void)sender;
    if (m_bBattleRunning && m_pDelegate && m_pDelegate->skipBattle())
        m_bBattleRunning = false;
}

void ZRN_BattleLayerMain::onMoqiClicked(Ref* sender)
{
    // The synergy description window is not built yet.
    (void)sender;
}

int ZRN_BattleLayerMain::getNodeIndexByPos(int position)
{
    const int r = position % 10;
    if (r >= 1 && r <= kSlots)
        return r - 1;
    if (r <= -1 && r >= -kSlots)
        return 5 - r;
    return -1;
}

Node* ZRN_BattleLayerMain::holderOf(int index) const
{
    if (index < 0)
        return nullptr;
    if (index < kSlots)
        return m_vAtkHolders[static_cast<size_t>(index)].get();
    return m_vDefHolders[static_cast<size_t>(index - kSlots)].get();
}

bool ZRN_BattleLayerMain::getTargetWorldPosition(int position, engine::Vec2& point) const
{
    Node* holder = holderOf(getNodeIndexByPos(position));
    if (!holder)
        return false;
    point = holder->convertToWorldSpaceAR(engine::Vec2());
    return true;
}
