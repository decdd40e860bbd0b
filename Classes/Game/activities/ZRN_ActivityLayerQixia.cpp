/*
 * Serves two recruiting events with one pane, the activity id choosing the record, the visible
 * nodes and the rule page. A draw goes from a tap through IsOpenActivity and, if it costs gold,
 * confirmDraw to sendDraw; the reply comes back through onMsgDeliver and showRewardByRecv to a
 * result window. That window can ask for another draw, and m_pPendingResult remembers it until the
 * player confirms or cancels. Dialogs and result windows hold only a weak pointer to m_pAlive,
 * which expires with the pane. Ranking and reward windows are handed to the activity centre that
 * contains the pane.
 */
#include "activities/ZRN_ActivityLayerQixia.h"

#include "activities/ZRN_ActivityLayerMainNew.h"
#include "activities/ZRN_ActivityQiXia.h"
#include "activities/ZRN_FunctionActivity.h"
#include "activities/ZRN_FunctionQixia.h"
#include "activities/ZRN_QixiaInfo.h"
#include "activities/ZRN_QixiaLayerRewardView.h"
#include "activities/ZRN_SystemIntegrate.h"
#include "framework/functions/ZRN_LayerFunctionRule.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_RewardInfo.h"
#include "framework/tables/ZRN_Singleton.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_SystemAudio.h"
#include "shops/ZRN_ToyLayerRewardOne.h"
#include "shops/ZRN_ToyLayerRewardTen.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

namespace
{
// Scheduling and unscheduling must use the same key, or updateTime could not stop its own timer.
constexpr const char* kTimeKey = "ZRN_ActivityLayerQixia::updateTime";
constexpr const char* kClosed = "活动已结束";

// The two helpers skip nodes that were not bound, so the callers need no checks of their own.
void show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

void setText(engine::Label* label, const std::string& text)
{
    if (label)
        label->setString(text);
}
} // namespace

// m_pAlive holds the pane's address and is shared with nobody for long: callbacks keep weak copies
// and lock them just for the call. Only the message for the exchange is registered here; the
// event's own follow in onFinishedInitialize.
ZRN_ActivityLayerQixia::ZRN_ActivityLayerQixia(uint16_t activityId)
    : m_nActivityID(activityId), m_pAlive(std::make_shared<ZRN_ActivityLayerQixia*>(this))
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerNone;
    msgRegister(ZRN_FunctionActivity::kInfoGetReply);
}

ZRN_ActivityLayerQixia::~ZRN_ActivityLayerQixia() = default;

ZRN_ActivityLayerQixia* ZRN_ActivityLayerQixia::create(uint16_t activityId)
{
    return initialised(new ZRN_ActivityLayerQixia(activityId));
}

bool ZRN_ActivityLayerQixia::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelLeftTime);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelIntegration);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelRank);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelReward);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelCostGlod1);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelCostGlod2);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeRewardView);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeNowReport);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeCurRank);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeRewardExchange);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelExchangeReward);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelCurRank);
    ZRN_ASSIGN_MEMBER(name, node, m_pSpriFullCard);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeCostCoin);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeFree);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelFreeCount);
    ZRN_ASSIGN_MEMBER(name, node, m_plabel1);
    ZRN_ASSIGN_MEMBER(name, node, m_plabel2);
    ZRN_ASSIGN_MEMBER(name, node, m_plabel3);
    return false;
}

engine::MenuHandler ZRN_ActivityLayerQixia::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_ActivityLayerQixia, onRuleClicked);
    ZRN_RESOLVE_MENU(name, ZRN_ActivityLayerQixia, onIntegrateRankClicked);
    ZRN_RESOLVE_MENU(name, ZRN_ActivityLayerQixia, onExchangeRewardClicked);
    ZRN_RESOLVE_MENU(name, ZRN_ActivityLayerQixia, onViewRewardClicked);
    return nullptr;
}

