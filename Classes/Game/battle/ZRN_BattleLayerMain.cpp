/*
 * Runs the battle stage: it places up to twelve fighters, hands them the steps of a battle and
 * keeps the round label, team gauges, speed and camera in line. A signed position picks a slot
 * through getNodeIndexByPos, and nearly every call that takes a step or a position goes through
 * that mapping. Fighters are installed hidden, brought on by playerEnter or startNewRound, then
 * driven by excuteAction, playCombineAction or skipAction. Completion goes back through the
 * callbacks passed in or the delegate. Effects share one layer, where tags tell them apart.
 */
#include "battle/ZRN_BattleLayerMain.h"

#include "battle/ZRN_BattleAction.h"
#include "battle/ZRN_BattleActor.h"
#include "battle/ZRN_BattleAniHTBianhua.h"
#include "battle/ZRN_BattleDelegate.h"
#include "battle/ZRN_BattleFighter.h"
#include "battle/ZRN_BattleCombineSkillPlayer.h"
#include "battle/ZRN_BattleLayerMoqiDescription.h"
#include "battle/ZRN_EnemyDetail.h"
#include "battle/ZRN_LayerCombineSkill.h"
#include "battle/ZRN_PartnerSkill.h"
#include "battle/ZRN_PartnerSkillData.h"
#include "framework/functions/ZRN_GameController.h"
#include "framework/net/ZRN_MsgDeliver.h"
#include "framework/functions/ZRN_ResultDetail.h"
#include "framework/windows/NSGameHelper.h"
#include "player/ZRN_RoleSoundSystem.h"

#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/MoveBy.h"
#include "actions/ScaleTo.h"
#include "actions/Sequence.h"
#include "actions/Spawn.h"
#include "events/EventDispatcher.h"
#include "events/EventListenerTouchOneByOne.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "scene/LayerColor.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/ProgressTimer.h"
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

// A reference to the controller's static, so the chosen speed outlives this stage and the next one
// starts with it.
uint8_t& ZRN_BattleLayerMain::m_nSpeedLevel = ZRN_GameController::s_nBattleSpeedLevel;

namespace
{
constexpr float kEntryInterval = 0.1f;
constexpr float kNewRoundWait = 1.5f;
constexpr float kCameraTime = 1.0f;
constexpr float kTallBackground = 1200.f;
constexpr int kMoqiZOrder = 10;
constexpr int kTagFullScreenSkill = 32;
constexpr float kFullScreenSkillTime = 1.9f;

// "a1".."a6" and the like: the slot number 1..6 after the prefix, else 0.
int slotOfName(const char* name, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    // The tests run left to right and stop at the first failure, so nothing past the terminator is
    // read. With prefix "a", "a3" gives 3, while "a7" and "a10" give 0.
    if (std::strncmp(name, prefix, n) != 0 || name[n] < '1' || name[n] > '6' || name[n + 1] != '\0')
        return 0;
    return name[n] - '0';
}
} // namespace

// Applies the current speed level again when the player's level or VIP level changes, since either
// may alter what the controller allows. The stage owns the watcher, so the plain back pointer does
// not outlive its target.
class ZRN_BattleLayerMain::GateWatcher : public ZRN_MsgDeliver
{
public:
    static constexpr int kLevelChange = 10107;
    static constexpr int kVipLevelChange = 10113;

    explicit GateWatcher(ZRN_BattleLayerMain* stage) : m_pStage(stage)
    {
        msgRegister(kLevelChange);
        msgRegister(kVipLevelChange);
    }

    void onMsgDeliver(int number, ZRN_MsgBuffer*) override
    {
        if (number == kLevelChange || number == kVipLevelChange)
            m_pStage->updateBattleSpeed(ZRN_BattleLayerMain::m_nSpeedLevel);
    }

private:
    ZRN_BattleLayerMain* m_pStage;
};

