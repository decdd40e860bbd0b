/*
 * Shows the VIP gift window and runs its two kinds of purchase, the daily reward and the packs.
 * Opening it fills m_vPacks with the listed goods, builds the table from them and draws the rest
 * through onResetWnd. Either purchase goes from a confirmation dialog to a request with a loading
 * display, and the matching reply handler removes that display and refreshes the window. The daily
 * reward's state stays in the controller m_pVipGift, which must be set before initialisation
 * because the drawing code uses it without a check.
 */
#include "activities/ZRN_VipGiftMain.h"

#include "account/ZRN_FunctionRechargeShop.h"
#include "account/ZRN_PayLayerVipDescription.h"
#include "activities/ZRN_FunctionVipGift.h"
#include "activities/ZRN_NodeVipGift.h"
#include "activities/ZRN_VipGiftPacks.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/ZRN_IconNodeBase.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_LayerIconUnitContainer.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "player/ZRN_RoleData.h"
#include "shops/ZRN_FunctionShop.h"
#include "shops/ZRN_RechargeSystem.h"
#include "shops/ZRN_ShopGoodsTemplate.h"
#include "shops/ZRN_ShopTemplate.h"
#include "shops/ZRN_ShopTemplateData.h"
#include "shops/ZRN_VipConfig.h"
#include "social/ZRN_MailReward.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/TableView.h"

#include <cstring>
#include <string>

namespace
{
// The null test lets callers pass layout members that were never assigned; setText does the same
// for labels.
void show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

void setText(engine::Label* label, const char* text)
{
    if (label)
        label->setString(text);
}

// The floating texts of a refused pack purchase (10705), by result; empty for none.
const char* refusalText(uint8_t result)
{
    // Each branch returns a real pointer, never null, because recvShopBuy dereferences the result
    // without a check.
    switch (result)
    {
    case 2:
        return "元宝不足";
    case 3:
        return "金币不足";
    case 4:
        return "声望不足";
    case 5:
        return "积分不足";
    case 7:
        return "等级不足";
    case 8:
        return "购买次数超过上限";
    default:
        return "";
    }
}
} // namespace

ZRN_VipGiftMain::ZRN_VipGiftMain()
{
    m_szResPath = kLayout;
    setForceTutorial(false);
    msgRegister(ZRN_FunctionVipGift::kInfoReply);
    msgRegister(ZRN_FunctionVipGift::kDrawReply);
    msgRegister(ZRN_FunctionShop::kBuyReply);
}

ZRN_VipGiftMain::~ZRN_VipGiftMain()
{
    // The table was given a raw pointer to m_pSource, which is destroyed with this window, while
    // the table is reference counted and its parent node may keep it alive longer. Detaching the
    // source keeps the table from reaching a dead object.
    if (m_pTableView)
        m_pTableView->setDataSource(nullptr);
}

ZRN_VipGiftMain* ZRN_VipGiftMain::create(ZRN_Function* function)
{
    auto* window = new ZRN_VipGiftMain();
    // This has to come before initialised, since onFinishedInitialize ends in onResetWnd, which
    // reads the controller.
    if (!window->setFunctionInterface(function))
    {
        delete window;
        return nullptr;
    }
    return initialised(window);
}

bool ZRN_VipGiftMain::setFunctionInterface(ZRN_Function* function)
{
    // The controller is kept as a plain pointer: the window does not own it, and it must outlive
    // the window's use of it.
    m_pVipGift = dynamic_cast<ZRN_FunctionVipGift*>(function);
    if (!m_pVipGift)
        return false;
    return ZRN_FunctionWindow::setFunctionInterface(function);
}

bool ZRN_VipGiftMain::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeDailyVipReward);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeReward);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuReceive);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelVipLevel);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelOriginPrice);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelNowPrice);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCost);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeHaveCost);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelHaveCost);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDes);
    return false;
}

