/*
 * Shows the world boss state that the controller in m_pBoss holds and sends the player's choices
 * to the server. Construction binds the controller before the layout is initialised; after that
 * the redraw methods copy its values into the nodes. Buttons and the automatic mode just send
 * requests, and the replies arrive in onMsgDeliver, which redraws a part, opens a window or hands
 * the body to a recv method. The window writes three things back to the controller: the automatic
 * flag, the revive time and the player's summed damage. The revive time links the pieces, since
 * updateTime waits on it and both updateTime and recvFight set it.
 */
#include "arena/ZRN_WorldBossLayerMain.h"

#include "arena/ZRN_FunctionWorldBoss.h"
#include "arena/ZRN_PlayerBattleInfo.h"
#include "arena/ZRN_WorldBossLayerAddBuffer.h"
#include "arena/ZRN_WorldBossNodeBuffer.h"
#include "arena/ZRN_WorldBossNodeDamage.h"
#include "battle/ZRN_AssetsManager.h"
#include "battle/ZRN_BattleData.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleLogic.h"
#include "battle/ZRN_BattleScene.h"
#include "battle/ZRN_ResultWorldBossProxy.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/functions/ZRN_LayerFunctionRule.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleLayerDetail1.h"
#include "scene/Director.h"
#include "scene/TransitionProgressInOut.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/MenuItemImage.h"
#include "ui/ProgressTimer.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
constexpr float kFightTransitionSeconds = 0.8f;

// Gives 0 when there is no socket instance, so callers can calculate with the result without a
// null check.
uint32_t serverTime()
{
    ZRN_ClientSocket* socket = ZRN_ClientSocket::getInstance();
    return socket ? socket->getServerTime() : 0;
}

// Accepts null, so a layout that lacks one of these nodes loses that part of the display and
// nothing else.
void showNode(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

// A random position in [0, size) along one side; 0 below one point.
float randomWithin(float size)
{
    // Truncation comes first: a side of 320.7 gives 320 and results from 0 to 319, while 0.9 gives
    // 0 and would make the modulo divide by zero.
    const long whole = static_cast<long>(size);
    return whole < 1 ? 0.f : static_cast<float>(lrand48() % whole);
}
} // namespace

ZRN_WorldBossLayerMain::ZRN_WorldBossLayerMain()
{
    m_szResPath = kLayout;
    // Each number listed here has a case in onMsgDeliver. A new message needs both the
    // registration and the case.
    for (int number : {ZRN_FunctionWorldBoss::kBuffReply, ZRN_FunctionWorldBoss::kBuffNum,
                       ZRN_FunctionWorldBoss::kFightReply, ZRN_FunctionWorldBoss::kState,
                       ZRN_FunctionWorldBoss::kLastInfoEmpty, ZRN_FunctionWorldBoss::kLastInfoReply,
                       ZRN_FunctionWorldBoss::kDamageBroadcast, ZRN_FunctionWorldBoss::kEnd,
                       ZRN_FunctionWorldBoss::kRebornReply, ZRN_FunctionWorldBoss::kHp,
                       ZRN_FunctionWorldBoss::kCurInfoReply, ZRN_FunctionWorldBoss::kOpenReply,
                       ZRN_FunctionWorldBoss::kRankSyncReply, ZRN_FunctionWorldBoss::kFeatureState})
        msgRegister(number);
}

ZRN_WorldBossLayerMain::~ZRN_WorldBossLayerMain() = default;

ZRN_WorldBossLayerMain* ZRN_WorldBossLayerMain::createFor(ZRN_Function* function)
{
    auto* window = new (std::nothrow) ZRN_WorldBossLayerMain();
    // The controller is bound before initialised runs, so initialisation steps such as
    // onFinishedInitialize find m_pBoss set. A window that refuses its controller has been handed
    // to nobody yet and is deleted on the spot.
    if (window && !window->setFunctionInterface(function))
    {
        delete window;
        return nullptr;
    }
    return initialised(window);
}

bool ZRN_WorldBossLayerMain::setFunctionInterface(ZRN_Function* function)
{
    // The cast gives null both for a null function and for another controller type; either way
    // false is returned and createFor gives up the window. The typed pointer is kept beside the
    // base class's own binding, as a plain pointer without ownership.
    auto* boss = dynamic_cast<ZRN_FunctionWorldBoss*>(function);
    if (!boss)
        return false;
    m_pBoss = boss;
    return ZRN_FunctionWindow::setFunctionInterface(function);
}

