/*
 * Draws one shop slot and passes its clicks on to the page. setGoodsBoughtData stores the slot and
 * redraws through reseGoodsBought, which lets drawReward fill the icon and name, then sets price,
 * currency, button and shade from the slot. The layout nodes are bound by name in
 * doAssignCCBMember and tested before use, so a layout without one of them still draws the rest.
 * Clicks reach the page through the callbacks in m_pProcess.
 */
#include "shops/ZRN_ShopNodeGoods.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_PartnerNodeIcon.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "shops/ZRN_GoodsBoughtData.h"
#include "shops/ZRN_ShopGoodsRewardTemplate.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

using namespace engine;

ZRN_ShopNodeGoods::ZRN_ShopNodeGoods()
{
    m_szResPath = kLayout;
}

ZRN_ShopNodeGoods::~ZRN_ShopNodeGoods() = default;

ZRN_ShopNodeGoods* ZRN_ShopNodeGoods::create(ZRN_GoodsBoughtData* slot)
{
    ZRN_ShopNodeGoods* cell = initialised(new ZRN_ShopNodeGoods());
    // The slot is set after initialisation because drawing it writes to the layout nodes. A null
    // slot is allowed and leaves the cell undrawn, which getUnitSize relies on.
    if (cell)
        cell->setGoodsBoughtData(slot);
    return cell;
}

Size ZRN_ShopNodeGoods::getUnitSize()
{
    // The lambda runs on the first call only. Its result is kept for the whole run, so a first
    // call that finds no cell or no m_pCellSize fixes the size at zero.
    static const Size size = [] {
        RefPtr<ZRN_ShopNodeGoods> cell(create(nullptr));
        return cell && cell->m_pCellSize ? cell->m_pCellSize->getContentSize() : Size::ZERO;
    }();
    return size;
}

void ZRN_ShopNodeGoods::setGoodsBoughtData(ZRN_GoodsBoughtData* slot)
{
    m_pSlot = slot;
    reseGoodsBought();
}

// Needs a slot whose goods have at least one reward; reseGoodsBought checks this before the call.
// Rewards after the first are not drawn.
bool ZRN_ShopNodeGoods::drawReward()
{
    const ZRN_ShopGoodsRewardTemplate* reward = m_pSlot->getShopGoods()->getRewardArray().at(0);
    const auto id = static_cast<uint16_t>(reward->getRewardValue());
    // Clearing the holder first keeps a redraw from stacking a second icon on the old one.
    if (m_pNodeItem)
        m_pNodeItem->removeAllChildren();
    if (m_pSlot->getType() == ZRN_GoodsBoughtData::kTypeItem)
    {
        ZRN_ItemTemplate* item = ZRN_ItemTemplateData::getInstance()->getItemTemplate(id);
        if (!item)
            return false;
        if (m_pNameTtf)
        {
            m_pNameTtf->setString(item->getName());
            NSGameHelper::setLabelColor(m_pNameTtf.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, item->getItemStar());
        }
        ZRN_ItemNodeIcon* icon = ZRN_ItemNodeIcon::create();
        if (icon && m_pNodeItem)
        {
            icon->setItemTemplate(item, 1, 0);
            icon->setCount(m_pSlot->getNum());
            m_pNodeItem->addChild(icon);
        }
        return true;
    }
    // Any slot type other than kTypeItem is looked up as a partner.
    ZRN_PartnerTemplate* partner = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(id);
    if (!partner)
        return false;
    if (m_pNameTtf)
    {
        m_pNameTtf->setString(partner->getPartnerName(1));
        NSGameHelper::setLabelColor(m_pNameTtf.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, partner->getStar());
    }
    ZRN_PartnerNodeIcon* icon = ZRN_PartnerNodeIcon::create();
    if (icon && m_pNodeItem)
    {
        icon->setPartnerTemplate(partner, 1, 0);
        icon->setCount(m_pSlot->getNum());
        m_pNodeItem->addChild(icon);
    }
    return true;
}

void ZRN_ShopNodeGoods::reseGoodsBought()
{
    if (!m_pSlot || !m_pSlot->getShopGoods() || m_pSlot->getShopGoods()->getRewardArray().size() == 0)
        return;
    if (!drawReward())
        return;
    // The price covers the whole slot: a unit cost of 50 with a number of 3 shows 150.
    if (m_pCostTtf)
        m_pCostTtf->setString(formatString("%u", m_pSlot->getCostValue() * m_pSlot->getNum()));
    // Reputation is shown by its own mark, every other currency by the money icon, so one of the
    // two is hidden at a time.
    const bool badge = m_pSlot->getCostType() == ZRN_GoodsBoughtData::kCostReputation;
    if (m_pSprBadge)
        m_pSprBadge->setVisible(badge);
    if (m_pMoneyIcon)
    {
        m_pMoneyIcon->setVisible(!badge);
        if (!badge)
            NSGameHelper::setMoneyIcon(m_pMoneyIcon.get(), m_pSlot->getCostType());
    }
    const bool open = !m_pSlot->getIsbuy();
    if (m_pButBtn)
        m_pButBtn->setEnabled(open);
    // The shade follows the button's actual state; the slot's bought flag decides directly only
    // when the layout has no button.
    if (m_pNodeShade)
        m_pNodeShade->setVisible(m_pButBtn ? !m_pButBtn->isEnabled() : !open);
}

void ZRN_ShopNodeGoods::onDetailClick(Ref*)
{
    // The process, its callback and the slot can each be unset, and a click is then dropped.
    // onBuyClicked keeps the same rule.
    if (m_pProcess && m_pProcess->viewSlot && m_pSlot)
        m_pProcess->viewSlot(m_pSlot.get());
}

void ZRN_ShopNodeGoods::onBuyClicked(Ref*, ControlEvent)
{
    if (m_pProcess && m_pProcess->buySlot && m_pSlot)
        m_pProcess->buySlot(m_pSlot.get());
}

bool ZRN_ShopNodeGoods::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNameTtf);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pButBtn);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pCostTtf);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMoneyIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeItem);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pCellSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeShade);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprBadge);
    return false;
}

MenuHandler ZRN_ShopNodeGoods::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_ShopNodeGoods, onDetailClick);
    return nullptr;
}

ControlHandler ZRN_ShopNodeGoods::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ShopNodeGoods, onBuyClicked);
    return nullptr;
}
