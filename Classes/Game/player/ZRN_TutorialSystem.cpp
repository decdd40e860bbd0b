/*
 * Runs the guide as a small state machine: m_nCurrentStep says which step is on and m_nWaitState
 * what it waits for. load numbers the steps, startOne starts one and stores the state it returns,
 * and startTutorialById goes on while steps finish at once. The hooks compare an event with the
 * wait state and the current step, then call onNextStep. Click targets registered through
 * pushNewNode are kept by tag and bound to a waiting click step. A number without a step ends the
 * guide, and no call here starts a step after that.
 */
#include "player/ZRN_TutorialSystem.h"

#include "account/ZRN_TalkingdataCenter.h"
#include "framework/app/ZRN_DataCenter.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/tables/ZRN_Singleton.h"
#include "framework/tables/ZRN_XmlFile.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_TutorialClickSpecial.h"
#include "player/ZRN_TutorialJoin.h"
#include "player/ZRN_TutorialLayerMain.h"

#include "actions/CallFunc.h"
#include "base/Log.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"

#include <string>

namespace
{
constexpr int kTutorialLayerZ = 19;

// For calls made a frame later: the guide may have gone with a logout in between.
void nextStepOfLivingGuide()
{
    if (ZRN_Singleton<ZRN_TutorialSystem>::hasInstance())
        ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->onNextStep();
}

// The player is held apart from the guide object, so it can be installed before a guide exists and
// stays when one is destroyed.
ZRN_TutorialSystem::DemoFightPlayer& demoFightPlayer()
{
    static ZRN_TutorialSystem::DemoFightPlayer player;
    return player;
}
} // namespace

// The guide begins in kWaitGameScene because recvSavedStep and onFirstEnterGameScene act only in
// that state. The two flags record which sinks this object installed itself, so that the
// destructor uninstalls no other.
ZRN_TutorialSystem::ZRN_TutorialSystem()
    : m_bClickPaused(false)
    , m_nWaitState(kWaitGameScene)
    , m_nCurrentStep(1)
    , m_pTutorialLayer(nullptr)
    , m_bNodeSink(false)
    , m_bClickSink(false)
{
    // A sink that is already listening (a recorder of a test) keeps its place.
    if (!ZRN_TutorialNodeSink::installed())
    {
        ZRN_TutorialNodeSink::install(this);
        m_bNodeSink = true;
    }
    if (!ZRN_TutorialClickSink::installed())
    {
        ZRN_TutorialClickSink::install(this);
        m_bClickSink = true;
    }
}

ZRN_TutorialSystem::~ZRN_TutorialSystem()
{
    if (m_bNodeSink)
        ZRN_TutorialNodeSink::uninstall(this);
    if (m_bClickSink)
        ZRN_TutorialClickSink::uninstall(this);
    exitTutorialLayer();
    // exitTutorialLayer returns early when there is no layer, so the nodes are cleared here for
    // that case.
    cleanTutorialNodes();
}

// Steps already read are kept. A missing or unreadable file still gives true and leaves the map
// empty, so a later call tries again, while starting a step meanwhile finishes the guide.
bool ZRN_TutorialSystem::load()
{
    if (!m_mSteps.empty())
        return true;
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kTutorialFile);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    if (!root)
        return true;
    uint16_t number = 0;
    for (const tinyxml2::XMLElement* element = root->FirstChildElement("step"); element;
         element = element->NextSiblingElement("step"))
    {
        // An unknown kind takes no number.
        std::shared_ptr<ZRN_TutorialStep> step = ZRN_TutorialStep::createOfType(element->IntAttribute("type", 0));
        if (!step || !step->readXmlData(element))
            continue;
        // The number grows only for a step that is kept, so numbers have no gaps and are
        // independent of the "id" attribute. For elements of types 0, 99 and 3, the first becomes
        // step 1 and the third step 2.
        m_mSteps[++number] = step;
    }
    return true;
}

void ZRN_TutorialSystem::destroy()
{
    m_mSteps.clear();
}

// Only the number goes back. The wait state stays as it is, so a finished guide remains finished.
void ZRN_TutorialSystem::reset()
{
    m_nCurrentStep = 1;
}

void ZRN_TutorialSystem::onLoading()
{
    // Registered before the request goes out, so that the reply finds its receiver.
    msgRegister(kSavedStepReply);
    ZRN_OutgoingRequest(kSavedStepRequest, kSavedStepReply).send(false);
}