void ZRN_WorldBossLayerMain::onFinishedInitialize()
{
    for (engine::Label* label :
         {m_pLabelLeftTimeShow.get(), m_pLabelLeftTime.get(), m_pLabelTimeShow.get(), m_pLabelTime.get(),
          m_pLabelRebornTimeShow.get(), m_pLabelRebornTime.get(), m_pLabelChakanjiangli.get(),
          m_pLabelShanghaipaiming.get(), m_pLabelBlood.get()})
        NSGameHelper::setLabelOutLineColor(label, 0, 2);
    if (ZRN_RoleLayerDetail1* strip = ZRN_RoleLayerDetail1::create())
        pushWindow(strip);
    // updateBlood moves this timer, not the sprite from the layout, so the bar has to be made
    // before the first redraw.
    m_pBloodBarTimer = NSGameHelper::makeProgressBar(m_pBloodBar.get());
    m_pBufferCell = ZRN_WorldBossNodeBuffer::create();
    // The cell is held by m_pBufferCell as well as by its parent node, so resetBuffer can still
    // write to it when the layout has no m_pNodeBuff. Its callback captures this window.
    if (m_pBufferCell)
    {
        m_pBufferCell->setClickedBufferCallBack([this](ZRN_WorldBossNodeBuffer* cell) { onBufferClicked(cell); });
        if (m_pNodeBuff)
            m_pNodeBuff->addChild(m_pBufferCell.get());
    }
    // The direct call after the schedule fills the count-downs at once; otherwise they would keep
    // the layout's texts for the first second.
    schedule(ENGINE_SCHEDULE_SELECTOR(ZRN_WorldBossLayerMain::updateTime), 1.0f);
    updateTime(0.f);
    if (m_pNodeDamageArea)
        m_pNodeDamageArea->setAnchorPoint(engine::Vec2(0.f, 0.f));
    if (m_pNodeAutoFight)
    {
        if (engine::Node* mark = loadSingleCcb(kAutoFightMark, nullptr))
            m_pNodeAutoFight->addChild(mark);
        m_pNodeAutoFight->setVisible(m_pBoss && m_pBoss->getIsAutoPlay());
    }
    // Comes last because the redraw uses the progress timer and the bonus cell made above.
    onResetWnd();
}

void ZRN_WorldBossLayerMain::onEnter()
{
    ZRN_FunctionWindow::onEnter();
    // The open request goes out on the first entry only. The window can be entered again, for
    // example after the battle scene that recvFight pushes, and then just the count-downs are
    // brought up to date.
    if (m_bFirstEnter)
    {
        ZRN_FunctionWorldBoss::send_rocketteam_open();
        m_bFirstEnter = false;
    }
    updateTime(0.f);
}

void ZRN_WorldBossLayerMain::onExit()
{
    ZRN_FunctionWindow::onExit();
}

void ZRN_WorldBossLayerMain::onResetWnd()
{
    // The order matters for the alive and revive nodes: resetDetail sets them first and updateTime
    // may set them again. With the event closed updateTime leaves them alone, so it is resetDetail
    // that hides both.
    resetStatus();
    resetDetail();
    updateTime(0.f);
    updateBlood();
    resetBuffer();
}

void ZRN_WorldBossLayerMain::resetStatus()
{
    if (!m_pBoss)
        return;
    // The opened and closed nodes exclude each other. The automatic-fight mark follows its own
    // flag and can stay visible while the event is closed.
    const bool open = m_pBoss->getIsUnderWay();
    showNode(m_pNodeOpened.get(), open);
    showNode(m_pNodeNowReport.get(), open);
    showNode(m_pNodeLeftTime.get(), open);
    showNode(m_pNodeClosed.get(), !open);
    showNode(m_pNodeAutoFight.get(), m_pBoss->getIsAutoPlay());
}

void ZRN_WorldBossLayerMain::resetDetail()
{
    if (!m_pBoss)
        return;
    const bool open = m_pBoss->getIsUnderWay();
    // The revive time is a server timestamp, not a duration: with 1000 stored, the player is
    // waiting at 995 and alive at 1001. A closed event hides both nodes whatever the time says.
    const bool alive = m_pBoss->getRebornTime() < serverTime();
    showNode(m_pNodeWhenAlive.get(), open && alive);
    showNode(m_pNodeWhenDie.get(), open && !alive);
    if (m_pLabelLevel)
        m_pLabelLevel->setString(std::to_string(m_pBoss->getBossLv()));
}

