/*
 * Runs the explore window from tap to result. A click handler checks stamina, and the VIP level
 * for the one-key run, then raises the loading cover and sends a request. The reply arrives in
 * onMsgDeliver, which lifts the cover and hands the body to recvExplore or recvOnekey. A single
 * attempt becomes a node under m_pNodeLand, while the one-key rounds go into m_vUpdates, from
 * which the table methods near the end build the rows of the pushed result window. updateTime
 * redraws the stamina labels, both on a timer and straight after some actions.
 */
#include "adventure/ZRN_CheckCaseLayerMain.h"

#include "adventure/ZRN_CheckCaseNodeReward.h"
#include "adventure/ZRN_CheckCaseRewardData.h"
#include "adventure/ZRN_FunctionCheckCase.h"
#include "adventure/ZRN_OnekeyFishingData.h"
#include "adventure/ZRN_OnekeyNodeFishingReward.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/functions/ZRN_GameController.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_RewardLayerShow.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleLayerDetail3.h"
#include "player/ZRN_SystemAudio.h"
#include "shops/ZRN_RechargeSystem.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

ZRN_CheckCaseLayerMain::ZRN_CheckCaseLayerMain()
{
    m_szResPath = kLayout;
    // Both replies are registered here because onMsgDeliver is where each request ends and where
    // its loading cover comes down.
    msgRegister(ZRN_FunctionCheckCase::kExploreReply);
    msgRegister(ZRN_OnekeyFishingData::kReply);
}

ZRN_CheckCaseLayerMain::~ZRN_CheckCaseLayerMain() = default;

ZRN_CheckCaseLayerMain* ZRN_CheckCaseLayerMain::createFor(ZRN_Function* function)
{
    auto* window = new (std::nothrow) ZRN_CheckCaseLayerMain();
    // The controller is bound before initialised() runs, so a window with the wrong kind of
    // function is never set up. Nothing else holds the window yet, which is why a plain delete is
    // enough.
    if (window && !window->setFunctionInterface(function))
    {
        delete window;
        return nullptr;
    }
    return initialised(window);
}

// The result depends on the cast alone: a null function, or one of another type, leaves
// m_pCheckCase null and returns false, even though the base class has already been given the
// pointer.
bool ZRN_CheckCaseLayerMain::setFunctionInterface(ZRN_Function* function)
{
    ZRN_FunctionWindow::setFunctionInterface(function);
    m_pCheckCase = dynamic_cast<ZRN_FunctionCheckCase*>(function);
    return m_pCheckCase != nullptr;
}

void ZRN_CheckCaseLayerMain::onFinishedInitialize()
{
    if (engine::AnimationManager* timelines = getAnimationManager())
    {
        timelines->runAnimationsForSequenceNamed(kEnterTimeline);
        // The entrance timeline hands over to the idle one when it completes. The lambda captures
        // the animation manager, not the window.
        timelines->setAnimationCompletedCallback(
            [timelines] { timelines->runAnimationsForSequenceNamed(kIdleTimeline); });
    }
    if (ZRN_RoleLayerDetail3* strip = ZRN_RoleLayerDetail3::create())
        pushWindow(strip);
    if (m_pNodeEnableVip)
        if (engine::Label* digits = NSGameHelper::creatVipLevelLabelAtlas())
        {
            digits->setString(formatString("%d", static_cast<int>(ZRN_GameController::getInstance()->getAutoFlowerUpVip())));
            m_pNodeEnableVip->addChild(digits);
        }
    schedule(ENGINE_SCHEDULE_SELECTOR(ZRN_CheckCaseLayerMain::updateTime), 1.0f);
    // Fills the labels now instead of leaving them as the layout has them until the first
    // one-second tick.
    updateTime(0.f);
}

uint16_t ZRN_CheckCaseLayerMain::stamina() const
{
    return ZRN_RoleData::getInstance()->getDiscoveryTimes();
}

