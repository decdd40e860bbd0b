/*
 * Draws the fund window's two pages from the tier table and the controller's state, and turns taps
 * into the controller's requests. Switching a page marks the rows for rebuilding; onResetWnd()
 * then redraws the current page and clears the mark, so later redraws update the existing rows.
 * The fund page is drawn at once, the welfare page when its buyer count arrives. Replies come
 * through onMsgDeliver(), which lifts the loading overlay, shows the result and redraws from the
 * controller, not from the message itself.
 */
#include "activities/ZRN_KaifujijinMain.h"

#include "activities/ZRN_FunctionKaifujijin.h"
#include "activities/ZRN_NodeKaifujijin.h"
#include "activities/ZRN_OpenService.h"
#include "activities/ZRN_OpenServiceFuli.h"
#include "activities/ZRN_OpenServiceGold.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_RewardInfo.h"
#include "framework/tables/ZRN_Singleton.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "player/ZRN_RoleData.h"
#include "scene/Layer.h"
#include "shops/ZRN_RechargeSystem.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/ScrollView.h"

#include <algorithm>
#include <string>

namespace
{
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

// The two overloads let showRows() serve both tier tables: the tier's type picks the row's setter.
void giveTier(ZRN_NodeKaifujijin* row, const ZRN_OpenService::Gold& tier)
{
    row->setOpenServiceGoldData(tier);
}

void giveTier(ZRN_NodeKaifujijin* row, const ZRN_OpenService::Fuli& tier)
{
    row->setOpenServiceFuliData(tier);
}

// An unknown result gives null, which recvBuy() takes as nothing to show.
const char* buyText(uint8_t result)
{
    switch (result)
    {
    case 0:
        return "开服基金购买成功";
    case 1:
        return "已购买，请不要贪心哦";
    case 2:
        return "元宝不足，赶快去充值吧";
    default:
        return nullptr;
    }
}

const char* claimText(uint8_t result)
{
    switch (result)
    {
    case 0:
        return "";
    case 1:
        return "领取成功";
    case 2:
        return "已领取，请不要贪心哦";
    case 3:
        return "还未达到领取条件哦";
    default:
        return nullptr;
    }
}
} // namespace

ZRN_KaifujijinMain::ZRN_KaifujijinMain()
{
    m_szResPath = kLayout;
    setForceTutorial(false);
    msgRegister(ZRN_FunctionKaifujijin::kBuyReply);
    msgRegister(ZRN_FunctionKaifujijin::kInfoReply);
    msgRegister(ZRN_FunctionKaifujijin::kClaimReply);
    msgRegister(ZRN_FunctionKaifujijin::kBuyNumReply);
    // Created before the layout is bound, because onFinishedInitialize() wraps this layer in the
    // scroll view.
    m_pRowLayer = engine::Layer::create();
}

ZRN_KaifujijinMain::~ZRN_KaifujijinMain() = default;

ZRN_KaifujijinMain* ZRN_KaifujijinMain::create(ZRN_Function* function)
{
    auto* window = new ZRN_KaifujijinMain();
    // The function is bound before initialisation because the first page draw uses m_pFund
    // unchecked.
    if (!window->setFunctionInterface(function))
    {
        delete window;
        return nullptr;
    }
    return initialised(window);
}

bool ZRN_KaifujijinMain::setFunctionInterface(ZRN_Function* function)
{
    // A plain pointer that is not owned: the controller must outlive the window. A null function
    // or another controller fails the cast.
    m_pFund = dynamic_cast<ZRN_FunctionKaifujijin*>(function);
    if (!m_pFund)
        return false;
    return ZRN_FunctionWindow::setFunctionInterface(function);
}

bool ZRN_KaifujijinMain::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    // The member names are also the names in the layout, so renaming one here alone would leave it
    // unbound.
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeRecharge);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuOS);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuFuli);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeOS);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeFuli);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeEnableVip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeNotBuy);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeHaveBuy);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelGetGold);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLeftGold);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeBuyCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelGetTotalGold);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelBuyNeed);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelNeedVIP);
    return false;
}