engine::ControlHandler ZRN_ActivityLayerQixia::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_ActivityLayerQixia, onToyOneClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_ActivityLayerQixia, onToyTenClicked);
    return nullptr;
}

void ZRN_ActivityLayerQixia::onFinishedInitialize()
{
    // Must come first: info() reads this pointer, and both onResetWnd and updateTime below depend
    // on info().
    m_pQixia = ZRN_FunctionQixia::registered();
    engine::Label* const outlined[] = {m_plabel1.get(),        m_plabel2.get(),     m_plabel3.get(),
                                       m_pLabelLeftTime.get(), m_pLabelIntegration.get(), m_pLabelCurRank.get(),
                                       m_pLabelReward.get(),   m_pLabelRank.get(),  m_pLabelExchangeReward.get()};
    for (engine::Label* label : outlined)
        NSGameHelper::setLabelOutLineColor(label, static_cast<NSGameHelper::LabelOutLineColor>(0), 2);
    // The reward view, report and rank nodes belong to the limited draw, the exchange node to the
    // points draw. An id that is neither shows none of them.
    const bool limited = m_nActivityID == ZRN_ActivityQiXia::kLimitedDrawId;
    show(m_pNodeRewardView.get(), limited);
    show(m_pNodeNowReport.get(), limited);
    show(m_pNodeCurRank.get(), limited);
    show(m_pNodeRewardExchange.get(), m_nActivityID == ZRN_ActivityQiXia::kPointsDrawId);
    msgRegister(ZRN_FunctionQixia::kInfoReply);
    msgRegister(ZRN_FunctionQixia::kDrawReply);
    msgRegister(ZRN_FunctionQixia::kRankReply);
    msgRegister(kPointsPush);
    onResetWnd();
    // Scheduled before the direct call, because updateTime removes the timer when there is no
    // record; the other way round the timer would be added after that.
    schedule([this](float dt) { updateTime(dt); }, kTimeInterval, kTimeKey);
    updateTime(0);
}

// The limited draw's id selects the QXLX record and any other id the QXJF one. The result may be
// null, with or without a controller.
ZRN_QixiaInfo* ZRN_ActivityLayerQixia::info() const
{
    if (!m_pQixia)
        return nullptr;
    return m_nActivityID == ZRN_ActivityQiXia::kLimitedDrawId ? m_pQixia->getInfoQXLX() : m_pQixia->getInfoQXJF();
}

void ZRN_ActivityLayerQixia::updateTime(float)
{
    const ZRN_QixiaInfo* sub = info();
    if (!sub)
    {
        unschedule(kTimeKey);
        return;
    }
    // The clock as the client has it; a count-down never brings a closed client back.
    const ZRN_ClientSocket* socket = ZRN_ClientSocket::peekInstance();
    const int64_t now = socket ? socket->getServerTime() : 0;
    // The start counts as running and the end as closed. With start 1000 and end 5000, a clock of
    // 4400 leaves 600 seconds, 999 is too early and 5000 is over. The subtraction is done in 64
    // bits and only the remainder is narrowed.
    if (now < sub->getStartTime())
        setText(m_pLabelLeftTime.get(), "活动还未开始");
    else if (now < sub->getEndTime())
        setText(m_pLabelLeftTime.get(),
                NSGameHelper::formatTimeStringDHMS(static_cast<int>(int64_t{sub->getEndTime()} - now)));
    else
        setText(m_pLabelLeftTime.get(), kClosed);
}