engine::MenuHandler ZRN_VipGiftMain::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_VipGiftMain, onCloseClicked);
    return nullptr;
}

engine::ControlHandler ZRN_VipGiftMain::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_VipGiftMain, onVipClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_VipGiftMain, onRechargeClicked);
    // The layout's handler name differs from the method's name, so this one is compared and bound
    // by hand.
    if (std::strcmp(name, "onClickReceive") == 0)
        return bindControl(&ZRN_VipGiftMain::getDailyRewardClicked);
    return nullptr;
}

void ZRN_VipGiftMain::onFinishedInitialize()
{
    m_vPacks.clear();
    if (ZRN_ShopTemplate* shop = ZRN_VipGiftPacks::shop())
    {
        const int vipLevel = ZRN_VipGiftPacks::roleVipLevel();
        // The packs keep the shop's own order. Null entries are skipped, and the role's VIP level
        // at opening time decides what is listed.
        for (ZRN_ShopGoodsTemplate* goods : shop->getGoods())
            if (goods && ZRN_VipGiftPacks::isListed(*goods, vipLevel))
                m_vPacks.pushBack(goods);
    }
    using Source = ZRN_TableViewDataSource<ZRN_ShopGoodsTemplate>;
    m_pSource = std::make_unique<Source>(m_vPacks);
    m_pSource->setItemTag(Source::kDefaultItemTag);
    m_pSource->setUnitSize(ZRN_NodeVipGift::getUnitSize());
    m_pSource->setReverse(true);
    // The first callback builds a row and the second refills an existing one. Both capture this,
    // so the source must not be used once the window is gone.
    m_pSource->setUnitProc(
        nullptr, [this](ZRN_ShopGoodsTemplate* goods, int) { return createVipGiftNode(goods); },
        [this](engine::Node* node, ZRN_ShopGoodsTemplate* goods, int index) { resetVipGiftNode(node, goods, index); });
    if (m_pNodeContainer)
    {
        // The window is laid out at the pane's fixed size: its table is not grown for tall screens.
        m_pTableView = engine::TableView::create(m_pSource.get(), m_pNodeContainer->getContentSize());
        if (m_pTableView)
        {
            m_pTableView->setDirection(engine::ScrollView::Direction::Vertical);
            m_pNodeContainer->addChild(m_pTableView.get());
            m_pTableView->reloadData();
        }
    }
    onResetWnd();
}

uint32_t ZRN_VipGiftMain::goldToNextLevel(uint32_t nextLevelPay, uint32_t paid)
{
    // The comparison comes first because the subtraction is unsigned. With 1000 needed and 400
    // paid the result is 600; with 1200 paid it is 0, where a bare subtraction would wrap to
    // 4294967096.
    return nextLevelPay > paid ? nextLevelPay - paid : 0;
}

void ZRN_VipGiftMain::onResetWnd()
{
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    const int vipLevel = role->getVipLevel();
    setText(m_pLabelVipLevel.get(), formatString("V%d", vipLevel));
    // Below the top level the text needs the settings of the level above, so level 4 looks up
    // level 5. If either the current or the next settings are missing, the label is cleared so
    // that no old amount stays on it. From level 12 on there is nothing to look up.
    if (vipLevel < kTopVipLevel)
    {
        const ZRN_RechargeSystem* recharge = ZRN_RechargeSystem::getInstance();
        const ZRN_VipConfig* next = recharge->getVipConfig(static_cast<uint16_t>(vipLevel + 1));
        if (recharge->getCurrentConfig() && next)
            setText(m_pLabelDes.get(), formatString("再充%u元宝达到VIP%d",
                                                    goldToNextLevel(next->getUpPay(), role->getGoldTotalPaid()),
                                                    vipLevel + 1));
        else
            setText(m_pLabelDes.get(), "");
    }
    else
        setText(m_pLabelDes.get(), "恭喜你，VIP等级已满");
    showDailyState();
    engine::RefVector<ZRN_RewardData> rewards;
    // The rewards and prices are asked from the controller at each reset, so a redraw after new
    // daily info picks up the new values.
    m_pVipGift->GetRewards(rewards);
    setRewardData(rewards);
    setPrice(m_pVipGift->getOriginPrice(), m_pVipGift->getPrice());
}