void ZRN_TutorialSystem::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    switch (number)
    {
    case kSavedStepReply:
        recvSavedStep(body);
        return;
    case kDemoFightReply:
        recvDemoFight(body);
        return;
    default:
        engine::logf(engine::LogLevel::Warning, "ZRN_TutorialSystem: message %d dropped", number);
    }
}

void ZRN_TutorialSystem::recvSavedStep(ZRN_MsgBuffer* body)
{
    // A guide that already runs is not moved by a late reply.
    uint16_t saved = 0;
    // The state is tested first, so a running guide does not even read the body. When no number
    // can be read, the current one stays.
    if (m_nWaitState == kWaitGameScene && body->readU16(saved))
        m_nCurrentStep = saved;
}

void ZRN_TutorialSystem::recvDemoFight(ZRN_MsgBuffer* body)
{
    // The registration lasts for one reply; requestDemoFight makes it anew for each request.
    msgUnRegister(kDemoFightReply);
    // A new account has not loaded the tables through the normal path.
    ZRN_Singleton<ZRN_DataCenter>::getInstance()->loadNativeData();
    uint16_t count = 0;
    // These reads bring the buffer to the battle record, which is where the player expects to
    // start.
    body->skipU8();
    if (!body->readU16(count) || count == 0)
        return;
    if (demoFightPlayer())
        demoFightPlayer()(body);
    else
        engine::log(engine::LogLevel::Warning, "ZRN_TutorialSystem: no player for the demonstration fight");
}

void ZRN_TutorialSystem::saveStep(uint16_t step)
{
    ZRN_OutgoingRequest request(kSaveStepRequest, kSaveStepReply);
    request.buffer().writeU16(step);
    request.send(false);
}

void ZRN_TutorialSystem::requestDemoFight(uint8_t demo)
{
    msgRegister(kDemoFightReply);
    ZRN_OutgoingRequest request(kDemoFightRequest, kDemoFightReply);
    request.buffer().writeU8(demo);
    request.send(false);
}

void ZRN_TutorialSystem::setDemoFightPlayer(DemoFightPlayer player)
{
    demoFightPlayer() = std::move(player);
}

// Returns true when at least one step finished at once, and false when the first one waits or the
// guide is over. If step 4 sets a picture and step 5 plays a story, a call with 4 starts both,
// stops at TUTORIAL_WAIT_PLOT and returns true.
bool ZRN_TutorialSystem::startTutorialById(uint16_t number)
{
    // Steps that go on at once run one after the other here, not by recursion.
    bool wentOn = false;
    for (;;)
    {
        const int result = startOne(number);
        // The next step is queued for a later turn of the main thread, and the loop ends here
        // because this state is not TUTORIAL_WAIT_NONE.
        if (result == TUTORIAL_WAIT_NEXT_FRAME)
            engine::Director::getInstance()->getScheduler()->runOnMainThread(nextStepOfLivingGuide);
        if (result != TUTORIAL_WAIT_NONE)
            return wentOn;
        wentOn = true;
        number = static_cast<uint16_t>(m_nCurrentStep + 1);
    }
}

// The -1 is only a return value that stops the caller's loop; the stored state is then kFinished.
// Once finished, the guide starts nothing more, whatever the number.
int ZRN_TutorialSystem::startOne(uint16_t number)
{
    if (m_nWaitState == kFinished)
        return -1;
    const std::shared_ptr<ZRN_TutorialStep> step = getTutorialStep(number);
    if (!step)
    {
        m_nWaitState = kFinished;
        cleanTutorialNodes();
        return -1;
    }
    // Set before start, so that code reached from there finds this step through getCurrentStep.
    m_nCurrentStep = number;
    ZRN_TalkingdataCenter::getInstance()->onEvent("totorial", {{"step", std::to_string(number)}});
    if (step->needsLayer() && !m_pTutorialLayer)
    {
        engine::logf(engine::LogLevel::Error, "ZRN_TutorialSystem: step %u (type %u) needs the guide layer, which is not attached; skipped",
                    static_cast<unsigned>(number), static_cast<unsigned>(step->getStepType()));
        // Reported as done at once, so startTutorialById goes on with the following step instead
        // of stopping the guide.
        m_nWaitState = TUTORIAL_WAIT_NONE;
        return m_nWaitState;
    }
    // During start the member still holds the previous state; the returned value then overwrites
    // whatever was set meanwhile.
    m_nWaitState = step->start(m_pTutorialLayer, m_nWaitState);
    return m_nWaitState;
}

bool ZRN_TutorialSystem::onNextStep()
{
    return startTutorialById(static_cast<uint16_t>(m_nCurrentStep + 1));
}