void ZRN_WorldBossLayerMain::updateBlood()
{
    if (!m_pBoss || !m_pLabelBlood)
        return;
    // With 1,500,000 of 4,000,000 hit points left the division gives 0.375, the label shows 37.50%
    // and the bar gets 37.5.
    const uint64_t maxHp = m_pBoss->getMaxHp();
    // Without full hit points there is nothing to divide by: 0 %, the bar as it was.
    const float percent =
        maxHp == 0 ? 0.f : static_cast<float>(m_pBoss->getCurHp()) / static_cast<float>(maxHp) * 100.f;
    m_pLabelBlood->setString(formatString("剩余血量: %.2f%%", static_cast<double>(percent)));
    if (maxHp != 0 && m_pBloodBarTimer)
        m_pBloodBarTimer->setPercentage(percent);
}

void ZRN_WorldBossLayerMain::resetBuffer()
{
    if (!m_pBoss || !m_pBufferCell)
        return;
    // A bonus of 15 is shown as +15%; the cast makes the argument fit the %d in the format. Zero
    // has its own look in the cell instead of +0%.
    if (m_pBoss->getBuffNum() == 0)
        m_pBufferCell->setNoBuff();
    else
        m_pBufferCell->setValue(formatString("+%d%%", static_cast<int>(m_pBoss->getBuffNum())));
}

// Besides the schedule, onFinishedInitialize, onEnter and onResetWnd call this too, so each of
// them can start an automatic fight. Setting the revive time right after the request keeps calls
// that follow closely from sending a second one.
void ZRN_WorldBossLayerMain::updateTime(float)
{
    if (!m_pBoss)
        return;
    const uint32_t now = serverTime();
    const bool open = m_pBoss->getIsUnderWay();
    // The revive wait and the automatic fights belong to an open event only.
    if (open)
    {
        // Both times are widened to signed 64 bits before subtracting. A revive time of 1000 at
        // 1003 gives -3, which means alive; unsigned arithmetic would wrap to a huge wait.
        const int64_t wait = static_cast<int64_t>(m_pBoss->getRebornTime()) - static_cast<int64_t>(now);
        if (wait > 0)
        {
            showNode(m_pNodeWhenDie.get(), true);
            showNode(m_pNodeWhenAlive.get(), false);
            if (m_pLabelRebornTime)
                m_pLabelRebornTime->setString(std::to_string(wait));
        }
        else
        {
            showNode(m_pNodeWhenDie.get(), false);
            showNode(m_pNodeWhenAlive.get(), true);
            if (m_pBoss->getIsAutoPlay())
            {
                startFight();
                // A provisional revive time holds back the next request: sent at 1000, it stores
                // 1010, and a call at 1001 shows 9 seconds left. A fought reply replaces it with
                // the server's time in recvFight; if that does not happen, another attempt follows
                // once the wait has run out.
                m_pBoss->setRebornTime(now + kAutoFightWait);
            }
        }
        if (m_pLabelLeftTime)
        {
            // The event ends at its beginning plus the interval: begun at 1000 with an interval of
            // 3600, it has 3000 seconds left at 1600. The clamp shows zero if the end passes while
            // the controller still reports the event as open.
            const int64_t left = static_cast<int64_t>(m_pBoss->getBeginTime()) + m_pBoss->getInterval() - now;
            m_pLabelLeftTime->setString(NSGameHelper::formatTimeStringHMS_colon(static_cast<int>(left > 0 ? left : 0)));
        }
    }
    else if (m_pLabelTime)
    {
        // While closed, the count-down runs to the beginning and stays at zero if that time is
        // already past.
        const int64_t left = static_cast<int64_t>(m_pBoss->getBeginTime()) - now;
        m_pLabelTime->setString(NSGameHelper::formatTimeStringHMS_colon(static_cast<int>(left > 0 ? left : 0)));
    }
}

// ---------------------------------------------------------------- buttons

void ZRN_WorldBossLayerMain::onDamageRankClicked(engine::Ref*)
{
    if (!m_pBoss)
        return;
    showLoading(kLoadingSeconds, nullptr);
    // An open event asks for the running ranking, a closed one for the last event's. The ranking
    // window is opened by the reply's case in onMsgDeliver, not here.
    if (m_pBoss->getIsUnderWay())
        ZRN_FunctionWorldBoss::send_rocketteam_cur_info();
    else
        ZRN_FunctionWorldBoss::send_rocketteam_last_info();
}