engine::MenuHandler ZRN_KaifujijinMain::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_KaifujijinMain, onFuliClicked);
    ZRN_RESOLVE_MENU(name, ZRN_KaifujijinMain, onMenuOSClicked);
    return nullptr;
}

engine::ControlHandler ZRN_KaifujijinMain::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_KaifujijinMain, onClickBuy);
    ZRN_RESOLVE_CONTROL(name, ZRN_KaifujijinMain, onRechargeClicked);
    return nullptr;
}

void ZRN_KaifujijinMain::onFinishedInitialize()
{
    // The number labels are made in code and hung on placeholder nodes of the layout; onResetWnd()
    // sets the VIP level and the buyer count reply sets the other.
    if (m_pNodeEnableVip)
    {
        m_pVipLabel = NSGameHelper::creatVipLevelLabelAtlas();
        if (m_pVipLabel)
            m_pNodeEnableVip->addChild(m_pVipLabel.get());
    }
    if (m_pNodeBuyCount)
    {
        m_pBuyCountLabel = NSGameHelper::createLvNum();
        if (m_pBuyCountLabel)
        {
            // Centred, so the number grows evenly to both sides as it gains digits.
            m_pBuyCountLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            m_pNodeBuyCount->addChild(m_pBuyCountLabel.get());
        }
    }
    for (engine::MenuItem* item : {m_pMenuOS.get(), m_pMenuFuli.get()})
        if (item)
            item->setActivationStyle(0);
    // Comes before the scroll view is created, since the view takes its size from this node.
    NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1.0f);
    if (m_pNodeContainer && m_pRowLayer)
    {
        m_pScrollView = engine::ScrollView::create(m_pNodeContainer->getContentSize(), m_pRowLayer.get());
        if (m_pScrollView)
        {
            m_pScrollView->setDirection(engine::ScrollView::Direction::Vertical);
            m_pNodeContainer->addChild(m_pScrollView.get());
        }
    }
    // m_nPage is still 0 here, which is neither page, so this first switch is not turned away as a
    // repeat and draws the fund page.
    switchPage(kPageFund);
}

void ZRN_KaifujijinMain::switchPage(uint8_t page)
{
    if (page == m_nPage)
        return;
    // Set before any redraw, as the old rows belong to the other page's table. For the welfare
    // page the mark stays set until the next redraw, normally the one on the buyer count reply.
    m_bRebuild = true;
    // The current page's item is disabled and the other enabled, so the pair acts like tabs.
    if (m_pMenuOS)
        m_pMenuOS->setEnabled(page != kPageFund);
    if (m_pMenuFuli)
        m_pMenuFuli->setEnabled(page != kPageWelfare);
    m_nPage = page;
    // The welfare page is drawn when the buyer count arrives.
    if (page == kPageFund)
        onResetWnd();
}

void ZRN_KaifujijinMain::onMenuOSClicked(engine::Ref*)
{
    switchPage(kPageFund);
}

void ZRN_KaifujijinMain::onFuliClicked(engine::Ref*)
{
    // The overlay covers the wait for the buyer count, as the switch below does not draw the
    // welfare page itself.
    showLoading(kLoadingSeconds, nullptr);
    m_pFund->sendNewBuyNum();
    switchPage(kPageWelfare);
}

void ZRN_KaifujijinMain::onClickBuy(engine::Ref*, engine::ControlEvent)
{
    const ZRN_OpenService* table = ZRN_Singleton<ZRN_OpenService>::getInstance();
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    if (role->getVipLevel() < table->getNeedVip())
    {
        showMessage("VIP等级不足哦，请充值升级VIP等级");
        return;
    }
    // Gold and bonus gold count together: 300 and 200 meet a price of 500. The sum is taken in 64
    // bits so that it can't wrap, and a negative price becomes 0 first, because cast to unsigned
    // it would turn into a huge one.
    if (uint64_t{role->getGold()} + role->getGoldBonus() < static_cast<uint64_t>(std::max(table->getNeedGold(), 0)))
    {
        showMessage("元宝不足");
        return;
    }
    const std::string text = formatString("您是否需要花费%d元宝, 购买开服基金", table->getNeedGold());
    // The callback captures the controller and not the window, so confirming does not touch a
    // window that may have closed meanwhile.
    ZRN_FunctionKaifujijin* fund = m_pFund;
    showMessage("购买开服基金", text.c_str(), "取消", "购买", nullptr, [fund](ZRN_LayerDialogMessage*) {
        showLoading(kLoadingSeconds, nullptr);
        fund->sendbuyKaifujijin();
    });
}

