/*
 * Drives a daily challenge window whose layout, mode, texts and battle background come from the
 * settings, so one class can serve different challenges. It shows the fights left and a cool-down
 * clock from m_pChallenge, and a fight click passes checkCanFight before the difficulty list
 * opens. The fight reply returns through onMsgDeliver to recvFight, which reads the message for
 * its own needs, coins, item and battle record, and startBattle turns these into a battle scene.
 * The tick stops itself when the cool-down is over, so each new cool-down needs startTick again.
 */
#include "adventure/ZRN_DailyChallengeLayerMain.h"

#include "adventure/ZRN_BattleCoinSelectModeLayer.h"
#include "adventure/ZRN_DailyChallengeFunction.h"
#include "battle/ZRN_AssetsManager.h"
#include "battle/ZRN_BattleData.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleScene.h"
#include "battle/ZRN_ResultCoinFunctionProxy.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/functions/ZRN_LayerFunctionRule.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleLayerDetail1.h"
#include "scene/Director.h"
#include "scene/TransitionProgressInOut.h"
#include "ui/Label.h"

#include <memory>

namespace
{
// Reads 0 when there is no socket.
uint32_t serverTime()
{
    ZRN_ClientSocket* socket = ZRN_ClientSocket::getInstance();
    return socket ? socket->getServerTime() : 0;
}
} // namespace

ZRN_DailyChallengeLayerMain::ZRN_DailyChallengeLayerMain(const Settings& settings)
    : m_settings(settings)
{
    m_szResPath = settings.layout;
    msgRegister(ZRN_DailyChallengeFunction::kInfoReply);
    msgRegister(ZRN_DailyChallengeFunction::kFightReply);
}

ZRN_DailyChallengeLayerMain::~ZRN_DailyChallengeLayerMain() = default;

void ZRN_DailyChallengeLayerMain::onFinishedInitialize()
{
    if (ZRN_RoleLayerDetail1* strip = ZRN_RoleLayerDetail1::create())
        pushWindow(strip);
    onResetWnd();
    startTick();
}

void ZRN_DailyChallengeLayerMain::startTick()
{
    schedule(ENGINE_SCHEDULE_SELECTOR(ZRN_DailyChallengeLayerMain::updataTick), 1.0f);
    // Draws the clock at once, and also stops the timer just started if the cool-down is already
    // over.
    updataTick(0.f);
}

void ZRN_DailyChallengeLayerMain::onResetWnd()
{
    if (m_pLabelLastFightCount && m_pChallenge)
        m_pLabelLastFightCount->setString(formatString("%d", static_cast<int>(m_pChallenge->getFightCount())));
}

// Counts down from the server's end time, not from a stored remainder. With the end at 1000, a
// clock of 940 shows 60 seconds left, 1000 shows none, and 1001 takes the branch that resets the
// label and ends the timer.
void ZRN_DailyChallengeLayerMain::updataTick(float)
{
    if (!m_pChallenge)
        return;
    const uint32_t now = serverTime();
    const uint32_t coolDown = m_pChallenge->getCoolDown();
    if (now > coolDown)
    {
        if (m_pLabelFightTime)
        {
            NSGameHelper::setLabelColor(m_pLabelFightTime.get(), NSGameHelper::LABEL_COLOR_DEEPBG_TEXT, 1);
            m_pLabelFightTime->setString("00:00:00");
        }
        // Drops every callback scheduled on this window, so any other timer added to it would stop
        // here too.
        unscheduleAllCallbacks();
        return;
    }
    if (m_pLabelFightTime)
    {
        NSGameHelper::setLabelColor(m_pLabelFightTime.get(), NSGameHelper::LABEL_COLOR_DEEPBG_TEXT, 4);
        m_pLabelFightTime->setString(NSGameHelper::formatTimeStringHMS_colon(static_cast<int>(coolDown - now)));
    }
}

void ZRN_DailyChallengeLayerMain::onRuleClicked(engine::Ref*)
{
    if (!m_pChallenge)
        return;
    if (ZRN_LayerFunctionRule* rule = ZRN_LayerFunctionRule::create(m_pChallenge->getFunctionType()))
        pushDetailWindow(rule);
}

// Leaving means entering the hall function; the window does not close itself here.
void ZRN_DailyChallengeLayerMain::onCloseClick(engine::Ref* sender)
{
    ZRN_FunctionManager::getInstance()->enterFunction(kHallFunction, sender, nullptr, nullptr, true);
}

void ZRN_DailyChallengeLayerMain::onFightClick(engine::Ref*, engine::ControlEvent)
{
    checkCanFight();
}