ZRN_BattleLayerMain::ZRN_BattleLayerMain()
    : m_pGateWatcher(std::make_unique<GateWatcher>(this))
    , m_pCombinePlayer(std::make_unique<ZRN_BattleCombineSkillPlayer>())
{
    m_szResPath = kLayoutFile;
    // The stage's own listener takes every touch its buttons leave.
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_BattleLayerMain::~ZRN_BattleLayerMain()
{
    // The time scale belongs to the director's scheduler, not to this stage; left raised, it would
    // speed up whatever runs after the battle.
    moreSpeed(1.0f);
}

void ZRN_BattleLayerMain::onEnter()
{
    ZRN_ResWindow::onEnter();
    // Sets the scheduler's scale and the speed flags from the level kept between battles. The
    // controller may refuse that level, and then its message shows here.
    updateBattleSpeed(m_nSpeedLevel);
}

void ZRN_BattleLayerMain::preLoad()
{
    ZRN_ResWindow::preLoad();
    // Black backing at z -1, doubled in size and shifted down and left, so that places the
    // background picture leaves bare show black.
    auto* black = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255));
    black->setScale(2.0f);
    black->setPosition(-200.f, -200.f);
    addChild(black, -1);
}

void ZRN_BattleLayerMain::onResetWnd() {}

void ZRN_BattleLayerMain::onFinishedInitialize()
{
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    // Scene graph priority ties the listener to this node's place in the drawing order, so nodes
    // drawn above it get a touch first.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    for (const auto& label : {m_pLabelTop, m_pLabelButtom})
        if (label)
            NSGameHelper::setLabelOutLineColor(label.get(), 0, 2);
    // The gauges must exist before updateTeamTp at the end of this method, which writes their
    // first percentages.
    m_pAtkGauge = makeGauge(m_pSpTeamSp1.get());
    m_pDefGauge = makeGauge(m_pSpTeamSp2.get());
    if (m_pMenuRoot)
        m_pMenuRoot->setTouchesSwallows(true);
    auto centre = [](const std::array<engine::RefPtr<Node>, kSlots>& holders) {
        engine::Vec2 sum;
        for (const auto& holder : holders)
            if (holder)
                sum = sum + holder->convertToWorldSpaceAR(engine::Vec2());
        return engine::Vec2(sum.x / kSlots, sum.y / kSlots);
    };
    m_atkCenter = centre(m_vAtkHolders);
    m_defCenter = centre(m_vDefHolders);
    refreshRound();
    updateTeamTp();
}

engine::ProgressTimer* ZRN_BattleLayerMain::makeGauge(engine::Sprite* sprite)
{
    engine::ProgressTimer* bar = NSGameHelper::makeProgressBar(sprite);
    if (bar)
        bar->setPercentage(0.f);
    return bar;
}

bool ZRN_BattleLayerMain::onTouchBegan(engine::Touch*, engine::Event*)
{
    // Any touch that gets this far flips the detail display for the whole stage. The state is kept
    // so that fighters installed later start with the same setting.
    showPlayerDetail(!m_bDetailShown);
    return true;
}

void ZRN_BattleLayerMain::showPlayerDetail(bool show)
{
    m_bDetailShown = show;
    for (const auto& fighter : m_vFighters)
        if (fighter)
            fighter->showDetail(show);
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
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpTeamSp1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpTeamSp2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeAtkPrivity);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeDefPrivity);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeMove);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuRoot);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSkip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpeedFlag1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpeedFlag2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpeedFlag3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_nTutorialNode1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_nTutorialNode2);
    // Slot names count from 1 and the arrays from 0, so "boss2" lands in m_vBossHolders[1].
    // "boss2" cannot match the prefix "b" further down, because a digit must follow the prefix
    // directly.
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
    // A picture that cannot be loaded leaves the present background as it is.
    if (!frame || !m_pSpriteBackground)
        return;
    m_pSpriteBackground->setSpriteFrame(frame);
    // A picture higher than 1200 is shrunk to 0.77 and stood on its bottom edge at y 0, so its
    // lower part shows first and the upper part is left for the camera move in runStep.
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