void ZRN_KaifujijinMain::onRechargeClicked(engine::Ref* sender, engine::ControlEvent)
{
    ZRN_RechargeSystem::getInstance()->enterPayShop(sender);
}

void ZRN_KaifujijinMain::onClaim(uint8_t page, uint8_t tierId)
{
    showLoading(kLoadingSeconds, nullptr);
    m_pFund->sendGetFulijijin(page, tierId);
}

ZRN_NodeKaifujijin* ZRN_KaifujijinMain::getRow(int position) const
{
    // Rows are tagged with their table position in showRows(). A position whose row was not built
    // gives null.
    return m_pRowLayer ? dynamic_cast<ZRN_NodeKaifujijin*>(m_pRowLayer->getChildByTag(position)) : nullptr;
}

void ZRN_KaifujijinMain::onResetWnd()
{
    const bool bought = m_pFund->getIsbuy();
    show(m_pNodeOS.get(), m_nPage == kPageFund);
    show(m_pNodeFuli.get(), m_nPage == kPageWelfare);
    show(m_pNodeRecharge.get(), !bought);
    // Old rows go before new ones are added; otherwise two rows would share a tag and getRow()
    // could return the stale one.
    if (m_bRebuild && m_pRowLayer)
        m_pRowLayer->removeAllChildren();
    const ZRN_OpenService* table = ZRN_Singleton<ZRN_OpenService>::getInstance();
    if (m_nPage == kPageFund)
    {
        setText(m_pLabelBuyNeed.get(), formatString("%d", table->getNeedGold()));
        setText(m_pLabelGetTotalGold.get(), formatString("%d", table->getTotalGold()));
        setText(m_pVipLabel.get(), formatString("%d", ZRN_RoleData::getInstance()->getVipLevel()));
        setText(m_pLabelNeedVIP.get(), formatString("VIP%d", table->getNeedVip()));
        show(m_pNodeHaveBuy.get(), bought);
        show(m_pNodeNotBuy.get(), !bought);
        if (bought)
        {
            const uint32_t got = m_pFund->calculateGetGold();
            // Signed 64-bit arithmetic lets the difference go below zero, and the label then shows
            // 0: a total of 1000 with 1200 claimed gives -200.
            const int64_t left = int64_t{table->getTotalGold()} - got;
            setText(m_pLabelGetGold.get(), formatString("%u", got));
            setText(m_pLabelLeftGold.get(), formatString("%lld", static_cast<long long>(std::max<int64_t>(left, 0))));
        }
        // The predicate matches the table, since fund and welfare claims are recorded separately.
        // It is used just to choose the starting scroll position.
        showRows(table->getOpenServiceGold(), [this](int id) { return m_pFund->isJijinClaimed(id); });
    }
    else if (m_nPage == kPageWelfare)
        showRows(table->getOpenServiceFuli(), [this](int id) { return m_pFund->isFuliClaimed(id); });
    // Cleared last, because showRows() reads it to choose between building and updating.
    m_bRebuild = false;
}

