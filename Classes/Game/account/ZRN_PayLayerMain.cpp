/*
 * Shows the recharge window: two month cards, the VIP line and the list of pay tiers.
 * onFinishedInitialize builds the parts that stay, and onResetWnd then fills all three areas from
 * the recharge function and the data source; a server message refreshes just the area it concerns.
 * Purchases go out through the SDK object, the daily draw through the recharge function. A click
 * on a card changes no label itself: the texts are drawn again from the card record when the draw
 * reply arrives.
 */
#include "account/ZRN_PayLayerMain.h"

#include <string>

#include "account/ZRN_FunctionRechargeShop.h"
#include "account/ZRN_MonthCardInfo.h"
#include "account/ZRN_PayLayerVipDescription.h"
#include "account/ZRN_PayNodeMain.h"
#include "account/ZRN_PayTemplate.h"
#include "account/ZRN_SdkManager.h"
#include "account/ZRN_UnitySdk.h"
#include "actions/CallFunc.h"
#include "framework/windows/NSGameHelper.h"
#include "player/ZRN_RoleData.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/ProgressTimer.h"
#include "ui/TableView.h"

namespace
{
// Borrowed pointers; either may be null, and showCard then skips that label.
struct CardLabels
{
    engine::Label* title;
    engine::Label* description;
};

// The title and description of one card from its record fields.
void showCard(CardLabels labels, int daysLeft, uint8_t drawn, int goldPerDay)
{
    std::string title;
    std::string description;
    bool titleShown = true;
    // Zero or negative days mean the card is not owned, so the texts offer it for sale. With 12
    // days left, nothing drawn today and 100 gold a day, the other branch gives "点击领取100元宝" and
    // "剩余12天".
    if (daysLeft <= 0)
    {
        title = "点击购买";
        description = "每日可领取" + std::to_string(goldPerDay) + "元宝";
    }
    else
    {
        titleShown = drawn == 0;
        title = drawn != 0 ? "今日已领取" : "点击领取" + std::to_string(goldPerDay) + "元宝";
        description = "剩余" + std::to_string(daysLeft) + "天";
    }
    if (labels.title)
    {
        labels.title->setVisible(titleShown);
        labels.title->setString(title);
    }
    if (labels.description)
        labels.description->setString(description);
}
} // namespace

ZRN_PayLayerMain::ZRN_PayLayerMain()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
    // The two numbers registered here are the ones onMsgDeliver tells apart; a new case there
    // needs its registration here.
    msgRegister(ZRN_FunctionRechargeShop::kDrawReply);
    msgRegister(10111);
}

ZRN_PayLayerMain::~ZRN_PayLayerMain()
{
    // The table points at m_dataSource, a member of this window. The table can outlive that member
    // through its parent node, so it is detached before the members are destroyed.
    if (m_pTableView)
        m_pTableView->setDataSource(nullptr);
}

ZRN_PayLayerMain* ZRN_PayLayerMain::create(ZRN_FunctionRechargeShop* function)
{
    auto* window = new ZRN_PayLayerMain();
    // Set before initialised(), so that a refresh during initialisation finds the function.
    window->setFunctionInterface(function);
    return initialised(window);
}

ZRN_FunctionRechargeShop* ZRN_PayLayerMain::recharge() const
{
    // Null when there is no target function or it is of another type, so each caller checks the
    // result before using it.
    return dynamic_cast<ZRN_FunctionRechargeShop*>(m_pTargetFunction);
}

bool ZRN_PayLayerMain::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeVipLabel);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeRichText);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpVipProgress);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle25Card);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle50Card);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDesc25Card);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDesc50Card);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, scale9sprite);
    return false;
}

engine::MenuHandler ZRN_PayLayerMain::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_PayLayerMain, onMonthCardClicked25);
    ZRN_RESOLVE_MENU(name, ZRN_PayLayerMain, onMonthCardClicked50);
    ZRN_RESOLVE_MENU(name, ZRN_PayLayerMain, onCloseClicked);
    return nullptr;
}