void ZRN_WorldBossLayerMain::onViewRewardClicked(engine::Ref*)
{
    if (!m_pBoss)
        return;
    // The view hears the rank reply itself: it is made, and registered, before the request
    // goes out, so a quick reply cannot pass it by.
    ZRN_ResWindow* view = m_pBoss->createRewardView();
    // The request is sent even if no view could be made; only the push depends on it.
    ZRN_FunctionWorldBoss::send_rocket_rank();
    if (view)
        pushDetailWindow(view);
}

void ZRN_WorldBossLayerMain::onRuleClicked(engine::Ref*)
{
    if (ZRN_LayerFunctionRule* rule = ZRN_LayerFunctionRule::create(ZRN_FunctionWorldBoss::kFunctionType))
        pushDetailWindow(rule);
}

void ZRN_WorldBossLayerMain::onCloseClicked(engine::Ref* sender)
{
    // Leaves by entering the hall function through the manager, rather than by popping this
    // window.
    ZRN_FunctionManager::getInstance()->enterFunction(kHallFunction, sender, nullptr, nullptr, true);
}

void ZRN_WorldBossLayerMain::onAutoBattleClicked(engine::Ref*)
{
    if (!m_pBoss)
        return;
    // Only the flag changes here; no fight is requested. The next updateTime call that finds the
    // event open and the revive wait over sends the first one. As the controller keeps the flag, a
    // window made later shows the same setting.
    m_pBoss->setIsAutoPlay(!m_pBoss->getIsAutoPlay());
    showNode(m_pNodeAutoFight.get(), m_pBoss->getIsAutoPlay());
}

void ZRN_WorldBossLayerMain::onRebornChanllengeClicked(engine::Ref*)
{
    // Nothing is sent until the dialog's callback runs. The request carries no price: the 10
    // appears in the texts alone and has to be changed there if the cost changes. The callback
    // captures nothing, so it does not depend on this window.
    showMessage("10元宝复活", "是否需要花费10元宝，立即复活并进行挑战", "取消", "确定", nullptr,
                [](ZRN_LayerDialogMessage*) {
                    showLoading(kLoadingSeconds, nullptr);
                    ZRN_FunctionWorldBoss::send_rocketteam_reborn();
                });
}

void ZRN_WorldBossLayerMain::onChanllengeClicked(engine::Ref*)
{
    startFight();
}

void ZRN_WorldBossLayerMain::startFight()
{
    // Shared by the challenge button and the automatic mode. The revive time is not checked here;
    // a request made too early is answered with code 2, which recvFight turns into a text.
    showLoading(kLoadingSeconds, nullptr);
    ZRN_FunctionWorldBoss::send_rocketteam_fight();
}

void ZRN_WorldBossLayerMain::onBufferClicked(ZRN_WorldBossNodeBuffer*)
{
    if (!m_pBoss)
        return;
    // An inspire already made ends here with a text, before the selection window is built.
    if (m_pBoss->getIsBuffed())
    {
        showMessage("今日已鼓舞");
        return;
    }
    ZRN_WorldBossLayerAddBuffer* window = ZRN_WorldBossLayerAddBuffer::create();
    if (!window)
        return;
    // The selection window reports the chosen kind back through this callback, and onSelectBuffer
    // sends it. The bonus on display changes later, when the reply or the bonus message arrives.
    window->setSelectCallBack([this](uint8_t kind) { onSelectBuffer(kind); });
    pushDetailWindow(window);
}

void ZRN_WorldBossLayerMain::onSelectBuffer(uint8_t kind)
{
    showLoading(kLoadingSeconds, nullptr);
    ZRN_FunctionWorldBoss::send_rocketteam_buff(kind);
}

// ---------------------------------------------------------------- messages

