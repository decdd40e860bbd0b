/*
 * Turns a chosen day and page into what the window shows, with m_nSelectDay and m_nCurPage as the
 * shared state. Day taps, page taps and the messages that change data lead to onSwitchPage, which
 * updates the tabs, the red dots and either the list or the discount pane; onSwitchDay sets the
 * titles and the data source's day first and then goes through it. The controller must be set
 * before initialisation, since it supplies days, flags, end time and requests. Claim and purchase
 * results come back through onMsgDeliver, which tells the player the outcome.
 */
#include "activities/ZRN_MerryOpenServiceLayer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "activities/ZRN_ActivityDraw.h"
#include "activities/ZRN_FunctionMerryOpenService.h"
#include "activities/ZRN_MerryFuliDataSource.h"
#include "activities/ZRN_MerryHelpLayer.h"
#include "activities/ZRN_MerryOpenServiceData.h"
#include "activities/ZRN_MerryOpenServiceDiscount.h"
#include "activities/ZRN_RevelryActivityData.h"
#include "activities/ZRN_RevelryDiscount.h"
#include "activities/ZRN_RevelryTaskInfo.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_RewardInfo.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "player/ZRN_RoleLayerDetail4.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/TableView.h"

namespace
{
constexpr const char* kTimeKey = "key";
constexpr int kLoadingSeconds = 15;

// Indexed by result code less one, so the order is fixed by the codes: code 1 is the success text
// and code 4 the sold-out one.
const char* const kPurchaseTexts[] = {"购买成功", "活动已结束", "当天活动未开启", "该商品已被抢购完了哦",
                                      "元宝不足", "已购买", "系统错误"};
// Shared by the task claim (20412) and the draw claim (20415), again indexed by code less one.
const char* const kClaimTexts[] = {"领取成功", "活动已结束", "当天活动未开启", "任务未完成",
                                   "已领取", "没有此任务", "系统错误"};

// The index 1-n of a member name made of the prefix and a number, else 0.
int indexedMember(const char* name, const char* prefix, int n)
{
    const std::size_t length = std::strlen(prefix);
    // The tests run left to right: a matching prefix proves that name has at least length
    // characters, and the character after the digit is read only once a digit was found. With the
    // prefix "m_pBtnDay", "m_pBtnDay3" passes, while "m_pBtnDay12" and the bare prefix give 0.
    if (std::strncmp(name, prefix, length) != 0 || name[length] < '1' || name[length] > '9' || name[length + 1] != 0)
        return 0;
    const int index = name[length] - '0';
    // A digit above the array's size counts as no match: "m_pBtnDay8" gives 0 when n is 7.
    return index <= n ? index : 0;
}

// Stores the node in the slot its name's number selects, so "m_pLabelPage2" goes to index 1. Once
// the name matches it returns true even if the node has another type; the slot is then null and
// the assertion logs the name.
template <class T, std::size_t N>
bool assignIndexed(std::array<engine::RefPtr<T>, N>& members, const char* name, const char* prefix, engine::Node* node)
{
    const int index = indexedMember(name, prefix, static_cast<int>(N));
    if (index == 0)
        return false;
    members[static_cast<std::size_t>(index - 1)] = dynamic_cast<T*>(node);
    ENGINE_ASSERT_LOG(members[static_cast<std::size_t>(index - 1)], name);
    return true;
}

// Accepts null, so a node absent from the layout or a getter called out of range needs no test at
// the call.
void show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}
} // namespace

ZRN_MerryOpenServiceLayer::ZRN_MerryOpenServiceLayer()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerAllButBottom;
    using F = ZRN_FunctionMerryOpenService;
    // Each number registered here has its case in onMsgDeliver; a change to one list needs the
    // same change in the other.
    for (int number : {F::kRevelryInfoReply, F::kShopInfoReply, F::kShopBuyReply, F::kTaskSubmitReply,
                       F::kTaskChangePush, F::kRevelryDrawReply, F::kTotalGoldPush, F::kHelpDesReply})
        msgRegister(number);
}

// The table works with a raw pointer to the data source and is reference counted, so it may
// outlive the window. m_pDataSource is also declared after m_pTableView and therefore destroyed
// first, which would leave the table with a dangling pointer if it were not detached here.
ZRN_MerryOpenServiceLayer::~ZRN_MerryOpenServiceLayer()
{
    if (m_pTableView)
        m_pTableView->setDataSource(nullptr);
}

