/*
 * Runs the trainer road screen: a scrolling map of stages and boxes, the reset controls and the
 * requests behind them. Map clicks come back through m_process: a stage opens the opponent window,
 * a box sends its request at once. Each request puts up the loading indicator, and onMsgDeliver
 * takes it down and passes the reply to its recv_ method. The resets left and the opponent are not
 * kept here but read from the controller when needed. A reply that carries a battle is played in a
 * scene pushed over this one, under the title saved when the request was sent.
 */
#include "adventure/ZRN_TrainerRoadLayerMain.h"

#include <algorithm>

#include "actions/CallFunc.h"
#include "adventure/ZRN_FunctionTrainerRoad.h"
#include "adventure/ZRN_SupplentmentLayerReset.h"
#include "adventure/ZRN_TrainerLayerInfo.h"
#include "adventure/ZRN_TrainerRoadDungeon.h"
#include "adventure/ZRN_TrainerRoadLayerMap.h"
#include "battle/ZRN_AssetsManager.h"
#include "battle/ZRN_BattleData.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleScene.h"
#include "battle/ZRN_ResultTrainerProxy.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/functions/ZRN_LayerFunctionRule.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_RewardInfo.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleLayerDetail1.h"
#include "scene/Director.h"
#include "scene/TransitionProgressInOut.h"
#include "social/ZRN_MailReward.h"
#include "ui/Label.h"
#include "ui/MenuItemImage.h"
#include "ui/ScrollView.h"

namespace
{
constexpr int kLoadingSeconds = 15;
constexpr float kTransitionSeconds = 0.8f;
constexpr int kResultTexts = 20;
// Result texts by reply; entries 9 and above hold none (no message at all).
const char* const szRoadRest[kResultTexts] = {"成功", "次数不足", "元宝不够", "", "", "", "", "", ""};
// Indexed by the reply's result: 1 says the stage is not activated, 2 that the road is already
// cleared. Result 0 is success and is never looked up here by readFightResult.
const char* const szRoadFight[kResultTexts] = {"", "未激活", "已经通关", "", "", "", "", "", ""};
const char* const szRoadFightExt[kResultTexts] = {"", "未激活", "", "", "", "", "", "", ""};
// Here 2 means the box has already been claimed; recv_road_box looks up nonzero results only.
const char* const szRoadBox[kResultTexts] = {"", "未激活", "已领取", "", "", "", "", "", ""};

void showResultText(const char* const (&texts)[kResultTexts], uint8_t result)
{
    // The result is a byte from the server and may be as high as 255, so the range is tested
    // before the table is read; the second test covers entries without a text. Result 200 shows
    // nothing.
    if (result < kResultTexts && texts[result])
        ZRN_ResWindow::showMessage(texts[result]);
}

// A fight reply's leading result: true for a success whose reward follows; a refusal shows
// its text, a cut-short reply nothing.
bool readFightResult(ZRN_MsgFieldReader& reader, const char* const (&texts)[kResultTexts])
{
    const uint8_t result = reader.u8();
    // Tested before the value is used, because a byte that never arrived must not pass for the
    // success value 0.
    if (!reader.isComplete())
        return false;
    if (result != 0)
        showResultText(texts, result);
    return result == 0;
}
} // namespace

ZRN_TrainerRoadLayerMain::ZRN_TrainerRoadLayerMain()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
    // Each number registered here has its case in onMsgDeliver; a new message needs an entry in
    // both places.
    for (int number : {ZRN_FunctionTrainerRoad::kInfoReply, ZRN_FunctionTrainerRoad::kResetReply,
                       ZRN_FunctionTrainerRoad::kFightReply, ZRN_FunctionTrainerRoad::kExtFightReply,
                       ZRN_FunctionTrainerRoad::kBoxReply, ZRN_FunctionTrainerRoad::kOpponentPush})
        msgRegister(number);
    // Both callbacks capture this, and the map receives the address of m_process, so the map must
    // not call them once the window is gone.
    m_process.m_dungeonCallback = [this](ZRN_TrainerRoadDungeon* stage) { RoadDungeonClicked(stage); };
    m_process.m_boxCallback = [this](ZRN_TrainerRoadRewardBox* box) { RoadBoxClicked(box); };
}