// Starts both gauges at their initial values and drops any gain not yet added, so nothing from an
// earlier setup leaks into the new one.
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
    // The defender side first: when both fill at once, only its animation is attached. A full
    // gauge empties again; a maximum of 0 never counts as full.
    auto settle = [this](uint16_t& current, uint16_t& pending, uint16_t maximum, Node* place) {
        // Adding and clearing the pending gain together lets updateTeamTp be called again without
        // counting a gain twice. The sum wraps at 16 bits, so a negative gain would still
        // subtract: -5 is stored as 65531, and 40 + 65531 becomes 35.
        current = static_cast<uint16_t>(current + pending);
        pending = 0;
        if (maximum > 0 && current == maximum)
        {
            // Both sides use the same tag, so an animation still on the layer, from either side,
            // keeps a new one from being added. The gauge is emptied all the same.
            if (m_pLayerEffect && !m_pLayerEffect->getChildByTag(kPrivityTag))
                if (ZRN_BattleAniHTBianhua* full = ZRN_BattleAniHTBianhua::create())
                    attachPrivity(full, place);
            current = 0;
        }
    };
    settle(m_nDefTp, m_nDefTpPending, m_nDefTpMax, m_pNodeDefPrivity.get());
    settle(m_nAtkTp, m_nAtkTpPending, m_nAtkTpMax, m_pNodeAtkPrivity.get());
    if (m_pAtkGauge)
        m_pAtkGauge->setPercentage(getAtkTpPercent());
    if (m_pDefGauge)
        m_pDefGauge->setPercentage(getDefTpPercent());
}

float ZRN_BattleLayerMain::getAtkTpPercent() const
{
    // A maximum of 0 gives 0 instead of a division by zero; otherwise 30 of 120 gives 25.
    return m_nAtkTpMax == 0 ? 0.f : static_cast<float>(m_nAtkTp) * 100.f / m_nAtkTpMax;
}

float ZRN_BattleLayerMain::getDefTpPercent() const
{
    return m_nDefTpMax == 0 ? 0.f : static_cast<float>(m_nDefTp) * 100.f / m_nDefTpMax;
}

// Books the gain for the side that acts, a positive position being the attackers, and settles at
// once. Unlike excuteAction it shows nothing on the fighter and does not look at the step's type.
void ZRN_BattleLayerMain::addTp(ZRN_BattleAction* step)
{
    if (!step)
        return;
    const auto gain = static_cast<uint16_t>(step->getAddTp());
    if (step->getPetPos() > 0)
        m_nAtkTpPending = gain;
    else
        m_nDefTpPending = gain;
    updateTeamTp();
}

void ZRN_BattleLayerMain::attachPrivity(Node* node, Node* place)
{
    if (!node || !m_pLayerEffect)
        return;
    node->setTag(kPrivityTag);
    m_pLayerEffect->addChild(node);
    // The place and the effect layer have different parents, so the point goes through world space
    // to land on the same spot of the screen. Without a place the node keeps its own position.
    if (place)
        node->setPosition(m_pLayerEffect->convertToNodeSpace(place->convertToWorldSpaceAR(engine::Vec2())));
}

void ZRN_BattleLayerMain::attachAtkPrivityAni(Node* node)
{
    attachPrivity(node, m_pNodeAtkPrivity.get());
}

void ZRN_BattleLayerMain::attachDefPrivityAni(Node* node)
{
    attachPrivity(node, m_pNodeDefPrivity.get());
}

Node* ZRN_BattleLayerMain::getAtkPrivityAni() const
{
    return m_pLayerEffect ? m_pLayerEffect->getChildByTag(kPrivityTag) : nullptr;
}

Node* ZRN_BattleLayerMain::getDefPrivityAni() const
{
    // Both sides' animations carry one tag, so the layer cannot tell them apart and one lookup
    // serves both.
    return getAtkPrivityAni();
}

void ZRN_BattleLayerMain::attachMoveNode(Node* node, int z)
{
    if (node && m_pNodeMove)
        m_pNodeMove->addChild(node, z);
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
    for (ZRN_BattleActor* actor : actors)
        installOnePlayer(actor, enter);
}