// Tests the fights left before the cool-down, so a player with neither sees only the message about
// fights. The cool-down test is strict: a clock equal to the end time already passes. True means
// the difficulty list was pushed; no fight request is sent here.
bool ZRN_DailyChallengeLayerMain::checkCanFight()
{
    if (!m_pChallenge)
        return false;
    if (m_pChallenge->getFightCount() == 0)
    {
        showMessage(kNoFightsText);
        return false;
    }
    if (serverTime() < m_pChallenge->getCoolDown())
    {
        showMessage((*m_settings.texts)[NSBattleCoinProtocol::kCoolingDownText]);
        return false;
    }
    ZRN_BattleCoinSelectModeLayer* list = ZRN_BattleCoinSelectModeLayer::create();
    if (!list)
        return false;
    // The list is told the mode before it is pushed, so it knows which challenge it is choosing
    // for.
    list->setBattleType(m_settings.mode);
    return pushDetailWindow(list);
}

void ZRN_DailyChallengeLayerMain::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    removeLoading();
    if (!body)
        return;
    // The controller has stored the new state by now, so an info reply only needs a redraw and its
    // body is not read again.
    if (number == ZRN_DailyChallengeFunction::kInfoReply)
        onResetWnd();
    else if (number == ZRN_DailyChallengeFunction::kFightReply)
        recvFight(body);
}

void ZRN_DailyChallengeLayerMain::recvFight(ZRN_MsgBuffer* body)
{
    uint8_t mode = 0;
    // Replies for the other challenge carry the same number and are dropped here.
    if (!body->readU8(mode) || mode != m_settings.mode)
        return;
    uint8_t result = 0xff;
    body->readU8(result);
    if (result != 0)
    {
        const char* text = NSBattleCoinProtocol::textOfResult(*m_settings.texts, result);
        // Codes with an empty text are passed over in silence.
        if (*text)
            showMessage(text);
    }
    else
    {
        uint32_t coins = 0;
        // Skips the cool-down, which the controller stores, and the unused byte, to reach the
        // coins.
        body->skipU32().skipU8();
        body->readU32(coins);
        uint16_t rewardFlag = 0;
        body->readU16(rewardFlag);
        // Cleared first so that an item from an earlier fight cannot appear in this one's result.
        m_vRewards.clear();
        if (rewardFlag != 0)
            if (ZRN_RewardData* reward = ZRN_RewardData::readItemView(*body))
                m_vRewards.pushBack(reward);
        uint16_t battleFlag = 0;
        body->readU16(battleFlag);
        if (battleFlag == 0)
            return;
        startBattle(*body, coins);
    }
    dirtyWindow();
    // The timer may have ended with the last cool-down, so it is started again for the one this
    // reply may have brought.
    startTick();
}

// Builds the scene from what is left of the message, which must stand at the start of the battle
// record. Each failure returns false before any scene is pushed, so the player stays in this
// window.
bool ZRN_DailyChallengeLayerMain::startBattle(ZRN_MsgBuffer& body, uint32_t coins)
{
    auto record = engine::RefPtr<ZRN_BattleData>::adopt(new ZRN_BattleData());
    if (!record->readMsgBuffer(body))
        return false;
    ZRN_BattleInfo* info = ZRN_BattleInfo::create();
    if (!info)
        return false;
    info->setBattleData(record.get());
    info->setBattleType(BattleType_Daily);
    info->setSpeedScale(1.0f);
    info->setCanSkipBattle(false);
    info->setShowSkipBattle(false);
    info->setTopText(m_settings.topText);
    info->setButtomText(ZRN_RoleData::getInstance()->getRoleName());
    // The settings hold a pointer to a member function of the assets manager, which lets each
    // challenge choose its own background.
    info->setBattleScene((ZRN_AssetsManager::getInstance()->*m_settings.background)());
    ZRN_BattleScene* scene = ZRN_BattleScene::scene(info);
    if (!scene)
        return false;
    // Coins and item come from the reply and not from the battle record, so they are handed to the
    // win result separately, before the scene is shown.
    auto filler = std::make_shared<ZRN_ResultCoinFunctionProxy>();
    filler->setCoin(coins);
    filler->setRewardData(m_vRewards);
    scene->setResultWinProxy(filler);
    engine::Director::getInstance()->pushScene(engine::TransitionProgressInOut::create(m_settings.transitionSeconds, scene));
    // Started only after the scene has been pushed, with a delay before the battle begins.
    scene->start(ZRN_BattleLogic::kStartDelay);
    return true;
}

// Only the two labels are bound here; they may be null if the layout lacks them, so their users
// test them first.
bool ZRN_DailyChallengeLayerMain::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLastFightCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelFightTime);
    return false;
}

engine::MenuHandler ZRN_DailyChallengeLayerMain::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_DailyChallengeLayerMain, onRuleClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_DailyChallengeLayerMain, onCloseClick);
    return nullptr;
}

// The fight button is a control and is resolved here, while the rule and close items are menu
// items and are resolved above.
engine::ControlHandler ZRN_DailyChallengeLayerMain::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_DailyChallengeLayerMain, onFightClick);
    return nullptr;
}
