/*
 * Draws one server-made shop as a page and turns its clicks into requests. The constructor's
 * settings choose the shop, layout, refresh gate and texts, so a derived page can reuse the code.
 * Clicks raise the loading overlay and send a request; onMsgDeliver lifts the overlay and, for a
 * reply of this shop, marks the window dirty, while the slots themselves are changed in the
 * controller's record. onResetWnd then rebuilds the grid from that record, and check keeps the
 * count-down running between redraws.
 */
#include "shops/ZRN_BadgeShopLayer.h"

#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/tables/ZRN_DataConfigure.h"
#include "framework/windows/NSGameHelper.h"
#include "items/ZRN_ItemDataCenter.h"
#include "player/ZRN_RoleData.h"
#include "shops/ZRN_BadgeShopData.h"
#include "shops/ZRN_FunctionBadgeShop.h"
#include "shops/ZRN_FunctionShop.h"
#include "shops/ZRN_RechargeSystem.h"
#include "shops/ZRN_ShopNodeGoods.h"
#include "shops/ZRN_ShopTemplateData.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace
{
// The container of the props the refresh items are counted in.
constexpr uint8_t kPropContainer = 19;

} // namespace

ZRN_BadgeShopLayer::ZRN_BadgeShopLayer()
    : ZRN_BadgeShopLayer({kLayout, ZRN_BadgeShopData::kReputationShop, ZRN_RechargeSystem::kRechargeReputation, &refreshText},
                         {ZRN_FunctionBadgeShop::kBuyReply, ZRN_FunctionBadgeShop::kRefreshReply,
                          ZRN_FunctionBadgeShop::kAutoRefresh})
{
}

// Registers just the messages handed in, so a derived page hears its own shop's replies and not
// the reputation shop's.
ZRN_BadgeShopLayer::ZRN_BadgeShopLayer(const Settings& settings, std::initializer_list<uint16_t> messages)
    : m_settings(settings), m_pProcess(std::make_shared<ZRN_ShopProcess>())
{
    m_szResPath = settings.layout;
    // Cells share this process object and buy through it; the lambda holds a bare pointer to the
    // page, which is why the destructor empties it.
    m_pProcess->buySlot = [this](ZRN_GoodsBoughtData* slot) { BuyGoods(slot); };
    for (uint16_t number : messages)
        msgRegister(number);
}

ZRN_BadgeShopLayer::~ZRN_BadgeShopLayer()
{
    // Cells that outlive the page must not call back into it.
    m_pProcess->buySlot = nullptr;
}

ZRN_BadgeShopLayer* ZRN_BadgeShopLayer::create(ZRN_FunctionBadgeShop* controller)
{
    auto* page = new ZRN_BadgeShopLayer();
    page->setFunctionInterface(controller);
    return initialised(page);
}

bool ZRN_BadgeShopLayer::setFunctionInterface(ZRN_Function* function)
{
    return bindController(function, m_pController);
}

// Compares the kept pointer with the live instance before use, because the controller's destructor
// clears that instance; callers must therefore expect null at any time.
ZRN_FunctionBadgeShop* ZRN_BadgeShopLayer::controller() const
{
    return liveController(m_pController);
}

ZRN_BadgeShopData* ZRN_BadgeShopLayer::shopData() const
{
    ZRN_FunctionBadgeShop* shop = controller();
    return shop ? shop->getShopData() : nullptr;
}

ZRN_ShopInfoData* ZRN_BadgeShopLayer::shopInfo() const
{
    ZRN_BadgeShopData* data = shopData();
    return data ? data->infoOf(m_settings.shopId) : nullptr;
}

int ZRN_BadgeShopLayer::refreshLimit(const ZRN_VipConfig& row) const
{
    return row.getRepuShopRefresh();
}

void ZRN_BadgeShopLayer::sendRefresh()
{
    ZRN_FunctionBadgeShop::SendRefreshBadgeShop();
}