// Builds the fighter for one actor and puts it in its slot. The position, the fighter and the
// holder are checked before anything is changed, so a failure returns false and leaves the slot's
// former fighter in place.
bool ZRN_BattleLayerMain::installOnePlayer(ZRN_BattleActor* actor, bool enter)
{
    const int index = actor ? getNodeIndexByPos(actor->getPetPos()) : -1;
    if (index < 0)
        return false;
    // Only a defender of the boss kind goes to a boss holder, yet it is stored at the normal
    // defender index. Position -2 gives index 7, so the boss stands in m_vBossHolders[1] and is
    // found in m_vFighters[7].
    const bool boss = index >= kSlots && actor->getKind() == ZRN_BattleActor::kKindBoss;
    Node* holder = boss ? m_vBossHolders[static_cast<size_t>(index - kSlots)].get() : holderOf(index);
    ZRN_BattleFighter* fighter = ZRN_BattleFighter::create(actor, m_bShowRank);
    if (!fighter || !holder)
        return false;
    m_vFighters[static_cast<size_t>(index)] = fighter;
    holder->removeAllChildren();
    Node* wrapper = Node::create();
    wrapper->addChild(fighter);
    holder->addChild(wrapper);
    fighter->setBoss(boss);
    fighter->showDetail(m_bDetailShown);
    fighter->setEffectLayer(m_pLayerEffect.get());
    // Hidden until its entry. startNewRound relies on this: among the attackers it brings on only
    // those not yet visible.
    fighter->setVisible(false);
    fighter->setIsRole(actor->getIsRole());
    if (enter)
        fighter->enter();
    return true;
}

void ZRN_BattleLayerMain::afterDelay(float seconds, const std::function<void()>& call)
{
    // The delay runs on the stage rather than on a fighter, so it goes on when a fighter is
    // removed meanwhile.
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(call), nullptr));
}

// Schedules the entries and then one call after the last of them. A full stage of twelve starts at
// 0.0, 0.1 and so on to 1.1 s, and afterLast follows at 1.2 s plus `extra`. Empty slots take no
// time, and with nobody to enter the call still comes after 0.1 s plus `extra`.
void ZRN_BattleLayerMain::enterAll(bool onlyHidden, const std::function<void()>& afterLast, float extra)
{
    // Attacker 1, defender 1, attacker 2, ...: each present fighter 0.1 s after the one before.
    float at = 0.f;
    float last = 0.f;
    bool any = false;
    for (int slot = 0; slot < kSlots; ++slot)
        for (int side = 0; side < 2; ++side)
        {
            ZRN_BattleFighter* fighter = m_vFighters[static_cast<size_t>(slot + side * kSlots)].get();
            // onlyHidden spares just the attackers already on stage; defenders enter whether
            // visible or not.
            if (!fighter || (side == 0 && onlyHidden && fighter->isVisible()))
                continue;
            engine::RefPtr<ZRN_BattleFighter> keep(fighter);
            fighter->runAction(engine::Sequence::create(engine::DelayTime::create(at),
                                                        engine::CallFunc::create([keep] { keep->enter(); }), nullptr));
            last = at;
            any = true;
            at += kEntryInterval;
        }
    afterDelay((any ? last : 0.f) + kEntryInterval + extra, afterLast);
}

// Brings on all fighters, then plays the "ready" timeline and tells the delegate when it ends.
// Without a timeline manager or a usable "ready", the report is made at once, so the battle does
// not wait for an end that cannot come.
void ZRN_BattleLayerMain::playerEnter()
{
    enterAll(false, [this] {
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
        // If the timeline does not start, no completion will follow, so the callback is taken off
        // and the report made here.
        if (!timelines->runAnimationsForSequenceNamed("ready"))
        {
            timelines->setAnimationCompletedCallback(nullptr);
            report();
        }
    }, 0.f);
}

// Between rounds the surviving attackers stay and the rest enter. With six new defenders the last
// starts at 0.5 s, so `done` comes at 0.5 + 0.1 + 1.5 = 2.1 s.
void ZRN_BattleLayerMain::startNewRound(const std::function<void()>& done)
{
    enterAll(true, done, kNewRoundWait);
}