// Step 1 is started directly, since onNextStep after reset would begin with 2. The layer is
// entered before that because a step that needs it is skipped without one.
bool ZRN_TutorialSystem::onTutorialFirstEnter()
{
    reset();
    load();
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(scene);
    enterTutorialLayer(scene);
    startTutorialById(m_nCurrentStep);
    return true;
}

// The saved step counts as done: with 7 stored, the guide goes on with step 8. A step that itself
// returned TUTORIAL_WAIT_GAME_SCENE is continued the same way.
void ZRN_TutorialSystem::onFirstEnterGameScene(engine::Scene* scene)
{
    if (m_nWaitState != kWaitGameScene || !scene)
        return;
    enterTutorialLayer(scene);
    // On the next frame, from the scene itself: it dies with the scene.
    scene->runAction(engine::CallFunc::create([] {
        if (!ZRN_Singleton<ZRN_TutorialSystem>::hasInstance())
            return;
        ZRN_TutorialSystem* guide = ZRN_Singleton<ZRN_TutorialSystem>::getInstance();
        guide->load();
        guide->onNextStep();
    }));
}

void ZRN_TutorialSystem::enterTutorialLayer(engine::Scene* scene)
{
    if (!scene)
        return;
    if (m_pTutorialLayer != nullptr)
    {
        // The layer is moved with its contents: it is detached without cleanup, and the extra
        // reference holds it until the new scene has it.
        m_pTutorialLayer->retain();
        m_pTutorialLayer->removeFromParentAndCleanup(false);
        scene->addChild(m_pTutorialLayer, kTutorialLayerZ);
        m_pTutorialLayer->release();
        return;
    }
    m_pTutorialLayer = ZRN_TutorialLayerMain::create();
    scene->addChild(m_pTutorialLayer, kTutorialLayerZ);
    // The guide's own reference, given back in exitTutorialLayer, keeps the pointer valid when the
    // scene that holds the layer goes away.
    m_pTutorialLayer->retain();
}

void ZRN_TutorialSystem::exitTutorialLayer()
{
    if (m_pTutorialLayer == nullptr)
        return;
    ZRN_TutorialLayerMain* layer = m_pTutorialLayer;
    // The member is cleared before the layer is removed, so code that runs during the removal
    // already sees a guide without a layer.
    m_pTutorialLayer = nullptr;
    if (layer->getParent() != nullptr)
        layer->removeFromParent();
    layer->release();
    // The windows that were click targets need not outlive the guide layer.
    cleanTutorialNodes();
}

std::shared_ptr<ZRN_TutorialStep> ZRN_TutorialSystem::getTutorialStep(uint16_t number) const
{
    const auto found = m_mSteps.find(number);
    return found == m_mSteps.end() ? nullptr : found->second;
}

std::shared_ptr<ZRN_TutorialStep> ZRN_TutorialSystem::getCurrentStep() const
{
    return getTutorialStep(m_nCurrentStep);
}

engine::Node* ZRN_TutorialSystem::getNodeByTag(int tag) const
{
    for (engine::Node* node : m_vTutorialNodes)
        if (node->getTag() == tag)
            return node;
    return nullptr;
}

// Keeps one node for each tag. Without replace the node already registered wins and the new one is
// ignored; with it the new node takes over and is offered to the waiting click step.
void ZRN_TutorialSystem::pushNewNode(engine::Node* node, bool replace)
{
    // A finished guide has no use for click targets.
    if (!node || m_nWaitState == kFinished)
        return;
    for (size_t i = 0; i < m_vTutorialNodes.size(); ++i)
    {
        if (m_vTutorialNodes.at(i)->getTag() != node->getTag())
            continue;
        if (!replace)
            return;
        // Added before the old entry is erased, so a node that replaces itself keeps a reference
        // throughout. The new entry goes to the end, so index i still means the old one.
        m_vTutorialNodes.pushBack(node);
        m_vTutorialNodes.erase(i);
        onNewNode(node);
        return;
    }
    m_vTutorialNodes.pushBack(node);
    onNewNode(node);
}

void ZRN_TutorialSystem::onNewNode(engine::Node* node)
{
    // Both click states count: a step still without its target gets it here, and one already bound
    // moves to the replacement node. bindNode decides the state that follows.
    if (m_nWaitState != TUTORIAL_WAIT_CLICK_NODE && m_nWaitState != TUTORIAL_WAIT_CLICK)
        return;
    ZRN_TutorialClick* click = currentClick();
    if (!click || !node || node->getTag() != click->getClickId())
        return;
    m_nWaitState = click->bindNode(node, m_pTutorialLayer);
}