// Builds a row per tier when m_bRebuild is set, otherwise gives the existing rows their tier again
// so that they show the current state. Layer size and scroll offset are set on a rebuild alone, so
// a redraw after a claim keeps the player's place in the list.
template <class Tiers, class Claimed>
void ZRN_KaifujijinMain::showRows(const Tiers& tiers, const Claimed& claimed)
{
    if (!m_pRowLayer)
        return;
    const engine::Size unit = ZRN_NodeKaifujijin::getUnitSize();
    const int count = static_cast<int>(tiers.size());
    for (int position = 0; position < count; ++position)
    {
        ZRN_NodeKaifujijin* row = nullptr;
        if (m_bRebuild)
        {
            row = ZRN_NodeKaifujijin::create();
            // A row that fails to be created leaves a gap; the others keep their own positions and
            // tags.
            if (!row)
                continue;
            row->setClaimCallback([this](uint8_t page, uint8_t tierId) { onClaim(page, tierId); });
            row->setTag(position);
            // Counts from the bottom so that the table reads downwards. With 3 tiers of height
            // 100, position 0 is centred at y 250 and position 2 at y 50.
            row->setPosition(engine::Vec2(unit.width / 2,
                                          unit.height / 2 + static_cast<float>(count - 1 - position) * unit.height));
            m_pRowLayer->addChild(row);
        }
        else
            row = getRow(position);
        if (row && tiers[static_cast<std::size_t>(position)])
            giveTier(row, tiers[static_cast<std::size_t>(position)]);
    }
    if (!m_bRebuild)
        return;
    m_pRowLayer->setContentSize(engine::Size(unit.width, static_cast<float>(count) * unit.height));
    if (!m_pScrollView)
        return;
    // The first tier not claimed at the top.
    int first = 0;
    // Stops at the first unclaimed or null tier; when all are claimed, first equals count.
    while (first < count && tiers[static_cast<std::size_t>(first)] &&
           claimed(tiers[static_cast<std::size_t>(first)]->getID()))
        ++first;
    // With a view of 300, 10 tiers of height 100 and the first 4 claimed, the offset is 300 - 600
    // = -300, which puts the fifth tier at the top. With 8 claimed it would be 100, leaving blank
    // space, so it is capped at 0 and the list rests on its last rows.
    const float offset = m_pScrollView->getViewSize().height - static_cast<float>(count - first) * unit.height;
    m_pScrollView->setContentOffset(engine::Vec2(0, std::min(offset, 0.0f)), false);
}

void ZRN_KaifujijinMain::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // Done before the null check, so a reply without a body lifts the overlay too.
    removeLoading();
    if (!body)
        return;
    switch (number)
    {
    case ZRN_FunctionKaifujijin::kBuyReply:
        recvBuy(body);
        break;
    case ZRN_FunctionKaifujijin::kInfoReply:
        dirtyWindow();
        break;
    case ZRN_FunctionKaifujijin::kClaimReply:
        recvClaim(body);
        break;
    case ZRN_FunctionKaifujijin::kBuyNumReply:
        // The count is taken from the controller, so the controller has to read this reply before
        // the window does. The redraw after it builds the welfare rows if a page switch is still
        // pending.
        setText(m_pBuyCountLabel.get(), formatString("%d", m_pFund->getBuyNum()));
        onResetWnd();
        break;
    default:
        break;
    }
}

// 10173 u8 result: 0 bought, 1 already bought, 2 gold short
void ZRN_KaifujijinMain::recvBuy(ZRN_MsgBuffer* body)
{
    uint8_t result = 0;
    if (!body->readU8(result))
        return;
    if (const char* text = buyText(result))
        showMessage(text);
    // The other results change nothing on the page. The redraw asks the controller whether the
    // fund is bought, which needs its state updated first.
    if (result == ZRN_FunctionKaifujijin::kBought)
        onResetWnd();
}

// 10177 u8 result: 1 claimed, 2 already claimed, 3 not reached; then (1) u16 n and n rewards
// of u8 kind, u16 template id, u16 amount
void ZRN_KaifujijinMain::recvClaim(ZRN_MsgBuffer* body)
{
    uint8_t result = 0;
    if (!body->readU8(result))
        return;
    if (const char* text = claimText(result))
        showMessage(text);
    // Rewards follow the result byte only for a successful claim, so any other result ends here.
    if (result != ZRN_FunctionKaifujijin::kClaimed)
        return;
    engine::RefVector<ZRN_RewardData> rewards;
    // Reading goes on in the same buffer just after the result byte, so nothing may be read from
    // it in between.
    ZRN_RewardInfo::readRewardView2List(*body, rewards);
    if (!rewards.empty())
        if (ZRN_LayerIconRewardMore* popup = ZRN_LayerIconRewardMore::createWithRewards(rewards))
            pushDetailWindow(popup);
    // Runs even when there is no pop-up, to bring the claimed tier's row and the fund page's gold
    // totals up to date.
    onResetWnd();
}