ZRN_MerryOpenServiceLayer* ZRN_MerryOpenServiceLayer::create(ZRN_FunctionMerryOpenService* function)
{
    auto* window = new ZRN_MerryOpenServiceLayer();
    if (!window->setFunctionInterface(function))
    {
        // The window has not been passed to initialised yet and nothing else holds it, so it is
        // deleted directly.
        delete window;
        return nullptr;
    }
    return initialised(window);
}

// Refuses null and controllers of another class, which makes create return null. m_pFunction is a
// plain pointer that the window does not own.
bool ZRN_MerryOpenServiceLayer::setFunctionInterface(ZRN_Function* function)
{
    auto* carnival = dynamic_cast<ZRN_FunctionMerryOpenService*>(function);
    if (!carnival)
        return false;
    m_pFunction = carnival;
    return ZRN_FunctionWindow::setFunctionInterface(function);
}

bool ZRN_MerryOpenServiceLayer::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    // The chain stops at the first array that takes the name. The prefixes cannot be confused,
    // because a digit must follow directly: "m_pSprMenuFlag1" does not match "m_pSprFlag".
    if (assignIndexed(m_pBtnDay, memberName, "m_pBtnDay", node) ||
        assignIndexed(m_pSprFlag, memberName, "m_pSprFlag", node) ||
        assignIndexed(m_pLabelPage, memberName, "m_pLabelPage", node) ||
        assignIndexed(m_pMenupPage, memberName, "m_pMenupPage", node) ||
        assignIndexed(m_pSprMenuFlag, memberName, "m_pSprMenuFlag", node))
        return true;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuHelp);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLeftTime);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeDisCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprRole);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelHDJSSJ);
    return false;
}

engine::MenuHandler ZRN_MerryOpenServiceLayer::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_MerryOpenServiceLayer, onHelpClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_MerryOpenServiceLayer, onPageClicked);
    return nullptr;
}

engine::ControlHandler ZRN_MerryOpenServiceLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_MerryOpenServiceLayer, onDayClicked);
    return nullptr;
}

// Days count from 1 and the array from 0. A day out of range gives null, and callers test for
// that.
engine::ControlButton* ZRN_MerryOpenServiceLayer::getDayButton(int day) const
{
    return day >= 1 && day <= kDays ? m_pBtnDay[static_cast<std::size_t>(day - 1)].get() : nullptr;
}

engine::Sprite* ZRN_MerryOpenServiceLayer::getDayFlag(int day) const
{
    return day >= 1 && day <= kDays ? m_pSprFlag[static_cast<std::size_t>(day - 1)].get() : nullptr;
}

// Page 0, the value of m_nCurPage before the first switch, gives null, so that switch finds no
// earlier tab to enable again.
engine::MenuItem* ZRN_MerryOpenServiceLayer::getPageItem(int page) const
{
    return page >= 1 && page <= kPages ? m_pMenupPage[static_cast<std::size_t>(page - 1)].get() : nullptr;
}

engine::Sprite* ZRN_MerryOpenServiceLayer::getPageFlag(int page) const
{
    return page >= 1 && page <= kPages ? m_pSprMenuFlag[static_cast<std::size_t>(page - 1)].get() : nullptr;
}