void ZRN_VipGiftMain::showDailyState()
{
    // Whatever its name suggests, a true getReceived is treated here as "can still be bought": it
    // enables the button and shows m_pNodeCost, while false disables the button and shows
    // m_pNodeHaveCost.
    const bool claimable = m_pVipGift->getReceived();
    if (m_pMenuReceive)
        m_pMenuReceive->setEnabled(claimable);
    show(m_pNodeCost.get(), claimable);
    show(m_pNodeHaveCost.get(), !claimable);
}

void ZRN_VipGiftMain::setRewardData(const engine::RefVector<ZRN_RewardData>& rewards)
{
    if (!m_pNodeReward)
        return;
    // The old icons go first, otherwise each reset would stack another row on top of them.
    m_pNodeReward->removeAllChildren();
    ZRN_LayerIconUnitContainer* icons = ZRN_LayerIconUnitContainer::create();
    if (!icons)
        return;
    for (const ZRN_RewardData* reward : rewards)
        icons->addChild(ZRN_LayerIconUnitContainer::createRewardIcon(reward));
    const engine::Size unit = ZRN_IconNodeBase::getNodeSize();
    icons->setUnitSize(unit);
    // The container is one row high and as wide as its icons together: three rewards with icons 80
    // wide make it 240 wide.
    icons->setContentSize(engine::Size(unit.width * static_cast<float>(rewards.size()), unit.height));
    m_pNodeReward->addChild(icons);
}

void ZRN_VipGiftMain::setPrice(uint32_t originPrice, uint32_t price)
{
    setText(m_pLabelOriginPrice.get(), formatString("%u", originPrice));
    setText(m_pLabelNowPrice.get(), formatString("%u", price));
}

void ZRN_VipGiftMain::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // This drops a null body for all three messages, including the info reply, whose handler does
    // not read the body.
    if (!body)
        return;
    switch (number)
    {
    case ZRN_FunctionVipGift::kInfoReply:
        recvDailyVipInfo();
        break;
    case ZRN_FunctionVipGift::kDrawReply:
        recvDailyVipDraw(body);
        break;
    case ZRN_FunctionShop::kBuyReply:
        recvShopBuy(body);
        break;
    default:
        break;
    }
}

// 11014: the controller has read it.
void ZRN_VipGiftMain::recvDailyVipInfo()
{
    dirtyWindow();
}

void ZRN_VipGiftMain::getDailyRewardClicked(engine::Ref*, engine::ControlEvent)
{
    // The same flag disables the button in showDailyState; it is tested again here before any
    // dialog opens.
    if (!m_pVipGift->getReceived())
        return;
    // Price and level serve only as text for the dialog. The request sent on confirmation takes no
    // arguments.
    const std::string text = formatString("是否需要花费%u元宝，购买VIP%d每日礼包", m_pVipGift->getPrice(),
                                          ZRN_VipGiftPacks::roleVipLevel());
    // The callback captures nothing, so it does not depend on this window still being there when
    // the player confirms.
    showMessage("购买礼包", text.c_str(), "取消", "确定", nullptr, [](ZRN_LayerDialogMessage*) {
        showLoading(kLoadingSeconds, nullptr);
        ZRN_FunctionVipGift::sendDailyVipDraw();
    });
}