// Moves the party on to the next wave: the fighters walk for one second while the background
// slides down and changes scale. `done` is called after that second whether or not the background
// moves.
void ZRN_BattleLayerMain::runStep(const std::function<void()>& done, int wave)
{
    removeMoqiDesc();
    for (const auto& fighter : m_vFighters)
        if (fighter)
            fighter->runStep();
    engine::FiniteTimeAction* camera = engine::DelayTime::create(kCameraTime);
    // Only waves 2 and 3 move the picture. The moves are relative, so when both have run it has
    // gone 220 + 270 = 490 down.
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

// Empties the stage. The holders drop their nodes and the array its references; both must go,
// since either one alone keeps a fighter alive.
void ZRN_BattleLayerMain::clear()
{
    for (auto* holders : {&m_vAtkHolders, &m_vDefHolders, &m_vBossHolders})
        for (auto& holder : *holders)
            if (holder)
                holder->removeAllChildren();
    if (m_pLayerEffect)
        m_pLayerEffect->removeAllChildren();
    for (auto& fighter : m_vFighters)
        fighter = nullptr;
}

void ZRN_BattleLayerMain::clearEnemy()
{
    // A defender stands in either a normal or a boss holder, so both sets are emptied. Attackers
    // and the effect layer stay untouched.
    for (auto* holders : {&m_vDefHolders, &m_vBossHolders})
        for (auto& holder : *holders)
            if (holder)
                holder->removeAllChildren();
    for (int i = kSlots; i < kFighters; ++i)
        m_vFighters[static_cast<size_t>(i)] = nullptr;
}

void ZRN_BattleLayerMain::recovery()
{
    for (const auto& fighter : m_vFighters)
        if (fighter)
            fighter->recovery();
}

// Removes the effects whose tag shares a bit with the mask: mask 6 takes tags 2 and 4 and leaves
// 16.
void ZRN_BattleLayerMain::clearLayerEffect(int mask)
{
    if (!m_pLayerEffect)
        return;
    // Removing a child changes the list being walked, so the matches are gathered first and
    // removed afterwards.
    std::vector<Node*> doomed;
    for (Node* child : m_pLayerEffect->getChildren())
        if (child->getTag() > 0 && (child->getTag() & mask) != 0)
            doomed.push_back(child);
    for (Node* child : doomed)
        child->removeFromParent();
}

// Writes the present world position of each target into the step, so it must run before the step
// is handed to a fighter or to the combined skill player. Position 0 means no target; a target
// that cannot be placed keeps the point it had.
void ZRN_BattleLayerMain::fillTargetPoints(ZRN_BattleAction* step) const
{
    for (int i = 0; i < ZRN_BattleAction::kMaxTargets; ++i)
    {
        engine::Vec2 point;
        if (step->getTargetPos(i) != 0 && getTargetWorldPosition(step->getTargetPos(i), point))
            step->setTargetPoint(i, point);
    }
}

// Shows one step: gauges first, then target points, then the acting fighter. Steps of type
// kTypeKeepGauges leave the gauges alone.
void ZRN_BattleLayerMain::excuteAction(ZRN_BattleAction* step, const std::string& text)
{
    if (!step)
        return;
    if (step->getType() != ZRN_BattleAction::kTypeKeepGauges)
    {
        const auto gain = static_cast<uint16_t>(step->getAddTp());
        // Exactly one side gains by the sign of the position; the other side's pending gain is set
        // to 0.
        m_nAtkTpPending = step->getPetPos() > 0 ? gain : 0;
        m_nDefTpPending = step->getPetPos() < 0 ? gain : 0;
        updateTeamTp();
    }
    fillTargetPoints(step);
    // An empty slot shows nothing and reports nothing: the sequencer's timer moves on, so
    // the playback never runs two chains.
    if (ZRN_BattleFighter* fighter = getPlayerByPos(step->getPetPos()))
        fighter->excuteAction(step, text);
}

// Applies a step without showing it. Only when the slot is empty does this method itself tell the
// delegate that the step is over.
void ZRN_BattleLayerMain::skipAction(ZRN_BattleAction* step)
{
    if (!step)
        return;
    if (ZRN_BattleFighter* fighter = getPlayerByPos(step->getPetPos()))
        fighter->skipAction(step);
    else if (m_pDelegate)
        m_pDelegate->onActionComplate(this);
}

// Clears the running effects and stops every fighter's pending steps, so that nothing already
// started shows over the states skipAction then applies.
void ZRN_BattleLayerMain::preSkipAction()
{
    if (m_pLayerEffect)
        m_pLayerEffect->removeAllChildren();
    for (const auto& fighter : m_vFighters)
        if (fighter)
            fighter->beginSkipAction();
}

// Plays a skill as a combined animation. `done` is called even when this returns false, with a
// null animation if there is no caster or the player refuses the step, so a caller must not go on
// by itself in those cases. Only a null step returns false without calling it.
bool ZRN_BattleLayerMain::playCombineAction(ZRN_BattleAction* step,
                                           const std::function<void(ZRN_SkillAnimation*)>& done)
{
    if (!step)
        return false;
    removeMoqiDesc();
    fillTargetPoints(step);
    ZRN_BattleFighter* caster = getPlayerByPos(step->getPetPos());
    if (!caster || !caster->getActor())
    {
        // Nobody to cast it: the step ends at once and the sequencer goes on.
        if (done)
            done(nullptr);
        return false;
    }
    // For these steps the HP field carries the skill's id. If the skill store does not exist yet
    // or the id is unknown, the caster performs alone.
    const ZRN_PartnerSkill* skill =
        ZRN_Singleton<ZRN_PartnerSkillData>::hasInstance()
            ? ZRN_PartnerSkillData::getInstance()->getSkillByID(static_cast<uint16_t>(step->getAddHp()))
            : nullptr;
    m_vCombinePlayers.clear();
    if (skill && skill->isCombineSkill())
    {
        for (uint16_t typeId : skill->getTeam())
            if (ZRN_BattleFighter* partner = getActorByPosAndTid(step->getPetPos(), typeId))
                m_vCombinePlayers.pushBack(partner);
    }
    else
        m_vCombinePlayers.pushBack(caster);
    ZRN_BattleCombineSkillPlayer::Enemies enemies;
    // The target list ends at the first 0 here, whereas fillTargetPoints passes over zeros and
    // looks at every entry. Dead or absent targets are skipped without ending the list.
    for (int i = 0; i < ZRN_BattleAction::kMaxTargets && step->getTargetPos(i) != 0; ++i)
    {
        ZRN_BattleFighter* target = getPlayerByPos(step->getTargetPos(i));
        if (!target || !target->getActor() || target->getActor()->getDead())
            continue;
        auto enemy = std::make_shared<ZRN_EnemyDetail>();
        enemy->setCardWorldPos(target->getCardWorldPos());
        enemy->setPartnerTid(target->getPartnerTid());
        enemy->setPos(target->getActor()->getPetPos());
        enemy->setCardScale(target->getCardScale());
        enemies.push_back(enemy);
    }
    m_combineDone = done;
    // The callback holds a reference, so the caster outlives the animation even if its slot is
    // cleared meanwhile.
    engine::RefPtr<ZRN_BattleFighter> keepCaster(caster);
    m_pCombinePlayer->setTarget(this);
    m_pCombinePlayer->setComplateCallBack(
        [this, keepCaster](ZRN_SkillAnimation* animation) { onCombineSkillComplate(keepCaster.get(), animation); });
    m_pCombinePlayer->setEnemy(enemies);
    // Everything the completion needs is set before this call, so it may finish at any point from
    // here on.
    if (!m_pCombinePlayer->playAction(step, caster->getPartnerTid()))
    {
        onCombineSkillComplate(caster, nullptr);
        return false;
    }
    return true;
}

void ZRN_BattleLayerMain::onCombineSkillComplate(ZRN_BattleFighter* caster, ZRN_SkillAnimation* animation)
{
    (void)caster;
    for (ZRN_BattleFighter* partner : m_vCombinePlayers)
        partner->moveback();
    m_vCombinePlayers.clear();
    // The callback is taken out and cleared before it is called, because it may start the next
    // combined skill, which stores its own. Clearing also makes a repeated completion do nothing:
    // no partners are left and no callback is set.
    const auto done = m_combineDone;
    m_combineDone = nullptr;
    if (done)
        done(animation);
}

// Covers the stage with the skill's picture for 1.9 s, then removes it and calls `done`. The voice
// plays only for two or more partners. If the picture cannot be made, `done` is called at once and
// no sound plays.
void ZRN_BattleLayerMain::playFullScreenAnimation(const std::string& name, const std::vector<uint16_t>& typeIds,
                                                  const std::function<void()>& done, uint16_t voice)
{
    ZRN_LayerCombineSkill* picture = ZRN_LayerCombineSkill::create(typeIds.size());
    if (!picture)
    {
        if (done)
            done();
        return;
    }
    if (typeIds.size() >= 2)
        ZRN_Singleton<ZRN_RoleSoundSystem>::getInstance()->playBattleSound(voice);
    picture->setPartners(typeIds);
    picture->setSkillName(name);
    addChild(picture, 0, kTagFullScreenSkill);
    engine::RefPtr<ZRN_LayerCombineSkill> held(picture);
    runAction(engine::Sequence::create(engine::DelayTime::create(kFullScreenSkillTime),
                                       engine::CallFunc::create([held, done] {
                                           held->removeFromParent();
                                           if (done)
                                               done();
                                       }),
                                       nullptr));
}

// Hides the performers that playCombineAction gathered; their moveback at the end of the skill
// brings them back into view.
void ZRN_BattleLayerMain::combinePlayersFadeOut()
{
    for (ZRN_BattleFighter* partner : m_vCombinePlayers)
        partner->fadeOut();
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

// Applies a speed level if the controller allows it, and returns whether it did. It does not store
// the level, which is left to onSpeedUpClick. Refusals alternate: the first shows the reason and
// sets m_bRefusalShown, the next clears the flag silently.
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
    // Lights the one flag whose number equals the level.
    for (int i = 0; i < 3; ++i)
        if (*flags[i])
            (*flags[i])->setVisible(i + 1 == level);
    return true;
}

void ZRN_BattleLayerMain::onSpeedUpClick(Ref* sender)
{
    (void)sender;
    // Levels run 1, 2, 3 and back to 1.
    const uint8_t next = m_nSpeedLevel >= 3 ? 1 : static_cast<uint8_t>(m_nSpeedLevel + 1);
    if (updateBattleSpeed(next))
    {
        m_nSpeedLevel = next;
        return;
    }
    // The flag tells the first refusal from the second. At level 2 with 3 refused, the first click
    // shows the reason and stays at 2; the second finds the flag cleared and drops to 1, so the
    // button is not stuck at a locked level.
    if (!m_bRefusalShown)
    {
        m_nSpeedLevel = 1;
        updateBattleSpeed(1);
    }
}

void ZRN_BattleLayerMain::onSkipClicked(Ref* sender)
{
    (void)sender;
    // The delegate is asked only while a battle runs. Once it agrees the flag drops, so further
    // clicks do not ask again; a refusal leaves the button working.
    if (m_bBattleRunning && m_pDelegate && m_pDelegate->skipBattle())
        m_bBattleRunning = false;
}

void ZRN_BattleLayerMain::onMoqiClicked(Ref* sender)
{
    (void)sender;
    // At most one description is open at a time. It is taken away by removeMoqiDesc when the party
    // moves on or a combined skill starts.
    if (getChildByTag(kMoqiTag))
        return;
    if (ZRN_BattleLayerMoqiDescription* description = ZRN_BattleLayerMoqiDescription::create())
        addChild(description, kMoqiZOrder, kMoqiTag);
}

// Maps a signed position to an index in m_vFighters: 1..6 become 0..5 for attackers and -1..-6
// become 6..11 for defenders. Only the last digit counts and the remainder keeps the sign, so 13
// gives 2 and -12 gives 5 + 2 = 7. A last digit of 0 or 7 to 9 gives -1.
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

// Prefers the fighter itself and falls back to the slot's holder, so an effect aimed at an empty
// slot still has a place. On false `point` is left untouched.
bool ZRN_BattleLayerMain::getTargetWorldPosition(int position, engine::Vec2& point) const
{
    if (const ZRN_BattleFighter* fighter = getPlayerByPos(position))
    {
        point = fighter->convertToWorldSpaceAR(engine::Vec2());
        return true;
    }
    Node* holder = holderOf(getNodeIndexByPos(position));
    if (!holder)
        return false;
    point = holder->convertToWorldSpaceAR(engine::Vec2());
    return true;
}

ZRN_BattleFighter* ZRN_BattleLayerMain::getPlayerByPos(int position) const
{
    const int index = getNodeIndexByPos(position);
    return index < 0 ? nullptr : m_vFighters[static_cast<size_t>(index)].get();
}

// Searches the whole side that `position` belongs to, not just its slot, and returns the first
// match. It compares the actor's own type id, so a changed body does not hide a fighter from the
// search.
ZRN_BattleFighter* ZRN_BattleLayerMain::getActorByPosAndTid(int position, uint16_t typeId) const
{
    const int index = getNodeIndexByPos(position);
    if (index < 0)
        return nullptr;
    const int first = index < kSlots ? 0 : kSlots;
    for (int i = first; i < first + kSlots; ++i)
    {
        ZRN_BattleFighter* fighter = m_vFighters[static_cast<size_t>(i)].get();
        if (fighter && fighter->getActor() && fighter->getActor()->getPetTypeId() == typeId)
            return fighter;
    }
    return nullptr;
}

// With no fighter there it returns 0 and does not write `isRole`, so the caller must give it a
// value first.
uint64_t ZRN_BattleLayerMain::getPlayerSpByPos(int position, bool& isRole) const
{
    const ZRN_BattleFighter* fighter = getPlayerByPos(position);
    if (!fighter)
        return 0;
    isRole = fighter->getIsRole();
    return fighter->getCurSp();
}

void ZRN_BattleLayerMain::setPlayerVisable(int position, bool visible)
{
    if (ZRN_BattleFighter* fighter = getPlayerByPos(position))
        fighter->setVisible(visible);
}

bool ZRN_BattleLayerMain::checkIsMustKill(ZRN_BattleAction* step) const
{
    const ZRN_BattleFighter* fighter = step ? getPlayerByPos(step->getPetPos()) : nullptr;
    // Holds only for a role fighter with at least 100 SP whose step names a first target.
    return fighter && fighter->getIsRole() && fighter->getCurSp() >= 100 && step->getTargetPos(0) != 0;
}

void ZRN_BattleLayerMain::rock(uint8_t times, float interval)
{
    if (times == 0 || interval < 0.f)
        return;
    m_nRockIndex = 0;
    m_nRockLeft = times;
    m_fRockInterval = interval;
    // Dropping the running shake first makes a new call start over with its own count and
    // interval.
    unschedule("rock");
    schedule([this](float dt) { rockStep(dt); }, interval, "rock");
}

void ZRN_BattleLayerMain::rockStep(float)
{
    Node* root = getRootNode();
    // The return to the origin takes a tick of its own: with 3 times, ticks one to three move the
    // root and the fourth puts it back at (0, 0) and ends the schedule.
    if (m_nRockLeft == 0)
    {
        if (root)
            root->setPosition(0.f, 0.f);
        unschedule("rock");
        return;
    }
    // An index without a point leaves the root where it is, but the tick still counts, so the
    // shake ends on time.
    if (const auto point = ZRN_PartnerSkillData::getInstance()->getRockPoint(m_nRockIndex))
        if (root)
            root->setPosition(*point);
    ++m_nRockIndex;
    --m_nRockLeft;
}