void ZRN_MerryOpenServiceLayer::onFinishedInitialize()
{
    if (ZRN_RoleLayerDetail4* bar = ZRN_RoleLayerDetail4::create())
        pushWindow(bar);
    if (m_pMenuHelp)
        m_pMenuHelp->setTouchesSwallows(true);
    NSGameHelper::setLabelOutLineColor(m_pLabelHDJSSJ.get(), 0, 2);
    NSGameHelper::setLabelOutLineColor(m_pLabelLeftTime.get(), 0, 2);
    for (const engine::RefPtr<engine::MenuItem>& item : m_pMenupPage)
        if (item)
            item->setActivationStyle(0);
    NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1.0f);

    m_pDataSource = std::make_unique<ZRN_MerryFuliDataSource>();
    if (m_pNodeContainer)
    {
        // The view size is read from the container once, here, so anything that changes the
        // container's size has to run before this line.
        m_pTableView = engine::TableView::create(m_pDataSource.get(), m_pNodeContainer->getContentSize());
        if (m_pTableView)
        {
            m_pTableView->setDirection(engine::ScrollView::Direction::Vertical);
            m_pNodeContainer->addChild(m_pTableView.get());
        }
    }
    m_pDiscount = ZRN_MerryOpenServiceDiscount::create();
    if (m_pDiscount && m_pNodeDisCount)
        m_pNodeDisCount->addChild(m_pDiscount.get());

    if (m_pFunction)
    {
        // The entrance shows only on days 1-7; a day outside them selects the nearest.
        m_nSelectDay = static_cast<uint8_t>(std::clamp<int>(m_pFunction->getCurDay(), 1, kDays));
        // A disabled button marks the selected day and cannot be tapped again; onDayClicked moves
        // that state to the next choice.
        if (engine::ControlButton* button = getDayButton(m_nSelectDay))
            button->setEnabled(false);
        ZRN_PartnerTemplate* partner = ZRN_PartnerTemplateData::hasInstance()
                                           ? ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(m_pFunction->getIconID())
                                           : nullptr;
        // The sprite's visibility follows the result of setting its frame, so a card that cannot
        // be set is hidden. Without a partner template the sprite stays as the layout made it.
        if (partner && m_pSprRole)
            m_pSprRole->setVisible(
                NSGameHelper::setSpriteFrameWithPvrFile(m_pSprRole.get(), partner->getPartnerCard(1).c_str()));
    }
    onSwitchDay(m_nSelectDay);
    onSwitchPage(1);
    // Scheduled before the direct call below: updateTime removes this key itself when the event is
    // already over, and in the reverse order the timer would be started after that. The direct
    // call fills the label without waiting a second.
    schedule([this](float dt) { updateTime(dt); }, 1.0f, kTimeKey);
    updateTime(0);
}

void ZRN_MerryOpenServiceLayer::updateTime(float)
{
    if (!m_pFunction)
        return;
    const uint32_t now = ZRN_ClientSocket::isAlive() ? ZRN_ClientSocket::getInstance()->getServerTime() : 0;
    // Signed 64-bit values let a passed end time come out negative: end 100 and now 160 give -60,
    // where unsigned 32-bit arithmetic would wrap to a huge time left.
    const int64_t left = static_cast<int64_t>(m_pFunction->getEndTime()) - static_cast<int64_t>(now);
    if (left > 0)
    {
        if (m_pLabelLeftTime)
            m_pLabelLeftTime->setString(NSGameHelper::formatTimeStringDHMS(static_cast<int>(left)));
        return;
    }
    if (m_pLabelLeftTime)
        m_pLabelLeftTime->setString("活动已结束");
    unschedule(kTimeKey);
}

void ZRN_MerryOpenServiceLayer::onDayClicked(engine::Ref* sender, engine::ControlEvent)
{
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || !m_pFunction)
        return;
    const int day = button->getTag();
    if (day < 1 || day > kDays)
        return;
    // Days still to come are refused before any button changes, so the old selection stays intact.
    if (day > m_pFunction->getCurDay())
    {
        showMessage("活动未开启");
        return;
    }
    if (engine::ControlButton* clicked = getDayButton(day))
        clicked->setEnabled(false);
    // Tapping the selected day again must not enable its button. Otherwise the old button is
    // released: with day 2 selected, a tap on 4 disables 4 and enables 2. This needs the old
    // m_nSelectDay, so the field is assigned afterwards.
    if (day != m_nSelectDay)
        if (engine::ControlButton* previous = getDayButton(m_nSelectDay))
            previous->setEnabled(true);
    m_nSelectDay = static_cast<uint8_t>(day);
    onSwitchDay(m_nSelectDay);
}

void ZRN_MerryOpenServiceLayer::onSwitchDay(uint8_t day)
{
    ZRN_MerryOpenServiceData* record = m_pFunction ? m_pFunction->getMerryOpenServiceDataByDay(day) : nullptr;
    if (record)
    {
        // The order follows the page numbers 1-4, since the loop pairs titles[page] with the label
        // at the same index. If the day has no record, the labels keep their former titles.
        const std::string titles[kPages] = {record->getActivityData()->getName(), record->getMainTask()->getName(),
                                            record->getDailyTask()->getName(), record->getDisCountData()->getName()};
        for (int page = 0; page < kPages; ++page)
            if (m_pLabelPage[static_cast<std::size_t>(page)])
                m_pLabelPage[static_cast<std::size_t>(page)]->setString(titles[page]);
    }
    // The day has to reach the data source before onSwitchPage, which refreshes it.
    if (m_pDataSource)
        m_pDataSource->setCurDay(day);
    onSwitchPage(1);
}