int ZRN_TutorialSystem::getClickIndex() const
{
    if (m_nWaitState != TUTORIAL_WAIT_CLICK && m_nWaitState != TUTORIAL_WAIT_CLICK_NODE)
        return -1;
    const std::shared_ptr<ZRN_TutorialStep> step = getCurrentStep();
    if (!step || step->getStepType() != ZRN_TutorialStep::kClickSpecial)
        return -1;
    return static_cast<const ZRN_TutorialClickSpecial*>(step.get())->getIndex();
}

void ZRN_TutorialSystem::cleanTutorialNodes()
{
    m_vTutorialNodes.clear();
}

const ZRN_TutorialJoin* ZRN_TutorialSystem::currentJoin() const
{
    const std::shared_ptr<ZRN_TutorialStep> step = getCurrentStep();
    // The type number decides the cast, as createOfType makes a ZRN_TutorialJoin for kJoin. The
    // raw pointer stays valid while m_mSteps holds the step, that is until destroy.
    return step && step->getStepType() == ZRN_TutorialStep::kJoin ? static_cast<const ZRN_TutorialJoin*>(step.get())
                                                                  : nullptr;
}

ZRN_TutorialClick* ZRN_TutorialSystem::currentClick() const
{
    const std::shared_ptr<ZRN_TutorialStep> step = getCurrentStep();
    if (!step)
        return nullptr;
    const uint8_t type = step->getStepType();
    // A ClickSpecial step is handled through ZRN_TutorialClick too, so its class has to stay
    // derived from that one.
    return type == ZRN_TutorialStep::kClick || type == ZRN_TutorialStep::kClickSpecial
               ? static_cast<ZRN_TutorialClick*>(step.get())
               : nullptr;
}

// The step is put off to an action of the scene, so it does not run inside the caller and is
// dropped if the scene goes first. Without any scene it runs at once.
void ZRN_TutorialSystem::nextStepOnScene()
{
    engine::Scene* scene = ZRN_SceneMain::getCurrentInstance();
    if (!scene)
        scene = engine::Director::getInstance()->getRunningScene();
    if (!scene)
    {
        onNextStep();
        return;
    }
    scene->runAction(engine::CallFunc::create(nextStepOfLivingGuide));
}

void ZRN_TutorialSystem::onBattleOver()
{
    if (m_nWaitState == TUTORIAL_WAIT_BATTLE_OVER)
        nextStepOnScene();
}

void ZRN_TutorialSystem::onClickEvent(int tag)
{
    if (m_nWaitState != TUTORIAL_WAIT_CLICK)
        return;
    const ZRN_TutorialClick* click = currentClick();
    if (!click || !click->check(tag))
        return;
    // The old click is ended before the next step starts, as that step may be a click that sets up
    // the layer again.
    if (m_pTutorialLayer)
        m_pTutorialLayer->exitClickTutorial();
    onNextStep();
}

void ZRN_TutorialSystem::onChapterStarChanged(int stars)
{
    // The step's value against the chapter's total, as the guide scripts expect it.
    const ZRN_TutorialJoin* join = currentJoin();
    if (m_nWaitState == TUTORIAL_WAIT_CHAPTER_STAR && join && join->getValue() >= stars)
        onNextStep();
}

void ZRN_TutorialSystem::onDungeonPassed(uint32_t dungeon)
{
    const ZRN_TutorialJoin* join = currentJoin();
    // The step's value is signed, so it is converted to compare it with the unsigned dungeon id.
    if (m_nWaitState == TUTORIAL_WAIT_DUNGEON_PASSED && join && static_cast<uint32_t>(join->getValue()) == dungeon)
        onNextStep();
}

void ZRN_TutorialSystem::onLevelUp()
{
    const ZRN_TutorialJoin* join = currentJoin();
    // At least the wanted level is enough, so a jump from 9 to 11 also satisfies a step that waits
    // for 10.
    if (m_nWaitState == TUTORIAL_WAIT_LEVEL && join && ZRN_RoleData::getInstance()->getLevel() >= join->getValue())
        onNextStep();
}

void ZRN_TutorialSystem::onEnterFunction(int type)
{
    const ZRN_TutorialJoin* join = currentJoin();
    if (m_nWaitState == TUTORIAL_WAIT_ENTER_FUNCTION && join && join->getValue() == type)
        onNextStep();
}

void ZRN_TutorialSystem::onEnhanceSuccess()
{
    if (m_nWaitState == TUTORIAL_WAIT_ENHANCE)
        onNextStep();
}