engine::ControlHandler ZRN_PayLayerMain::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_PayLayerMain, onVipDescriptionClicked);
    return nullptr;
}

void ZRN_PayLayerMain::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1);
    engine::ProgressTimer* progress = NSGameHelper::makeProgressBar(m_pSpVipProgress.get());
    if (progress)
        progress->setPercentage(0.f);
    for (engine::Label* label : {m_pLabelTitle25Card.get(), m_pLabelTitle50Card.get(), m_pLabelDesc25Card.get(),
                                 m_pLabelDesc50Card.get()})
        NSGameHelper::setLabelOutLineColor(label, 0, 2);
    engine::Label* digits = NSGameHelper::creatVipLevelLabelAtlas();
    if (digits && m_pNodeVipLabel)
        m_pNodeVipLabel->addChild(digits);
    // Bound once here; resetVipInfo later writes through it, so this has to come before the first
    // refresh.
    m_vipLine.bind(progress, m_pNodeRichText.get(), digits);

    // The source gets its tiers, cell size and callbacks before the table receives its address,
    // because the table may ask for cells from then on. The callbacks capture this window, which
    // also owns the source.
    m_dataSource = ZRN_TableViewSmartPointDataSource<ZRN_PayTemplate*>(
        ZRN_SdkManager::getSdkInstance()->getPayTemplates());
    m_dataSource.setUnitSize(ZRN_PayNodeMain::getNodeSize());
    m_dataSource.setUnitProc(
        nullptr, [this](ZRN_PayTemplate*& tier, int index) { return createPayNode(tier, index); },
        [this](engine::Node* node, ZRN_PayTemplate*& tier, int index) { resetPayNode(node, tier, index); });
    m_dataSource.setReverse(true);
    if (m_pNodeContainer)
    {
        m_pTableView = engine::TableView::create(&m_dataSource, m_pNodeContainer->getContentSize());
        if (m_pTableView)
        {
            m_pTableView->setDirection(engine::ScrollView::Direction::Vertical);
            m_pNodeContainer->addChild(m_pTableView.get());
        }
    }
    // Comes last, when the labels, the VIP line and the table are in place to be filled.
    dirtyWindow();
}

void ZRN_PayLayerMain::onResetWnd()
{
    // Without the recharge function there is no card record to show, and the whole refresh is
    // skipped.
    if (!recharge())
        return;
    resetMonthCard();
    resetVipInfo();
    resetPayList();
}

void ZRN_PayLayerMain::onMsgDeliver(int number, ZRN_MsgBuffer*)
{
    // The body is not read here: the card texts come from the function's record and the purchase
    // marks from the role data. The VIP line is not redrawn by either message.
    if (number == ZRN_FunctionRechargeShop::kDrawReply)
        resetMonthCard();
    else if (number == 10111)
        resetPayList();
}

void ZRN_PayLayerMain::resetMonthCard()
{
    ZRN_FunctionRechargeShop* function = recharge();
    if (!function)
        return;
    const ZRN_MonthCardInfo* cards = function->getMonthCardInfo();
    showCard({m_pLabelTitle25Card.get(), m_pLabelDesc25Card.get()}, cards->getLeftDays25(), cards->getIsDraw25(),
             cards->getDrawGold1Day25());
    showCard({m_pLabelTitle50Card.get(), m_pLabelDesc50Card.get()}, cards->getLeftDays50(), cards->getIsDraw50(),
             cards->getDrawGold1Day50());
}

void ZRN_PayLayerMain::resetVipInfo()
{
    m_vipLine.show(ZRN_FunctionRechargeShop::VipAmount::ToNextLevel, "c72400");
}

void ZRN_PayLayerMain::resetPayList()
{
    // Filling the cells again also works out the first-purchase mark of each tier shown.
    if (m_pTableView)
        m_pTableView->reloadData();
}

engine::Node* ZRN_PayLayerMain::createPayNode(ZRN_PayTemplate* tier, int index)
{
    // A new cell is filled by the same method as a reused one, so both get the same content and
    // placement.
    ZRN_PayNodeMain* cell = ZRN_PayNodeMain::create();
    if (cell)
        resetPayNode(cell, tier, index);
    return cell;
}