void ZRN_ActivityLayerQixia::onResetWnd()
{
    const ZRN_QixiaInfo* sub = info();
    if (!sub)
        return;
    // Free draws change only the single draw's price area: the count replaces the cost. The price
    // for ten is always written, as onToyTenClicked never uses free draws.
    const bool free = sub->getFreeTime() > 0;
    show(m_pNodeFree.get(), free);
    show(m_pNodeCostCoin.get(), !free);
    if (free)
        setText(m_pLabelFreeCount.get(), formatString("免费%d次", static_cast<int>(sub->getFreeTime())));
    else
        setText(m_pLabelCostGlod1.get(), formatString("%d", sub->getOneCost()));
    setText(m_pLabelCostGlod2.get(), formatString("%d", sub->getTenCost()));
    // Points live in a separate system under the record's own type; until that system exists they
    // are shown as 0.
    const uint32_t points = ZRN_Singleton<ZRN_SystemIntegrate>::hasInstance()
                                ? ZRN_Singleton<ZRN_SystemIntegrate>::getInstance()->getIntegrateByType(sub->getIntegrateType())
                                : 0;
    setText(m_pLabelIntegration.get(), formatString("%u", points));
    // Rank 0 stands for not being on the list and gets words instead of a number.
    if (m_nActivityID == ZRN_ActivityQiXia::kLimitedDrawId)
        setText(m_pLabelCurRank.get(), sub->getRank() != 0 ? formatString("%d", sub->getRank()) : "未上榜");
    const ZRN_PartnerTemplate* partner =
        ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(sub->getFullCardID());
    // If the partner is unknown, the picture already in place stays.
    if (partner && m_pSpriFullCard)
        NSGameHelper::setSpriteFrameWithPvrFile(m_pSpriFullCard.get(), partner->getPartnerCard(1).c_str());
}

// True guarantees a controller, so the click handlers go on to use m_pQixia without a test. A
// closed event is announced to the player, a missing controller is not.
bool ZRN_ActivityLayerQixia::IsOpenActivity() const
{
    if (!m_pQixia)
        return false;
    const bool open = m_nActivityID == ZRN_ActivityQiXia::kLimitedDrawId ? m_pQixia->getStatusQXLX()
                                                                         : m_pQixia->getStatusQXJF();
    if (!open)
        showMessage(kClosed);
    return open;
}

void ZRN_ActivityLayerQixia::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // Any delivered message takes the overlay down, a points push included, not just the reply
    // being waited for.
    removeLoading();
    switch (number)
    {
    case ZRN_FunctionQixia::kInfoReply:
    case kPointsPush:
        dirtyWindow();
        break;
    case ZRN_FunctionQixia::kDrawReply:
        if (body)
            showRewardByRecv(*body);
        break;
    case ZRN_FunctionQixia::kRankReply:
        // The window is opened only now, on the reply to onIntegrateRankClicked, and is built by
        // the controller; the body is not read here.
        if (m_pQixia)
            pushOntoCentre(m_pQixia->createRank());
        break;
    case ZRN_FunctionActivity::kInfoGetReply:
        // Answers the request begun in onExchangeRewardClicked; the exchange helper handles the
        // body.
        m_exchange.recvInfo(body);
        break;
    default:
        break;
    }
}

// Climbs from the pane's parent to the nearest activity centre and pushes there. A null window is
// ignored, and with no centre above the pane nothing is pushed.
void ZRN_ActivityLayerQixia::pushOntoCentre(ZRN_Window* window)
{
    if (!window)
        return;
    for (engine::Node* node = getParent(); node; node = node->getParent())
        if (auto* centre = dynamic_cast<ZRN_ActivityLayerMainNew*>(node))
        {
            centre->pushWindow(window);
            return;
        }
}

// Kind 0 is a single draw and 1 a draw of ten. A record implies a controller, as info() gives null
// without one, so m_pQixia needs no second test.
void ZRN_ActivityLayerQixia::sendDraw(uint8_t kind)
{
    const ZRN_QixiaInfo* sub = info();
    if (!sub)
        return;
    showLoading(kWaitSeconds, nullptr);
    m_pQixia->sendFestivalClick(sub->getActivityID(), kind);
}

void ZRN_ActivityLayerQixia::closePending()
{
    // The field is emptied before popWindow, so a close callback that clears it again finds
    // nothing to disturb, while the local reference keeps the window alive until the pop has
    // returned. A window without a parent is already off screen and is not popped.
    const engine::RefPtr<ZRN_ResWindow> pending = m_pPendingResult;
    m_pPendingResult = nullptr;
    if (pending && pending->getParent())
        pending->popWindow();
}