// Needs the layout's members already assigned. The container is first fitted to the screen, then
// capped to the rows the configured show limit fills, rounded up: a limit of 7 gives 4 rows. It is
// only ever shortened, as a longer list scrolls.
void ZRN_BadgeShopLayer::onFinishedInitialize()
{
    if (m_pNodeContainer)
    {
        NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1.f);
        const int rows = (ZRN_DataConfigure::getInstance()->getShopShowLimit() + 1) / 2;
        const float height = static_cast<float>(rows) * ZRN_ShopNodeGoods::getUnitSize().height;
        Size size = m_pNodeContainer->getContentSize();
        if (height < size.height)
        {
            size.height = height;
            m_pNodeContainer->setContentSize(size);
        }
        m_pScrollView = ScrollView::create(size, nullptr);
        if (m_pScrollView)
        {
            m_pScrollView->setDirection(ScrollView::Direction::Vertical);
            m_pNodeContainer->addChild(m_pScrollView.get());
            // The container must exist before onResetWnd below runs, since the grid is skipped
            // without one.
            m_pScrollView->setContainer(Layer::create());
        }
    }
    schedule(ENGINE_SCHEDULE_SELECTOR(ZRN_BadgeShopLayer::check));
    onResetWnd();
}

// Rebuilds everything from the current data and may run at any time; each part is skipped when its
// label, list or controller is absent.
void ZRN_BadgeShopLayer::onResetWnd()
{
    ZRN_BadgeShopData* data = shopData();
    ZRN_ShopInfoData* info = shopInfo();
    if (m_pScrollView && m_pScrollView->getContainer() && data)
    {
        Node* content = m_pScrollView->getContainer();
        content->removeAllChildren();
        // listOf answers null for an unknown shop, so the settings must name one of the two
        // server-made shops.
        const RefVector<ZRN_GoodsBoughtData>& slots = *data->listOf(m_settings.shopId);
        const Size view = m_pScrollView->getViewSize();
        const float cellHeight = ZRN_ShopNodeGoods::getUnitSize().height;
        const int n = static_cast<int>(slots.size());
        for (int i = 0; i < n; ++i)
        {
            ZRN_ShopNodeGoods* cell = ZRN_ShopNodeGoods::create(slots.at(i));
            if (!cell)
                continue;
            // Counts from the end because y grows upwards: row 0 is the bottom one. With 4 slots,
            // slot 0 gets k = 3, the left column at 1.5 cell heights, and slot 3 gets k = 0, the
            // right column at 0.5.
            const int k = n - 1 - i;
            // A name by the slot's place, by which a replayed walk finds it.
            cell->setName("goods_" + std::to_string(i));
            cell->setProcess(m_pProcess);
            content->addChild(cell);
            cell->setPosition(view.width * (k % 2 == 1 ? 0.25f : 0.75f), (static_cast<float>(k / 2) + 0.5f) * cellHeight);
        }
        // Rounds up so that an odd last slot still has a row: 5 slots take 3 rows.
        const float height = static_cast<float>((n + 1) / 2) * cellHeight;
        m_pScrollView->setContentSize(Size(view.width, height));
        // Scrolls to the top: a content of 600 in a view of 400 gets the offset -200, which lines
        // up both upper edges.
        m_pScrollView->setContentOffset(Vec2(0.f, view.height - height));
    }
    if (m_pFreshCount && info)
    {
        // Without a VIP row the limit is shown as 0.
        const ZRN_VipConfig* row = ZRN_RechargeSystem::getInstance()->getCurrentConfig();
        m_pFreshCount->setString(formatString("%d/%d", info->getLeftRefreshTimes(), row ? refreshLimit(*row) : 0));
    }
    // Fills the count-down at once instead of leaving the old text until the next scheduled call.
    check(0.f);
    const ZRN_ShopTemplateData* tables = ZRN_ShopTemplateData::getInstance();
    if (m_pShuaXinCount)
        m_pShuaXinCount->setString(formatString(
            "%u", ZRN_ItemDataCenter::getInstance()->getItemCountByTid(kPropContainer, tables->getRefreshItemId())));
    if (m_pCredit)
        m_pCredit->setString(formatString("%u", ZRN_RoleData::getInstance()->getBadge()));
    if (m_pLabelCost)
        m_pLabelCost->setString(formatString("%d", tables->getRefreshGold()));
}

void ZRN_BadgeShopLayer::check(float dt)
{
    ZRN_FunctionWindow::check(dt);
    const ZRN_ShopInfoData* info = shopInfo();
    if (!m_pRefreshTime || !info)
        return;
    const ZRN_ClientSocket* socket = ZRN_ClientSocket::getInstance();
    const int64_t now = socket ? socket->getServerTime() : 0;
    // The subtraction is done in signed 64 bits, so a refresh time already passed gives a negative
    // number and is held at 0: 1000 against a server time of 1005 shows zero, not a huge wrapped
    // value.
    const int64_t left = std::max<int64_t>(0, int64_t{info->getNextRefreshTime()} - now);
    m_pRefreshTime->setString(NSGameHelper::formatTimeStringHMS_colon(static_cast<int>(left)));
}