// Cells are reused for other tiers, so whatever depends on the tier must be set on each call, also
// when it goes back to its default. The callback captures this window, so a cell must not call it
// after the window is gone.
void ZRN_PayLayerMain::resetPayNode(engine::Node* node, ZRN_PayTemplate* tier, int)
{
    auto* cell = dynamic_cast<ZRN_PayNodeMain*>(node);
    if (!cell || !tier)
        return;
    cell->setPayCallBack([this](ZRN_PayTemplate* chosen) { onPayCallBack(chosen); });
    // Tier 1003 gives 3 and tests flag bit 2, mask 4; tier 2003 shares that bit. The limits 1 and
    // 32 keep the shift within 0 to 31, and a tier outside them counts as not yet bought.
    const uint32_t bit = tier->getID() % 1000;
    // Bit (id mod 1000) - 1 of the flags marks a tier bought once; id mod 1000 of 0 has no bit.
    const bool bought = bit >= 1 && bit <= 32 && ((ZRN_RoleData::getInstance()->getPayExtReward() >> (bit - 1)) & 1u);
    cell->setFirstPay(!bought);
    cell->setPayTemplate(tier);
    // Centred in its cell.
    const engine::Size size = ZRN_PayNodeMain::getNodeSize();
    // With the anchor respected and set to the middle, half the cell size centres the node: a 200
    // by 100 cell puts it at (100, 50).
    cell->ignoreAnchorPointForPosition(false);
    cell->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    cell->setPosition(engine::Vec2(size.width / 2, size.height / 2));
}

void ZRN_PayLayerMain::onPayCallBack(ZRN_PayTemplate* tier)
{
    if (!tier)
        return;
    // The id is copied out, so the delayed call does not depend on the tier pointer still being
    // valid.
    const int payId = static_cast<int>(tier->getID());
    // On the window, so that closing it first drops the payment.
    runAction(engine::CallFunc::create([payId] { ZRN_SdkManager::getSdkInstance()->pay(payId); }));
}

// Card 1 is the 25 card, any other value the 50 card; the same number goes to the server with the
// draw. A card that is not owned starts a purchase, an owned one not yet drawn today sends the
// request, and a drawn one just shows a message. Card 2 with 5 days left and drawn 0 ends in
// send_draw_monthcard(2).
void ZRN_PayLayerMain::clickCard(int8_t card)
{
    ZRN_FunctionRechargeShop* function = recharge();
    if (!function)
        return;
    const ZRN_MonthCardInfo* cards = function->getMonthCardInfo();
    const int daysLeft = card == 1 ? cards->getLeftDays25() : cards->getLeftDays50();
    const uint8_t drawn = card == 1 ? cards->getIsDraw25() : cards->getIsDraw50();
    ZRN_UnitySdk* sdk = ZRN_SdkManager::getSdkInstance();
    if (daysLeft <= 0)
    {
        if (card == 1)
            sdk->payMonthCard25();
        else
            sdk->payMonthCard50();
    }
    else if (drawn == 0)
        function->send_draw_monthcard(card);
    else
        showMessage("已领取今日赠送的元宝");
}

void ZRN_PayLayerMain::onMonthCardClicked25(engine::Ref*)
{
    clickCard(1);
}

void ZRN_PayLayerMain::onMonthCardClicked50(engine::Ref*)
{
    clickCard(2);
}

void ZRN_PayLayerMain::onCloseClicked(engine::Ref*)
{
    // This may release the last reference to the window, so no member may be used after it.
    removeFromParent();
}

void ZRN_PayLayerMain::onVipDescriptionClicked(engine::Ref*, engine::ControlEvent)
{
    ZRN_FunctionRechargeShop* function = recharge();
    if (!function)
        return;
    // The function may return no window, and then nothing is pushed.
    if (ZRN_PayLayerVipDescription* window = function->createVipDescriptionWnd())
        pushWindow(window);
}