void ZRN_WorldBossLayerMain::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // Runs before the checks, so a message without a body also lifts the loading cover. Any
    // registered message does this, including a damage broadcast that answers no request.
    removeLoading();
    if (!body || !m_pBoss)
        return;
    switch (number)
    {
    // Both can change everything on display, so the whole window is marked for redrawing instead
    // of single parts.
    case ZRN_FunctionWorldBoss::kOpenReply:
    case ZRN_FunctionWorldBoss::kFeatureState:
        dirtyWindow();
        break;
    // A state change can open or close the event, so the status nodes are redrawn too; a hit point
    // message below leaves them as they are.
    case ZRN_FunctionWorldBoss::kState:
        resetStatus();
        resetDetail();
        updateBlood();
        break;
    case ZRN_FunctionWorldBoss::kHp:
        resetDetail();
        updateBlood();
        break;
    case ZRN_FunctionWorldBoss::kRankSyncReply:
        resetDetail();
        break;
    case ZRN_FunctionWorldBoss::kBuffReply:
    {
        uint8_t kind = 0;
        uint8_t result = 0;
        // The kind is read just to reach the result behind it. A short body or a result other than
        // 1 leaves the cell unchanged, and the amount itself comes from the controller.
        if (body->readU8(kind) && body->readU8(result) && result == 1)
            resetBuffer();
        break;
    }
    case ZRN_FunctionWorldBoss::kBuffNum:
        resetBuffer();
        break;
    case ZRN_FunctionWorldBoss::kLastInfoReply:
        if (ZRN_ResWindow* ranking = m_pBoss->createPreRecord())
            pushDetailWindow(ranking);
        break;
    case ZRN_FunctionWorldBoss::kLastInfoEmpty:
        showMessage("上次挑战暂无数据");
        break;
    case ZRN_FunctionWorldBoss::kCurInfoReply:
        if (ZRN_ResWindow* ranking = m_pBoss->createDamageRank())
            pushWindow(ranking);
        break;
    case ZRN_FunctionWorldBoss::kDamageBroadcast:
        recvDamageBroadcast(*body);
        break;
    case ZRN_FunctionWorldBoss::kEnd:
        recvEnd(*body);
        break;
    case ZRN_FunctionWorldBoss::kFightReply:
        recvFight(*body);
        break;
    case ZRN_FunctionWorldBoss::kRebornReply:
        recvReborn(*body);
        break;
    default:
        break;
    }
}

void ZRN_WorldBossLayerMain::recvDamageBroadcast(ZRN_MsgBuffer& body)
{
    uint16_t n = 0;
    // If the count cannot be read, n stays 0 and no entry is looked for.
    body.readU16(n);
    for (uint16_t i = 0; i < n; ++i)
    {
        auto entry = engine::RefPtr<ZRN_PlayerBattleInfo>(ZRN_PlayerBattleInfo::create());
        // Entries follow one another without a length, so after a failed read the start of the
        // next one is unknown and the loop has to stop.
        if (!entry->readBroadcastDamage(body))
            break;
        ZRN_WorldBossNodeDamage* damage = ZRN_WorldBossNodeDamage::create();
        if (!damage || !m_pNodeDamageArea)
            continue;
        damage->setRoleName(entry->getName());
        // Shown as a loss: 2500 damage becomes -2500. The cast to a signed type comes before the
        // minus, because negating an unsigned value would wrap.
        damage->setDamage(-static_cast<int64_t>(entry->getDamageValue()));
        const engine::Size area = m_pNodeDamageArea->getContentSize();
        damage->setPosition(engine::Vec2(randomWithin(area.width), randomWithin(area.height)));
        m_pNodeDamageArea->addChild(damage);
    }
    // Played once per message, not once per entry.
    if (engine::AnimationManager* timelines = getAnimationManager())
        timelines->runAnimationsForSequenceNamed("hurt");
}

void ZRN_WorldBossLayerMain::recvEnd(ZRN_MsgBuffer& body)
{
    uint8_t killed = 0;
    uint64_t damage = 0;
    uint32_t coins = 0;
    // The reads follow the order of the fields in the body; the last field is skipped because the
    // dialog does not show it. A value that cannot be read keeps its zero.
    body.readU8(killed);
    body.readU64(damage);
    body.readU32(coins);
    body.skipU32();
    // Switched off before the dialog is built, so updateTime sends no further automatic fights
    // even if the dialog cannot be created.
    m_pBoss->setIsAutoPlay(false);
    showNode(m_pNodeAutoFight.get(), false);
    // The first piece is made a std::string because two character pointers cannot be joined with
    // +. Any value of killed other than 1 counts as not beaten.
    const std::string text = std::string(killed == 1 ? "魔王已被击败。" : "魔王未被击败。") +
                             "\n累计输出伤害：" + std::to_string(damage) + "\n累计获得金币：" +
                             std::to_string(static_cast<int32_t>(coins));
    ZRN_LayerDialogMessage* dialog = ZRN_LayerDialogMessage::create();
    if (!dialog)
        return;
    dialog->setTitle("挑战结束");
    engine::Label* label = engine::Label::createWithSystemFont(text, MESSAGEFONT, 24);
    dialog->setShowDetail("确定", label, nullptr);
    pushDetailWindow(dialog);
}