ZRN_TrainerRoadLayerMain::~ZRN_TrainerRoadLayerMain() = default;

ZRN_TrainerRoadLayerMain* ZRN_TrainerRoadLayerMain::create(ZRN_FunctionTrainerRoad* road)
{
    auto* window = new ZRN_TrainerRoadLayerMain();
    // The controller is set before the window is initialised, because onFinishedInitialize passes
    // road() to the map. A null road is accepted: the window is still built, but onResetWnd and
    // the request handlers then do nothing.
    if (road && !window->setFunctionInterface(road))
    {
        delete window;
        return nullptr;
    }
    return initialised(window);
}

bool ZRN_TrainerRoadLayerMain::setFunctionInterface(ZRN_Function* function)
{
    // The type is checked before anything is stored, so a function of another kind leaves m_pRoad
    // as it was.
    auto* road = dynamic_cast<ZRN_FunctionTrainerRoad*>(function);
    if (!road)
        return false;
    m_pRoad = road;
    return ZRN_FunctionWindow::setFunctionInterface(function);
}

// Compares the kept pointer with the current instance without following it, so a controller that
// has been deleted gives null. Callbacks that run later must call this again instead of capturing
// an earlier result.
ZRN_FunctionTrainerRoad* ZRN_TrainerRoadLayerMain::road() const
{
    // The manager deletes its controllers at logout.
    return m_pRoad && ZRN_FunctionTrainerRoad::getInstance() == m_pRoad ? m_pRoad : nullptr;
}

bool ZRN_TrainerRoadLayerMain::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeMysterious);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeMap);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeExt);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuReset);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeFreeReset);
    ZRN_ASSIGN_MEMBER(name, node, m_pResetTimes);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeItemReset);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelCost);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeUnReset);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuSweep);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeVip);
    return false;
}

engine::MenuHandler ZRN_TrainerRoadLayerMain::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_TrainerRoadLayerMain, onRuleClicked);
    ZRN_RESOLVE_MENU(name, ZRN_TrainerRoadLayerMain, onCloseClicked);
    ZRN_RESOLVE_MENU(name, ZRN_TrainerRoadLayerMain, onResetClicked);
    ZRN_RESOLVE_MENU(name, ZRN_TrainerRoadLayerMain, onExtClicked);
    ZRN_RESOLVE_MENU(name, ZRN_TrainerRoadLayerMain, onSweepClick);
    return nullptr;
}

// Builds the map inside a vertical scroll view as large as the screen, then draws the first state.
// The map gets its callbacks and its content size before it becomes the container. Each part that
// is absent is skipped, so the window also comes up without a map.
void ZRN_TrainerRoadLayerMain::onFinishedInitialize()
{
    if (ZRN_RoleLayerDetail1* strip = ZRN_RoleLayerDetail1::create())
        pushWindow(strip);
    if (m_pNodeMap)
    {
        const engine::Size screen = engine::Director::getInstance()->getWinSize();
        engine::Node* frame = engine::Node::create();
        frame->setContentSize(screen);
        m_pNodeMap->addChild(frame);
        m_pScrollView = engine::ScrollView::create(screen);
        m_pScrollView->setDirection(engine::ScrollView::Direction::Vertical);
        m_pScrollView->setBounceable(false);
        frame->addChild(m_pScrollView.get());
    }
    m_pMap = ZRN_TrainerRoadLayerMap::create(road());
    if (m_pMap)
    {
        m_pMap->SetProcess(&m_process);
        // scrollToActiveNode derives its lowest offset from this height, so the size has to be set
        // before the first onResetWnd below.
        if (m_pMap->getNodeSize())
            m_pMap->setContentSize(m_pMap->getNodeSize()->getContentSize());
        if (m_pScrollView)
            m_pScrollView->setContainer(m_pMap.get());
    }
    onResetWnd();
}