// Works out both labels afresh from the role data and the server clock, keeping no counter of its
// own, so an extra call at any moment does no harm and a missed tick costs nothing.
void ZRN_CheckCaseLayerMain::updateTime(float)
{
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    const uint16_t left = role->getDiscoveryTimes();
    const uint16_t most = role->getDiscoveryTimesMax();
    // The count-down runs on while a logout closes the client: it never brings it back.
    ZRN_ClientSocket* socket = ZRN_ClientSocket::peekInstance();
    const uint32_t now = socket ? socket->getServerTime() : 0;
    // Stays 0 when stamina is at its maximum, so a full bar reads "00:00" once the clock is known.
    int seconds = 0;
    if (left < most)
    {
        // Subtracted as signed 64-bit because a recovery time already past would wrap round in
        // unsigned arithmetic. With the next recovery at 1000 and the clock at 925 the rest is 75,
        // shown as "01:15"; at 1010 it is -10 and becomes 0. Minutes are not split into hours, so
        // 3700 seconds reads "61:40".
        const int64_t rest = static_cast<int64_t>(role->getNextDescoveryTime()) - static_cast<int64_t>(now);
        seconds = rest > 0 ? static_cast<int>(rest) : 0;
    }
    if (m_pTextRecover)
    {
        // Before the first heartbeat the clock reads 0: there is nothing to count down from.
        if (now == 0)
            m_pTextRecover->setString("");
        else
            m_pTextRecover->setString(formatString("%02d:%02d", seconds / 60, seconds % 60));
    }
    if (m_pTextDiscoveryTimes)
        m_pTextDiscoveryTimes->setString(formatString("%d/%d", static_cast<int>(left), static_cast<int>(most)));
}

void ZRN_CheckCaseLayerMain::onCloseClick(engine::Ref*)
{
    ZRN_FunctionManager::getInstance()->enterFunction(kHomeFunction, this, nullptr, nullptr, true);
}

void ZRN_CheckCaseLayerMain::onMenuAddClick(engine::Ref*)
{
    addStamina();
}

void ZRN_CheckCaseLayerMain::addStamina()
{
    ZRN_RechargeSystem::getInstance()->goRecharge(ZRN_RechargeSystem::kRechargeStamina, this);
}

// With no stamina the click leads to the supplement and no request is sent. Otherwise the loading
// cover goes up before the request and stays until onMsgDeliver removes it or its time runs out.
void ZRN_CheckCaseLayerMain::onCheckCaseClicked(engine::Ref*, engine::ControlEvent)
{
    if (stamina() == 0)
    {
        addStamina();
        return;
    }
    if (!m_pCheckCase)
        return;
    showLoading(kLoadingSeconds, nullptr);
    m_pCheckCase->SendExplorOne();
}

void ZRN_CheckCaseLayerMain::onAotuFishingClicked(engine::Ref*, engine::ControlEvent)
{
    const uint8_t needed = ZRN_GameController::getInstance()->getAutoFlowerUpVip();
    // The level is checked before stamina, so a player below it gets the message and not the
    // supplement, even with no stamina left. A level equal to the needed one passes.
    if (ZRN_RoleData::getInstance()->getVipLevel() < needed)
    {
        showMessage(formatString("VIP%d开启一键培养", static_cast<int>(needed)));
        updateTime(0.f);
        return;
    }
    if (stamina() == 0)
    {
        addStamina();
        return;
    }
    showLoading(kLoadingSeconds, nullptr);
    ZRN_OnekeyFishingData::send_onekey_fishing();
}

void ZRN_CheckCaseLayerMain::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // Done before the body is looked at, so a reply without one still frees the window from its
    // loading cover.
    removeLoading();
    if (!body)
        return;
    if (number == ZRN_FunctionCheckCase::kExploreReply)
    {
        recvExplore(*body);
        ZRN_Singleton<ZRN_SystemAudio>::getInstance()->playSound(kExploreSound, false);
    }
    else if (number == ZRN_OnekeyFishingData::kReply)
    {
        recvOnekey(*body);
    }
}

// Result 1 carries the gains and result 3 opens the stamina supplement; other values end here
// without a change on screen.
void ZRN_CheckCaseLayerMain::recvExplore(ZRN_MsgBuffer& body)
{
    uint8_t result = 0;
    body.readU8(result);
    if (result == 3)
    {
        addStamina();
        return;
    }
    if (result != 1)
        return;
    // adopt takes over the reference that new created, so the record is released on every return
    // path. The reward node holds its own reference for as long as it plays.
    auto gains = engine::RefPtr<ZRN_CheckCaseRewardData>::adopt(new ZRN_CheckCaseRewardData());
    if (!gains->readMsgBuffer(body))
        return;
    if (m_pNodeLand)
        if (ZRN_CheckCaseNodeReward* node = ZRN_CheckCaseNodeReward::create(gains.get()))
            m_pNodeLand->addChild(node);
    // Shows the stamina left without waiting for the next tick, whether or not the gains node
    // could be made.
    updateTime(0.f);
}