void ZRN_WorldBossLayerMain::recvFight(ZRN_MsgBuffer& body)
{
    uint8_t code = 0;
    body.readU8(code);
    // Only code 1 goes on to the battle. The other known codes show their text and end here, and
    // an unknown code ends silently.
    switch (code)
    {
    case 2:
        showMessage("等待复活中...");
        return;
    case 3:
        showMessage("姬无双已经战败...");
        return;
    case 4:
        showMessage("已结束");
        return;
    case 1:
        break;
    default:
        return;
    }
    uint16_t battleFlag = 0;
    if (!body.readU16(battleFlag) || battleFlag != 1)
        return;
    auto record = engine::RefPtr<ZRN_BattleData>::adopt(new ZRN_BattleData());
    // The remaining fields lie behind the record, so they cannot be found if reading it fails.
    if (!record->readMsgBuffer(body))
        return;
    uint32_t rebornTime = 0;
    // Replaces the provisional time that updateTime set for an automatic fight: with 1010 stored
    // and 1030 received, the next one starts at 1030 at the earliest.
    if (body.readU32(rebornTime))
        m_pBoss->setRebornTime(rebornTime);
    uint32_t coins = 0;
    uint32_t reputation = 0;
    uint64_t damage = 0;
    body.readU32(coins);
    body.readU32(reputation);
    body.readU64(damage);
    // The reply carries this fight's damage, so it is added to the total: 5000 and 1200 make 6200.
    // This happens before the battle is built and so counts even if no scene can be made.
    m_pBoss->setCurHarm(m_pBoss->getCurHarm() + damage);

    ZRN_BattleInfo* info = ZRN_BattleInfo::create();
    if (!info)
        return;
    info->setBattleData(record.get());
    info->setBattleType(BattleType_WorldBoss);
    info->setSpeedScale(1.0f);
    info->setCanSkipBattle(false);
    info->setShowSkipBattle(false);
    info->setTopText("魔王姬无双");
    info->setButtomText(ZRN_RoleData::getInstance()->getRoleName());
    info->setBattleScene(ZRN_AssetsManager::getInstance()->getWeiJiaoMoWangBattleBackground());
    ZRN_BattleScene* scene = ZRN_BattleScene::scene(info);
    if (!scene)
        return;
    // The rewards already read are passed to the scene as its result data before it starts, so the
    // result display needs no further message.
    auto filler = std::make_shared<ZRN_ResultWorldBossProxy>();
    filler->setCoin(coins);
    filler->setReputation(reputation);
    filler->setHarm(damage);
    scene->setResultWinProxy(filler);
    // Pushing keeps the current scene, with this window, underneath, to be returned to after the
    // battle.
    engine::Director::getInstance()->pushScene(engine::TransitionProgressInOut::create(kFightTransitionSeconds, scene));
    scene->start(ZRN_BattleLogic::kStartDelay);
}

void ZRN_WorldBossLayerMain::recvReborn(ZRN_MsgBuffer& body)
{
    uint8_t result = 0;
    body.readU8(result);
    // Two refusals have a text; any other result just redraws the details from the controller's
    // revive time.
    if (result == 2)
        showMessage("元宝不足");
    else if (result == 3)
        showMessage("姬无双已经被打败");
    resetDetail();
}

bool ZRN_WorldBossLayerMain::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    // Nodes meant for another target are refused. The names passed to the macro must match those
    // in the layout, so renaming a field here means renaming it there too; a name that matches
    // none ends in false.
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBloodBar);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelBlood);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLevel);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeNowReport);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuDamageRank);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuViewReward);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeBuff);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeClosed);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTime);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeOpened);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeAutoFight);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelAutoBattleDescription);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeWhenDie);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelRebornTime);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuRebornChanllenge);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuChanllenge);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeWhenAlive);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeDamageArea);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeLeftTime);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLeftTime);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLeftTimeShow);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTimeShow);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelRebornTimeShow);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelChakanjiangli);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelShanghaipaiming);
    return false;
}

engine::MenuHandler ZRN_WorldBossLayerMain::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const char* selectorName)
{
    // The menu handlers are matched by name in the same way, and a null result means that this
    // window has no handler for the selector.
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_WorldBossLayerMain, onDamageRankClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_WorldBossLayerMain, onViewRewardClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_WorldBossLayerMain, onRuleClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_WorldBossLayerMain, onCloseClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_WorldBossLayerMain, onAutoBattleClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_WorldBossLayerMain, onRebornChanllengeClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_WorldBossLayerMain, onChanllengeClicked);
    return nullptr;
}