void ZRN_ActivityLayerQixia::confirmDraw(uint8_t kind, uint16_t cost, const char* text)
{
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    // Both kinds of gold count, added in 64 bits so the sum cannot wrap. Having exactly the cost
    // is enough: 80 + 200 covers a price of 280, but not 281.
    if (!role || uint64_t{role->getGold()} + role->getGoldBonus() < cost)
    {
        showMessage("元宝不足");
        return;
    }
    if (m_nActivityID == 0)
        return;
    const std::weak_ptr<ZRN_ActivityLayerQixia*> alive = m_pAlive;
    showMessage(
        "提示", text, "取消", "确定",
        [alive](ZRN_LayerDialogMessage*) {
            // Cancelling only forgets the earlier result window, which stays open. Confirming
            // closes it first and then sends the draw, so the new result does not come up over the
            // old one.
            if (const auto pane = alive.lock())
                (*pane)->m_pPendingResult = nullptr;
        },
        [alive, kind](ZRN_LayerDialogMessage*) {
            if (const auto pane = alive.lock())
            {
                (*pane)->closePending();
                (*pane)->sendDraw(kind);
            }
        });
}

void ZRN_ActivityLayerQixia::onToyOneClicked(engine::Ref*, engine::ControlEvent)
{
    if (!IsOpenActivity())
        return;
    const ZRN_QixiaInfo* sub = info();
    // A free draw costs nothing and is sent without asking; otherwise the player confirms the
    // price first.
    if (sub->getFreeTime() > 0)
    {
        sendDraw(0);
        return;
    }
    confirmDraw(0, sub->getOneCost(), formatString("确定花费%d元宝招募一次?", sub->getOneCost()));
}

void ZRN_ActivityLayerQixia::onToyTenClicked(engine::Ref*, engine::ControlEvent)
{
    if (!IsOpenActivity())
        return;
    const ZRN_QixiaInfo* sub = info();
    confirmDraw(1, sub->getTenCost(), formatString("确定花费%d元宝招募十次?", sub->getTenCost()));
}

// A repeat from a result window takes the same route as a tap on the pane, checks included. The
// window is noted first because the confirm dialog may have to close it; the handler ignores its
// arguments, so empty ones will do.
void ZRN_ActivityLayerQixia::onOneMoreClicked(ZRN_ResWindow* result)
{
    m_pPendingResult = result;
    onToyOneClicked(nullptr, engine::ControlEvent{});
}

void ZRN_ActivityLayerQixia::onTenMoreClicked(ZRN_ResWindow* result)
{
    m_pPendingResult = result;
    onToyTenClicked(nullptr, engine::ControlEvent{});
}

const char* ZRN_ActivityLayerQixia::resultText(uint8_t code)
{
    static const char* const kTexts[] = {"", "系统错误", "活动已关闭", "元宝不足", "无累计次数奖励可领取", "无此累计次数宝箱"};
    // The bound comes from the table's size, so adding a text needs no other change. Code 3 gives
    // "元宝不足", 6 and above an empty string that the caller does not show.
    return code < sizeof(kTexts) / sizeof(kTexts[0]) ? kTexts[code] : "";
}

// 13904 u32 activity id, u8 kind, u8 result; 0: u32 free draws, u16 rank (the controller's),
// u16 n, n rewards in the second reward-view form.
void ZRN_ActivityLayerQixia::showRewardByRecv(ZRN_MsgBuffer& body)
{
    uint8_t result = 0;
    // The id and the kind are stepped over to reach the result; fields must be taken in the order
    // of the message.
    body.skipU32().skipU8();
    if (!body.readU8(result))
        return;
    if (result != 0)
    {
        const char* text = resultText(result);
        if (*text)
            showMessage(text);
        return;
    }
    // Free draws and rank are skipped because the pane shows them from the record, which the
    // redraw at the end reads.
    body.skipU32().skipU16();
    engine::RefVector<ZRN_RewardData> rewards;
    ZRN_RewardInfo::readRewardView2List(body, rewards);
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->playSound(kDrawSound, false);
    showResults(rewards);
    dirtyWindow();
}

