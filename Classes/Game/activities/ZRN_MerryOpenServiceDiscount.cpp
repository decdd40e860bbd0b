/*
 * Shows the discount offer of the selected carnival day and sends its purchase after a
 * confirmation. setSelectDay fetches the offer from the day's record and onResetWnd draws it,
 * combining the offer's prices and stock with the name, star and item from the shop's template.
 * onClickReceive checks stock and gold again, asks the player and leaves the request to the
 * controller. Until an offer has been found, both redrawing and clicking do nothing.
 */
#include "activities/ZRN_MerryOpenServiceDiscount.h"

#include "activities/ZRN_FunctionMerryOpenService.h"
#include "activities/ZRN_MerryOpenServiceData.h"
#include "activities/ZRN_RevelryDiscount.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "items/ZRN_ItemTemplateData.h"
#include "player/ZRN_RoleData.h"
#include "shops/ZRN_ShopGoodsRewardTemplate.h"
#include "shops/ZRN_ShopGoodsTemplate.h"
#include "shops/ZRN_ShopTemplateData.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

namespace
{
ZRN_ShopGoodsTemplate* goodsOf(const ZRN_RevelryDiscount& offer)
{
    // The instance is tested first, so asking for goods does not create the shop tables; null then
    // means the goods are not available.
    return ZRN_ShopTemplateData::hasInstance()
               ? ZRN_ShopTemplateData::getInstance()->getShopGoodsTemplate(offer.getItemID())
               : nullptr;
}
} // namespace

ZRN_MerryOpenServiceDiscount::ZRN_MerryOpenServiceDiscount()
{
    m_szResPath = kLayout;
}

ZRN_MerryOpenServiceDiscount::~ZRN_MerryOpenServiceDiscount() = default;

ZRN_MerryOpenServiceDiscount* ZRN_MerryOpenServiceDiscount::create()
{
    return initialised(new ZRN_MerryOpenServiceDiscount());
}

bool ZRN_MerryOpenServiceDiscount::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNowCost);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBasicCost);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnBuy);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDes);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    return false;
}

engine::ControlHandler ZRN_MerryOpenServiceDiscount::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_MerryOpenServiceDiscount, onClickReceive);
    return nullptr;
}

void ZRN_MerryOpenServiceDiscount::onFinishedInitialize()
{
    // Made before onResetWnd, which fills this one icon and never creates it.
    m_pIcon = ZRN_ItemNodeIcon::create();
    if (m_pIcon && m_pNodeIcon)
        m_pNodeIcon->addChild(m_pIcon.get());
    onResetWnd();
}

// Delivered messages are ignored; the pane is redrawn through onResetWnd.
void ZRN_MerryOpenServiceDiscount::onMsgDeliver(int, ZRN_MsgBuffer*) {}

void ZRN_MerryOpenServiceDiscount::setSelectDay(uint8_t day)
{
    m_nSelectDay = day;
    ZRN_FunctionMerryOpenService* controller = ZRN_FunctionMerryOpenService::getInstance();
    if (ZRN_MerryOpenServiceData* record = controller ? controller->getMerryOpenServiceDataByDay(day) : nullptr)
        m_pDiscount = record->getDisCountData();
    onResetWnd();
}

void ZRN_MerryOpenServiceDiscount::onResetWnd()
{
    if (!m_pDiscount)
        return;
    const ZRN_RevelryDiscount& offer = *m_pDiscount;
    ZRN_ShopGoodsTemplate* goods = goodsOf(offer);
    // The goods' first reward alone stands for the offer; an empty reward list gives no item.
    ZRN_ShopGoodsRewardTemplate* first = goods && !goods->getRewardArray().empty() ? goods->getRewardArray().at(0) : nullptr;
    ZRN_ItemTemplate* item =
        first ? ZRN_ItemTemplateData::getInstance()->getItemTemplate(static_cast<uint16_t>(first->getRewardValue()))
              : nullptr;
    // A found item implies that goods is not null, which the name and star below rely on. Without
    // one, the icon and name keep their state while prices, stock and button are still updated.
    if (item)
    {
        if (m_pIcon)
        {
            m_pIcon->setItemTemplate(item, 1, 0);
            m_pIcon->setCount(offer.getSellNum());
        }
        if (m_pLabelName)
        {
            m_pLabelName->setString(goods->getName());
            NSGameHelper::setLabelColor(m_pLabelName.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, static_cast<uint8_t>(goods->getStar()));
        }
    }
    if (m_pNowCost)
        m_pNowCost->setString(formatString("%u", offer.getNewPrice()));
    if (m_pBasicCost)
        m_pBasicCost->setString(formatString("%u", offer.getOldPrice()));
    if (m_pLabelDes)
        m_pLabelDes->setString(formatString("仅限前%u人购买(剩余%u件)", offer.getMaxNum(), offer.getLeftNum()));
    if (m_pBtnBuy)
    {
        // This title belongs to the disabled state only. An offer already bought shows "已购买",
        // while one that is sold out but not bought is disabled with "购买".
        m_pBtnBuy->setTitleForState(offer.getIsbuy() ? "已购买" : "购买", engine::ControlState::Disabled);
        m_pBtnBuy->setEnabled(!offer.getIsbuy() && offer.getLeftNum() > 0);
    }
}

void ZRN_MerryOpenServiceDiscount::onClickReceive(engine::Ref*, engine::ControlEvent)
{
    if (!m_pDiscount)
        return;
    // Holds its own reference, so the offer stays alive to the end of this method even if
    // m_pDiscount is replaced meanwhile.
    const engine::RefPtr<ZRN_RevelryDiscount> offer = m_pDiscount;
    // The button reflects the last redraw, so the stock is looked at again on the click.
    if (offer->getLeftNum() == 0)
    {
        showMessage("该商品已被抢购完了哦");
        return;
    }
    ZRN_RoleData* role = ZRN_RoleData::getInstance();
    // Gold and bonus gold count together. The sum is made in 64 bits: 4000000000 + 500000000 would
    // wrap in 32 bits and look like too little.
    if (static_cast<uint64_t>(role->getGold()) + role->getGoldBonus() < offer->getNewPrice())
    {
        showMessage("元宝不足");
        return;
    }
    ZRN_ShopGoodsTemplate* goods = goodsOf(*offer);
    if (!goods)
        return;
    const std::string text = std::string("您是否需要花费") + std::to_string(offer->getNewPrice()) + "元宝, 购买 " +
                             goods->getName() + " * " + std::to_string(offer->getSellNum());
    // Copied now, so the purchase is for the day the question was about even if another is
    // selected before the answer.
    const uint8_t day = m_nSelectDay;
    // Captures the day and not the pane, so the answer does not depend on the pane still existing.
    // The controller is fetched anew for the same reason.
    showMessage(offer->getName().c_str(), text.c_str(), "取消", "购买", nullptr, [day](ZRN_LayerDialogMessage*) {
        ZRN_FunctionMerryOpenService* controller = ZRN_FunctionMerryOpenService::getInstance();
        if (!controller)
            return;
        showLoading(15, nullptr);
        controller->sendShopBuy(day);
    });
}