void ZRN_BadgeShopLayer::BuyGoods(ZRN_GoodsBoughtData* slot)
{
    ZRN_FunctionBadgeShop* shop = controller();
    if (!slot || !slot->getShopGoods() || !shop)
        return;
    showLoading(kWaitSeconds, nullptr);
    // Sends the slot's own index, not its place in the grid; the controller keeps it because the
    // purchase reply does not name the slot.
    shop->SendShopBadgeBuy(slot->getIndex());
}

// Tests the remaining refreshes first, so neither an item nor gold is offered for a refresh that
// is not available. Missing shop information counts as none left.
void ZRN_BadgeShopLayer::onQuickFreeClick(Ref*, ControlEvent)
{
    const ZRN_ShopInfoData* info = shopInfo();
    if (!info || info->getLeftRefreshTimes() == 0)
    {
        showMessage(kNoRefreshLeft);
        return;
    }
    const uint16_t item = ZRN_ShopTemplateData::getInstance()->getRefreshItemId();
    if (ZRN_ItemDataCenter::getInstance()->getItemCountByTid(kPropContainer, item) == 0)
    {
        // No request is sent and no overlay raised here; the gate takes over with this page's
        // recharge type.
        ZRN_RechargeSystem::getInstance()->goRecharge(m_settings.rechargeType, this);
        return;
    }
    showLoading(kWaitSeconds, nullptr);
    sendRefresh();
}

// The result code is the place in the table: 2 gives the text for too little gold, while 0 and
// codes from 4 up give "" and show nothing.
const char* ZRN_BadgeShopLayer::refreshText(uint8_t code)
{
    static const char* const kTexts[] = {"", "成功", "元宝不足", "失败-未知错误"};
    return textOf(kTexts, code);
}

// Indexed by code like refreshText, with texts for 1 to 9; a new code must be added at its own
// place, or the later texts shift.
const char* ZRN_BadgeShopLayer::purchaseText(uint8_t code)
{
    static const char* const kTexts[] = {
        "", "成功", "元宝不足", "金币不足", "声望不足", "积分不足", "其他货币不足", "VIP等级不足", "购买次数超过上限",
        "你不拥有此奇遇商店",
    };
    return textOf(kTexts, code);
}

void ZRN_BadgeShopLayer::onRefreshReply(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    const uint8_t result = reader.u8();
    uint16_t count = 0;
    uint16_t firstShop = 0;
    // Reads past the block count to the first block's shop id, and only after a success, since the
    // fields are read in that order. Just the first block decides whether this page redraws; the
    // result text below is shown in either case.
    if (result == ZRN_FunctionShop::kResultSuccess && reader.into(count) && reader.into(firstShop) &&
        firstShop == m_settings.shopId)
        dirtyWindow();
    const char* text = m_settings.refreshText(result);
    if (*text)
        showMessage(text);
}

void ZRN_BadgeShopLayer::onPurchaseReply(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    const uint8_t result = reader.u8();
    uint16_t shopId = 0;
    // Both shops share this reply number, so a purchase made in the other shop must neither redraw
    // this page nor show a text here.
    if (!reader.into(shopId) || shopId != m_settings.shopId)
        return;
    if (result == ZRN_FunctionShop::kResultSuccess)
        dirtyWindow();
    const char* text = purchaseText(result);
    if (*text)
        showMessage(text);
}

void ZRN_BadgeShopLayer::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // Comes before the body test so that a message without a body also lifts the overlay.
    removeLoading();
    if (!body)
        return;
    if (number == ZRN_FunctionBadgeShop::kRefreshReply)
        onRefreshReply(*body);
    else if (number == ZRN_FunctionBadgeShop::kAutoRefresh)
    {
        uint16_t shopId = 0;
        if (body->readU16(shopId) && shopId == m_settings.shopId)
            dirtyWindow();
    }
    else if (number == ZRN_FunctionBadgeShop::kBuyReply)
        onPurchaseReply(*body);
}

bool ZRN_BadgeShopLayer::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    // Members of other targets are left to their owners; false says that the name was not taken.
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pRefreshTime);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pFreshCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pCredit);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pShuaXinCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCost);
    // The black market's name of the count-down label.
    if (std::strcmp(memberName, "m_pRefreshTimeTtf") == 0)
        return assignMember(m_pRefreshTime, node, memberName, __FILE__, __func__, __LINE__);
    return false;
}

ControlHandler ZRN_BadgeShopLayer::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_BadgeShopLayer, onQuickFreeClick);
    return nullptr;
}