void ZRN_TrainerRoadLayerMain::onEnter()
{
    ZRN_FunctionWindow::onEnter();
    // Entering happens again when a pushed battle scene is popped, so whatever changed during the
    // fight is redrawn here.
    onResetWnd();
}

void ZRN_TrainerRoadLayerMain::onResetWnd()
{
    ZRN_FunctionTrainerRoad* function = road();
    if (!function)
        return;
    // The map is refreshed first because the scroll at the end asks it for the active node, which
    // may have moved to another stage.
    if (m_pMap)
        m_pMap->onResetWnd();
    const uint8_t resets = function->getResetTimes();
    if (m_pNodeFreeReset)
        m_pNodeFreeReset->setVisible(resets > 0);
    if (m_pNodeItemReset)
        m_pNodeItemReset->setVisible(false);
    if (m_pNodeUnReset)
        m_pNodeUnReset->setVisible(resets == 0);
    if (m_pMenuReset)
        m_pMenuReset->setEnabled(resets > 0);
    if (m_pResetTimes)
        m_pResetTimes->setString(formatString("%d", resets));
    scrollToActiveNode();
}

// Puts the active stage at mid-screen as far as the map's edges allow. With a screen and view of
// 1000 and a map of 3000 the lowest offset is -2000: a node at y 1200 gives 500 - 1200 = -700, one
// at 100 gives 400 and is held at 0, one at 2900 gives -2400 and is held at -2000. A map of 800
// gets offset 200, which aligns its top with the view's.
void ZRN_TrainerRoadLayerMain::scrollToActiveNode()
{
    if (!m_pScrollView || !m_pMap)
        return;
    // A scroll still running would go on moving the container after the offset is set.
    if (engine::Node* container = m_pScrollView->getContainer())
        container->stopAllActions();
    engine::Node* active = m_pMap->getActivtedNode();
    // With no active node on the map the current scroll position is kept.
    if (!active || !active->getParent())
        return;
    // The node's position is relative to its parent, which need not be the map itself, so it goes
    // through world space into the map's own coordinates.
    const engine::Vec2 world = active->getParent()->convertToWorldSpace(active->getPosition());
    const float y = m_pMap->convertToNodeSpace(world).y;
    const float lowest = m_pScrollView->getViewSize().height - m_pMap->getContentSize().height;
    const float offset = std::max(lowest, std::min(0.f, engine::Director::getInstance()->getWinSize().height * 0.5f - y));
    m_pScrollView->setContentOffset(engine::Vec2(0.f, offset), false);
}

void ZRN_TrainerRoadLayerMain::RoadDungeonClicked(ZRN_TrainerRoadDungeon* stage)
{
    ZRN_TrainerLayerInfo* info = ZRN_TrainerLayerInfo::create();
    if (!info || !stage)
        return;
    info->setData(stage);
    // Runs when the player presses challenge, perhaps long after the window was opened, so the
    // controller is looked up anew.
    info->setChallengeCallback([this](ZRN_TrainerRoadDungeon* chosen) {
        ZRN_FunctionTrainerRoad* function = road();
        if (!function)
            return;
        showLoading(kLoadingSeconds, nullptr);
        // The title is kept in a member because the battle is only built when the reply arrives.
        // Against a player it is the stage name followed directly by the player's name, otherwise
        // the stage name alone.
        m_strBattleTitle = chosen->getName();
        if (function->getFightInfo()->getResult() == 1)
            m_strBattleTitle += function->getFightInfo()->getTargetRoleName();
        function->send_road_fight(chosen->getName());
    });
    pushDetailWindow(info);
}

// The request names no box, so the clicked one is ignored and the choice is not made here.
void ZRN_TrainerRoadLayerMain::RoadBoxClicked(ZRN_TrainerRoadRewardBox*)
{
    ZRN_FunctionTrainerRoad* function = road();
    if (!function)
        return;
    showLoading(kLoadingSeconds, nullptr);
    function->send_road_box();
}