// 11016 u8 result: the controller has updated the daily reward's flag.
void ZRN_VipGiftMain::recvDailyVipDraw(ZRN_MsgBuffer* body)
{
    // The loading display goes before the body is read, so a reply too short to hold a result
    // cannot leave it on screen.
    removeLoading();
    uint8_t result = 0;
    if (!body->readU8(result))
        return;
    if (result == ZRN_FunctionVipGift::kDrawBought)
    {
        // The popup shows the rewards the controller holds at this moment, not a list from the
        // reply, which is read only for its result.
        engine::RefVector<ZRN_RewardData> rewards;
        m_pVipGift->GetRewards(rewards);
        if (ZRN_LayerIconRewardMore* popup = ZRN_LayerIconRewardMore::createWithRewards(rewards))
            pushDetailWindow(popup);
    }
    else if (result == 1)
        showMessage("已领取");
    else if (result == 2)
        showMessage("没有礼包可领");
    else if (result == 3)
        showMessage("元宝不足");
    // This runs for any result that could be read, refusals included, so the button and cost nodes
    // match the controller again.
    showDailyState();
}

void ZRN_VipGiftMain::onBuyGift(uint16_t goodsId)
{
    ZRN_ShopTemplate* shop = ZRN_VipGiftPacks::shop();
    const ZRN_ShopGoodsTemplate* goods = shop ? shop->getShopGoodsTemplate(goodsId) : nullptr;
    if (!goods)
        return;
    // The checks run in a fixed order and the first that fails gives the only message: sold out,
    // then gold, then VIP level. A role short of both gold and level is told about the gold.
    if (ZRN_VipGiftPacks::isSoldOut(*goods))
    {
        showMessage("购买次数已用完");
        return;
    }
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    // Widening the first operand makes the whole sum 64 bits wide. 4000000000 gold plus 500000000
    // bonus gold gives 4500000000, which would wrap to 205032704 in 32 bits and could refuse a
    // role that can pay.
    if (uint64_t{role->getGold()} + role->getGoldBonus() < goods->getPrice())
    {
        showMessage("元宝不足");
        return;
    }
    if (role->getVipLevel() < goods->getVipLimit())
    {
        showMessage("VIP等级不足");
        return;
    }
    if (!ZRN_FunctionShop::getInstance())
        return;
    // recvShopBuy reads only a result and a shop id from the reply, so the goods id has to be
    // remembered here for the announcement.
    m_nBuyingGoods = goodsId;
    const std::string text =
        formatString("是否需要花费%u元宝，购买VIP%d超值礼包", goods->getPrice(), goods->getVipLimit());
    showMessage("购买礼包", text.c_str(), "取消", "确定", nullptr, [goodsId](ZRN_LayerDialogMessage*) {
        // The hub is looked up again because time passes between opening the dialog and confirming
        // it. The goods id is captured by value for the same reason.
        ZRN_FunctionShop* shops = ZRN_FunctionShop::getInstance();
        if (!shops)
            return;
        showLoading(kLoadingSeconds, nullptr);
        shops->SendShopBuy(ZRN_VipGiftPacks::kShopId, goodsId, 1);
    });
}

// 10705 u8 result, u16 shop id: the hub has counted it; a reply of another shop is not ours.
void ZRN_VipGiftMain::recvShopBuy(ZRN_MsgBuffer* body)
{
    uint8_t result = 0;
    uint16_t shopId = 0;
    if (!body->readU8(result) || !body->readU16(shopId) || shopId != ZRN_VipGiftPacks::kShopId)
        return;
    // Loading is removed only after the shop id has matched, so a reply meant for another shop
    // does not end the wait for this one.
    removeLoading();
    ZRN_ShopTemplate* shop = ZRN_VipGiftPacks::shop();
    // The goods can be null if the shop no longer has the remembered id. A success is then not
    // announced, but the list is still refreshed.
    const ZRN_ShopGoodsTemplate* goods = shop ? shop->getShopGoodsTemplate(m_nBuyingGoods) : nullptr;
    if (result == ZRN_FunctionShop::kResultSuccess)
    {
        if (goods)
            announcePurchase(*goods);
    }
    else if (const char* text = refusalText(result); *text)
        showMessage(text);
    // The refresh follows a refusal as well as a success.
    resetData();
}