// The number of rewards, not the kind that was asked for, picks the window: two or more open the
// one for ten, exactly one the single one, none opens nothing.
void ZRN_ActivityLayerQixia::showResults(const engine::RefVector<ZRN_RewardData>& rewards)
{
    const ZRN_QixiaInfo* sub = info();
    if (rewards.empty() || !sub)
        return;
    const std::weak_ptr<ZRN_ActivityLayerQixia*> alive = m_pAlive;
    // Closing a result window clears the pending reference, so it is not kept alive by the pane.
    const auto forget = [alive](ZRN_ResWindow*) {
        if (const auto pane = alive.lock())
            (*pane)->m_pPendingResult = nullptr;
    };
    ZRN_ResWindow* window = nullptr;
    if (rewards.size() >= 2)
    {
        ZRN_ToyLayerRewardTen* ten = ZRN_ToyLayerRewardTen::create();
        if (!ten)
            return;
        ten->setDesc(formatString("%d元宝\n再抽十次", sub->getTenCost()));
        // The window may outlive the pane, so the button's callback locks the weak pointer and
        // does nothing once the pane is gone.
        ten->onceMoreClicked([alive](ZRN_ResWindow* result) {
            if (const auto pane = alive.lock())
                (*pane)->onTenMoreClicked(result);
        });
        ten->onCloseClick(forget);
        ten->setRewards(rewards);
        window = ten;
    }
    else
    {
        ZRN_ToyLayerRewardOne* one = ZRN_ToyLayerRewardOne::create();
        if (!one)
            return;
        one->setGetType(1);
        one->setDesc(formatString("%d元宝\n再抽一次", sub->getOneCost()));
        one->setOnceMoreCallback([alive](ZRN_ResWindow* result) {
            if (const auto pane = alive.lock())
                (*pane)->onOneMoreClicked(result);
        });
        one->setCloseCallback(forget);
        one->setRewardData(rewards.at(0));
        window = one;
    }
    pushDetailWindow(window);
}

void ZRN_ActivityLayerQixia::onRuleClicked(engine::Ref*)
{
    if (!IsOpenActivity())
        return;
    // Each event has its own rule page; as in info(), an id other than the limited draw's counts
    // as the points draw.
    const int rule = m_nActivityID == ZRN_ActivityQiXia::kLimitedDrawId ? kLimitedRule : kPointsRule;
    if (ZRN_LayerFunctionRule* window = ZRN_LayerFunctionRule::create(rule))
        pushDetailWindow(window);
}

void ZRN_ActivityLayerQixia::onViewRewardClicked(engine::Ref*)
{
    if (!IsOpenActivity())
        return;
    pushOntoCentre(m_pQixia->createRewardView());
}

void ZRN_ActivityLayerQixia::onIntegrateRankClicked(engine::Ref*)
{
    if (!IsOpenActivity())
        return;
    showLoading(kWaitSeconds, nullptr);
    // The ranking is always asked for with the limited draw's id, whichever event the pane shows.
    // The list appears when onMsgDeliver receives the reply.
    m_pQixia->sendFestivalRank(m_pQixia->getInfoQXLX()->getActivityID());
}

void ZRN_ActivityLayerQixia::onExchangeRewardClicked(engine::Ref*)
{
    if (!IsOpenActivity())
        return;
    // The exchange is an activity of its own, reached through the id stored in the points record
    // and not through this pane's id. Without that record the tap does nothing.
    if (const ZRN_QixiaInfo* points = m_pQixia->getInfoQXJF())
        m_exchange.open(points->getRelativeActID());
}