void ZRN_TrainerRoadLayerMain::onExtClicked(engine::Ref*)
{
    ZRN_FunctionTrainerRoad* function = road();
    if (!function)
        return;
    showLoading(kLoadingSeconds, nullptr);
    // The same text serves as the title of the coming battle and as the argument of the request.
    m_strBattleTitle = kExtTitle;
    function->send_road_fight_ext(kExtTitle);
}

void ZRN_TrainerRoadLayerMain::onSweepClick(engine::Ref*)
{
    showMessage("扫荡功能尚未开启");
}

void ZRN_TrainerRoadLayerMain::onRuleClicked(engine::Ref*)
{
    if (ZRN_LayerFunctionRule* rule = ZRN_LayerFunctionRule::create(ZRN_FunctionTrainerRoad::kFunctionType))
        pushDetailWindow(rule);
}

void ZRN_TrainerRoadLayerMain::onCloseClicked(engine::Ref* sender)
{
    // Leaves by entering function 205 through the manager instead of popping this window.
    ZRN_FunctionManager::getInstance()->enterFunction(205, sender, nullptr, nullptr, true);
}

void ZRN_TrainerRoadLayerMain::onResetClicked(engine::Ref*)
{
    ZRN_FunctionTrainerRoad* function = road();
    // The popup is only created with a live controller, so the one null test below covers both.
    ZRN_SupplentmentLayerReset* popup = function ? ZRN_SupplentmentLayerReset::create() : nullptr;
    if (!popup)
        return;
    const uint8_t resets = function->getResetTimes();
    popup->setCanResetData("武当历练重置", "您选择了重置武当历练，是否继续？", true, "", resets);
    popup->setSureCallback(
        [this](engine::Ref*) {
            // The resets left when the player confirms.
            ZRN_FunctionTrainerRoad* current = road();
            if (!current || current->getResetTimes() == 0)
                return;
            showLoading(kLoadingSeconds, nullptr);
            current->send_road_reset();
        },
        "确定");
    // With no resets left the cancel button is relabelled and leads to the recharge function;
    // otherwise it keeps the popup's own behaviour.
    if (resets == 0)
        popup->setCancelCallback(
            [this](engine::Ref*) {
                // After the popup has closed: the recharge function replaces this window.
                runAction(engine::CallFunc::create([this] {
                    ZRN_FunctionManager::getInstance()->enterFunction(ZRN_FunctionManager::kRechargeType, this, nullptr,
                                                                      nullptr, true);
                }));
            },
            "去充值");
    pushDetailWindow(popup);
}

void ZRN_TrainerRoadLayerMain::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // Comes before the body test so that a message without a body also ends the wait. An opponent
    // push or an info reply takes the indicator down as well, even if another request is still
    // open.
    removeLoading();
    if (!body)
        return;
    switch (number)
    {
    case ZRN_FunctionTrainerRoad::kInfoReply:
    case ZRN_FunctionTrainerRoad::kOpponentPush:
        // Neither body is read here: the redraw takes its values from the controller, which has to
        // process the message before this window does.
        onResetWnd();
        break;
    case ZRN_FunctionTrainerRoad::kResetReply:
        recv_road_reset(*body);
        break;
    case ZRN_FunctionTrainerRoad::kFightReply:
        recv_road_fight(*body);
        break;
    case ZRN_FunctionTrainerRoad::kExtFightReply:
        recv_road_fight_ext(*body);
        break;
    case ZRN_FunctionTrainerRoad::kBoxReply:
        recv_road_box(*body);
        break;
    default:
        break;
    }
}

void ZRN_TrainerRoadLayerMain::recv_road_reset(ZRN_MsgBuffer& body)
{
    onResetWnd();
    ZRN_MsgFieldReader reader(body);
    const uint8_t result = reader.u8();
    // Success has a text too, so unlike the fight replies result 0 is shown as well.
    if (reader.isComplete())
        showResultText(szRoadRest, result);
}