void ZRN_VipGiftMain::announcePurchase(const ZRN_ShopGoodsTemplate& goods)
{
    const engine::RefVector<ZRN_ShopGoodsRewardTemplate>& rewards = goods.getRewardArray();
    std::string lines;
    // One line is built for each reward, and each ends in a line break.
    for (const ZRN_ShopGoodsRewardTemplate* reward : rewards)
    {
        const engine::RefPtr<ZRN_RewardData> entry = ZRN_RewardData::create(
            reward->getRewardType(), static_cast<uint16_t>(reward->getRewardValue()), reward->getBuyNumOnce());
        lines += formatString("购买  %s  成功\n", entry->getText().c_str());
    }
    // A single reward is shown as a short message, so its trailing line break is cut off; the
    // string cannot be empty here. Two or more rewards keep their breaks and go into a dialog with
    // one line each. Goods without rewards show nothing.
    if (rewards.size() == 1)
    {
        lines.pop_back();
        showMessage(lines.c_str());
    }
    else if (rewards.size() > 1)
        showMessage("VIP礼包", lines.c_str(), "确定", nullptr);
}

void ZRN_VipGiftMain::resetData()
{
    const int vipLevel = ZRN_VipGiftPacks::roleVipLevel();
    // At most one pack is removed per call, and the loop ends there because erasing shifts the
    // indexes. Packs are never added here: the list is filled only in onFinishedInitialize.
    for (std::size_t i = 0; i < m_vPacks.size(); ++i)
        if (!ZRN_VipGiftPacks::isListed(*m_vPacks.at(i), vipLevel))
        {
            m_vPacks.erase(i);
            break;
        }
    if (m_pTableView)
        m_pTableView->reloadData();
}

engine::Node* ZRN_VipGiftMain::createVipGiftNode(ZRN_ShopGoodsTemplate* goods)
{
    ZRN_NodeVipGift* row = ZRN_NodeVipGift::create();
    // An empty node stands in for a row that could not be built, so the table still gets a cell.
    // resetVipGiftNode passes over such a node, as its cast fails.
    if (!row)
        return engine::Node::create();
    row->setData(goods);
    row->setBuyCallback([this](uint16_t goodsId) { onBuyGift(goodsId); });
    const engine::Size unit = ZRN_NodeVipGift::getUnitSize();
    // The row is placed at the middle of its cell: a cell of 600 by 200 puts it at (300, 100).
    row->setPosition(engine::Vec2(unit.width / 2, unit.height / 2));
    return row;
}

void ZRN_VipGiftMain::resetVipGiftNode(engine::Node* node, ZRN_ShopGoodsTemplate* goods, int)
{
    // Only the goods change when a row is reused; its buy callback and position remain from
    // createVipGiftNode.
    if (auto* row = dynamic_cast<ZRN_NodeVipGift*>(node))
        row->setData(goods);
}

void ZRN_VipGiftMain::onVipClicked(engine::Ref*, engine::ControlEvent)
{
    // dynamic_cast turns a null pointer into null, so the one test below covers both a function
    // that was not found and one of another type.
    auto* recharge = dynamic_cast<ZRN_FunctionRechargeShop*>(
        ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionRechargeShop::kFunctionType));
    if (!recharge)
        return;
    if (ZRN_PayLayerVipDescription* window = recharge->createVipDescriptionWnd())
        pushDetailWindow(window);
}

void ZRN_VipGiftMain::onRechargeClicked(engine::Ref* sender, engine::ControlEvent)
{
    ZRN_RechargeSystem::getInstance()->enterPayShop(sender);
}

void ZRN_VipGiftMain::onCloseClicked(engine::Ref*)
{
    // Closing does not remove the window here; it asks the function manager to enter function 101
    // and passes this window along.
    ZRN_FunctionManager::getInstance()->enterFunction(101, this, nullptr, nullptr, true);
}