void ZRN_MerryOpenServiceLayer::onPageClicked(engine::Ref* sender)
{
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item || !m_pFunction)
        return;
    const int page = item->getTag();
    // The discount page is not opened by the tap. It asks the server for the day's shop state
    // first, and the 20408 reply with result 1 makes the switch; until then the current page
    // stays.
    if (page == kDiscountPage)
    {
        showLoading(kLoadingSeconds, nullptr);
        m_pFunction->sendShopInfo(m_nSelectDay);
        return;
    }
    if (page >= 1 && page < kDiscountPage)
        onSwitchPage(static_cast<uint8_t>(page));
}

// Shows a page, or refreshes it when it is the current one. The comparison with m_nCurPage decides
// both whether tabs and containers change and whether the list keeps its scroll position.
void ZRN_MerryOpenServiceLayer::onSwitchPage(uint8_t page)
{
    if (page != m_nCurPage)
    {
        if (engine::MenuItem* current = getPageItem(m_nCurPage))
            current->setEnabled(true);
        if (engine::MenuItem* next = getPageItem(page))
            next->setEnabled(false);
        show(m_pNodeContainer.get(), page != kDiscountPage);
        show(m_pNodeDisCount.get(), page == kDiscountPage);
    }
    if (m_pFunction)
    {
        // Flag 0 asks for the day as a whole, 1-4 for a single page. Only days already begun are
        // touched: on day 3 the dots 1-3 are set and 4-7 are left alone.
        for (int day = 1; day <= m_pFunction->getCurDay() && day <= kDays; ++day)
            show(getDayFlag(day), m_pFunction->getFlag(day, 0));
        for (int tab = 1; tab <= kPages; ++tab)
            show(getPageFlag(tab), m_pFunction->getFlag(m_nSelectDay, tab));
    }
    if (m_pDataSource)
        m_pDataSource->setCurPage(page);
    if (page == kDiscountPage)
    {
        if (m_pDiscount)
            m_pDiscount->setSelectDay(m_nSelectDay);
    }
    else if (m_pDataSource && m_pTableView)
    {
        // The rows are rebuilt before the table reloads, because the reload reads them from the
        // data source.
        m_pDataSource->refresh();
        if (page == m_nCurPage)
            NSGameHelper::reloadTableViewNoChangePos(m_pTableView.get());
        else
        {
            m_pTableView->reloadData();
            const float view = m_pTableView->getViewSize().height;
            const float content = m_pTableView->getContainer()->getContentSize().height;
            if (content > view && m_pFunction)
            {
                const int rows = m_pFunction->getVisibleIdx(m_nSelectDay, page);
                // Offset 0 shows the bottom end of the content and view - content the top end.
                // Adding rows times the cell height moves down from the top by that many rows, and
                // the cap at 0 stops at the bottom. With view 400, content 1000, cells of 100 and
                // 3 rows, y is -300; with 8 rows the sum is 200 and y becomes 0.
                const float y = std::min(0.f, view - content + static_cast<float>(rows) * m_pDataSource->getCellSize().height);
                m_pTableView->setContentOffset(engine::Vec2(0, y), false);
            }
        }
    }
    // Assigned last, since the tests above compare the new page with the old one.
    m_nCurPage = page;
}

void ZRN_MerryOpenServiceLayer::onResetWnd()
{
    // Before onFinishedInitialize there is no data source, and the selected day and page are still
    // 0.
    if (!m_pDataSource)
        return;
    // onSwitchDay always ends on page 1 and overwrites m_nCurPage, so the player's page is saved
    // first and restored after it.
    const uint8_t page = m_nCurPage;
    onSwitchDay(m_nSelectDay);
    onSwitchPage(page);
}

void ZRN_MerryOpenServiceLayer::onHelpClicked(engine::Ref*)
{
    if (!m_pFunction)
        return;
    ZRN_RewardInfo* rewards = m_pFunction->getRewardInfo();
    // The first tap finds no rewards and requests them; the 20421 reply then opens the help. Once
    // the controller holds rewards, the window opens at once.
    if (!rewards || rewards->getRewardArray()->count() == 0)
    {
        showLoading(kLoadingSeconds, nullptr);
        m_pFunction->sendHelpDes();
        return;
    }
    if (ZRN_MerryHelpLayer* help = ZRN_MerryHelpLayer::create())
        ::pushDetailWindow(help);
}