void ZRN_CheckCaseLayerMain::recvOnekey(ZRN_MsgBuffer& body)
{
    auto data = engine::RefPtr<ZRN_OnekeyFishingData>::adopt(new ZRN_OnekeyFishingData());
    data->readMsgBuffer(body);
    if (!data->isSuccess())
        return;
    // The list must be filled before the result window is pushed, because that window's table asks
    // this object for its rows. A failed run returns above and leaves the earlier list as it was.
    data->getUpdateList(m_vUpdates);
    ZRN_RewardLayerShow* show = ZRN_RewardLayerShow::create();
    if (!show)
        return;
    show->setDataSource(this);
    show->setTitle("一键培养");
    show->setControlButtonText("培养中");
    show->setShowDuration(0.1f);
    show->setOnekeyFishingResult(data->getResult());
    // The content stays hidden while the rounds play; the callback below reveals it and changes
    // the button text from "in progress" to "finished".
    show->visibleContent(false);
    show->setComplateCallBack([](ZRN_RewardLayerShow* done) {
        done->visibleContent(true);
        done->setControlButtonText("培养完成");
    });
    pushWindow(show);
    dirtyWindow();
}

engine::Size ZRN_CheckCaseLayerMain::cellSizeForTable(engine::TableView*)
{
    return ZRN_OnekeyNodeFishing::getNodeSize();
}

// Row heights differ, since a round with rewards uses the taller or shorter size of its own node
// class. The index is mirrored exactly as in tableCellAtIndex; the two must agree or a row would
// get the size of another round.
engine::Size ZRN_CheckCaseLayerMain::tableCellSizeForIndex(engine::TableView* table, ssize_t index)
{
    const ssize_t count = static_cast<ssize_t>(m_vUpdates.size());
    if (index < 0 || index >= count)
        return cellSizeForTable(table);
    const ZRN_FishingUpdate* update = m_vUpdates.at(static_cast<size_t>(count - 1 - index));
    return update->hasRewards() ? ZRN_OnekeyNodeFishingReward::getNodeSize() : ZRN_OnekeyNodeFishing::getNodeSize();
}

ssize_t ZRN_CheckCaseLayerMain::numberOfCellsInTableView(engine::TableView*)
{
    return static_cast<ssize_t>(m_vUpdates.size());
}

engine::TableViewCell* ZRN_CheckCaseLayerMain::tableCellAtIndex(engine::TableView* table, ssize_t index)
{
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableViewCell::create();
    // A dequeued cell still holds the row of the round it showed before, and that row may be of
    // the other class, so it is thrown away and built again.
    cell->removeAllChildren();
    const ssize_t count = static_cast<ssize_t>(m_vUpdates.size());
    if (index < 0 || index >= count)
        return cell;
    // Rounds are stored oldest first and shown newest first. With 5 rounds, index 0 reads element
    // 4 and is numbered 5, while index 4 reads element 0 and is numbered 1.
    ZRN_FishingUpdate* update = m_vUpdates.at(static_cast<size_t>(count - 1 - index));
    ZRN_OnekeyNodeFishing* row =
        update->hasRewards() ? ZRN_OnekeyNodeFishingReward::create() : ZRN_OnekeyNodeFishing::create();
    if (!row)
        return cell;
    row->setData(update, static_cast<int>(count - index));
    const engine::Size size = tableCellSizeForIndex(table, index);
    // Places the row at the middle of the cell, using the size for this index and not the default
    // one.
    row->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    cell->addChild(row, 0, kRowTag);
    return cell;
}

// The layout binds its nodes by these names, so a renamed field needs the same change in the
// layout. Another target, or a name that is not listed, gives false.
bool ZRN_CheckCaseLayerMain::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeEnableVip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeLand);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTextRecover);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTextDiscoveryTimes);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnAotuFishing);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSelect);
    return false;
}

engine::MenuHandler ZRN_CheckCaseLayerMain::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_CheckCaseLayerMain, onCloseClick);
    ZRN_RESOLVE_MENU(selectorName, ZRN_CheckCaseLayerMain, onMenuAddClick);
    return nullptr;
}

engine::ControlHandler ZRN_CheckCaseLayerMain::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_CheckCaseLayerMain, onAotuFishingClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_CheckCaseLayerMain, onCheckCaseClicked);
    return nullptr;
}