void ZRN_TrainerRoadLayerMain::recv_road_fight(ZRN_MsgBuffer& body)
{
    onResetWnd();
    ZRN_MsgFieldReader reader(body);
    if (!readFightResult(reader, szRoadFight))
        return;
    // The won byte and the mysterious stage: the controller has kept them.
    reader.skip(2);
    // The new reader made there goes on where this one stopped, since both work on the same body.
    // The two bytes must be skipped first, or they would be taken for the battle flag.
    recv_fight_reward(body);
    // The stage byte was skipped above, so the controller is asked whether a mysterious stage is
    // open; 0 means none.
    ZRN_FunctionTrainerRoad* function = road();
    if (function && function->getExtID() != 0)
        showMessage("发现神秘关卡", "大侠，发现神秘关卡，快去挑战吧", "确定", nullptr);
}

void ZRN_TrainerRoadLayerMain::recv_road_fight_ext(ZRN_MsgBuffer& body)
{
    // Redraws before the result is known, so a refusal or a cut-short reply refreshes the window
    // too.
    onResetWnd();
    ZRN_MsgFieldReader reader(body);
    if (!readFightResult(reader, szRoadFightExt))
        return;
    // The won byte.
    reader.skip(1);
    // This reply has one byte before the reward where the normal fight has two, as it names no
    // mysterious stage.
    recv_fight_reward(body);
}

void ZRN_TrainerRoadLayerMain::recv_road_box(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    const uint8_t result = reader.u8();
    if (reader.isComplete() && result != 0)
        showResultText(szRoadBox, result);
    // A nonzero flag means that a reward record follows. It is read after a refusal as well, since
    // the method does not return on one.
    if (reader.u16() != 0)
    {
        engine::RefPtr<ZRN_RewardInfo> rewards(ZRN_RewardInfo::create());
        rewards->readMsgBuffer(body);
        if (ZRN_LayerIconRewardMore* popup = ZRN_LayerIconRewardMore::create(rewards->getRewardArray()))
            pushWindow(popup);
    }
    onResetWnd();
}

// Reads a flag, the battle, a second flag and the reward, then plays the battle. Reader and
// records take turns on the same body, so each must consume exactly its own part. If the first
// flag is 0 the method ends there, and neither a battle nor a reward is shown.
void ZRN_TrainerRoadLayerMain::recv_fight_reward(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    if (reader.u16() == 0)
        return;
    // adopt takes over the reference that new created; taking another one would leave the record
    // undeleted.
    engine::RefPtr<ZRN_BattleData> record = engine::RefPtr<ZRN_BattleData>::adopt(new ZRN_BattleData());
    record->readMsgBuffer(body);
    engine::RefPtr<ZRN_MailReward> reward;
    // Without a reward the pointer stays null and is handed to the result proxy as null.
    if (reader.u16() != 0)
    {
        reward = ZRN_MailReward::create();
        reward->readMsgBuffer(body);
    }
    ZRN_BattleInfo* info = ZRN_BattleInfo::create();
    info->setBattleData(record.get());
    info->setBattleType(BattleType_TrainerRoad);
    info->setSpeedScale(1.0f);
    info->setCanSkipBattle(false);
    info->setShowSkipBattle(false);
    // The title saved at the request goes on top and the player's own name at the bottom.
    info->setTopText(m_strBattleTitle);
    info->setButtomText(ZRN_RoleData::getInstance()->getRoleName());
    info->setBattleScene(ZRN_AssetsManager::getInstance()->getWuDangLiLianBattleBackground());
    ZRN_BattleScene* scene = ZRN_BattleScene::scene(info);
    if (!scene)
        return;
    auto filler = std::make_shared<ZRN_ResultTrainerProxy>();
    filler->setMailReward(reward.get());
    // The proxy is attached before the scene is pushed and started, so it is in place by the time
    // the battle can end.
    scene->setResultWinProxy(filler);
    engine::Director::getInstance()->pushScene(engine::TransitionProgressInOut::create(kTransitionSeconds, scene));
    scene->start(ZRN_BattleLogic::kStartDelay);
}