// Codes outside 1-7, 0 included, give null, which callers take as no message.
const char* ZRN_MerryOpenServiceLayer::purchaseText(uint8_t code)
{
    return code >= 1 && code <= 7 ? kPurchaseTexts[code - 1] : nullptr;
}

const char* ZRN_MerryOpenServiceLayer::claimText(uint8_t code)
{
    return code >= 1 && code <= 7 ? kClaimTexts[code - 1] : nullptr;
}

void ZRN_MerryOpenServiceLayer::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // Comes before the test of the body, so a message without one still ends the wait started by a
    // tap.
    removeLoading();
    if (!body)
        return;
    using F = ZRN_FunctionMerryOpenService;
    switch (number)
    {
    case F::kRevelryInfoReply:
        onResetWnd();
        break;
    case F::kShopInfoReply:
    {
        uint8_t result = 0;
        // Any other result leaves the player on the current page.
        if (body->readU8(result) && result == F::kResultSuccess)
            onSwitchPage(kDiscountPage);
        break;
    }
    case F::kShopBuyReply:
    {
        uint8_t result = 0;
        if (!body->readU8(result))
            break;
        // Refreshes whatever the result is, so a refused purchase redraws the offer as well.
        refreshPage();
        if (const char* text = purchaseText(result))
            showMessage(text);
        break;
    }
    case F::kTaskSubmitReply:
        recvTaskReward(body);
        break;
    case F::kTaskChangePush:
    case F::kTotalGoldPush:
        refreshPage();
        break;
    case F::kRevelryDrawReply:
        recvRevelryDraw(body);
        break;
    case F::kHelpDesReply:
        if (ZRN_MerryHelpLayer* help = ZRN_MerryHelpLayer::create())
            ::pushDetailWindow(help);
        break;
    default:
        break;
    }
}

// 20412 u8 result; when 1: u8 day, u8 page, u32 task id, u8 status, u16 n, n typed rewards
void ZRN_MerryOpenServiceLayer::recvTaskReward(ZRN_MsgBuffer* body)
{
    uint8_t result = 0;
    if (!body->readU8(result))
        return;
    if (result == ZRN_FunctionMerryOpenService::kResultSuccess)
    {
        refreshPage();
        uint8_t day = 0;
        uint8_t page = 0;
        uint32_t id = 0;
        uint8_t status = 0;
        uint16_t count = 0;
        engine::RefVector<ZRN_RewardData> rewards;
        // Day, page, id and status are read only to advance to the count. A body that ends early
        // stops the chain and leaves the list empty; a reward that cannot be read is skipped.
        if (body->readU8(day) && body->readU8(page) && body->readU32(id) && body->readU8(status) &&
            body->readU16(count))
            for (uint16_t i = 0; i < count; ++i)
                if (ZRN_RewardData* reward = ZRN_RewardData::readRewardView(*body))
                    rewards.pushBack(reward);
        // Nothing decoded: no pop-up.
        if (ZRN_LayerIconRewardMore* popup = ZRN_LayerIconRewardMore::createWithRewards(rewards))
            ::pushDetailWindow(popup);
    }
    if (const char* text = claimText(result))
        showMessage(text);
}

// 20415 u8 result; the claimed draw is the controller's selected one.
void ZRN_MerryOpenServiceLayer::recvRevelryDraw(ZRN_MsgBuffer* body)
{
    uint8_t result = 0;
    if (!body->readU8(result))
        return;
    if (result == ZRN_FunctionMerryOpenService::kResultSuccess && m_pFunction)
    {
        // Looked up by its ids in the days held now: a 20402 may have replaced them. Every
        // reward of the draw is shown, those of amount 0 too.
        if (ZRN_ActivityDraw* draw = m_pFunction->getActivityData())
            if (ZRN_LayerIconRewardMore* popup = ZRN_LayerIconRewardMore::createWithRewards(draw->getRewards()))
                ::pushDetailWindow(popup);
        refreshPage();
    }
    // Runs for success and refusal alike, after the pop-up has used the draw, so that a later
    // reply does not find this selection again.
    if (m_pFunction)
        m_pFunction->clearActivityData();
    if (const char* text = claimText(result))
        showMessage(text);
}
