/*
 * Draws one shop goods in a cell and passes a click on its buy button to the page's callback.
 * SetGoodsTemplate stores the goods and redraws through onResetWnd, where drawReward fills the
 * name and icon and must succeed before drawLimit writes the price, the remaining count and the
 * button state. A cell can be given other goods later, so the drawing code also undoes what
 * earlier goods left behind. The goods are held by a plain pointer and must outlive their use
 * here.
 */
#include "shops/ZRN_NodeItemShopUnit.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_PartnerNodeIcon.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "player/ZRN_RoleData.h"
#include "shops/ZRN_FunctionItemShop.h"
#include "shops/ZRN_ShopGoodsTemplate.h"
#include "shops/ZRN_ShopTemplateData.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

#include <algorithm>

using namespace engine;

namespace
{
// Puts the icon kind in the holder: the one there when it has the tag, else a new one.
template <class Icon> Icon* iconIn(Node* holder, int tag)
{
    // The cast gives null both for a missing child and for a child of another type, and either
    // case leads to a new icon.
    if (auto* icon = dynamic_cast<Icon*>(holder->getChildByTag(tag)))
        return icon;
    // A holder that goes from an item to a partner has a child under the other tag; without the
    // removal both icons would stay in it.
    holder->removeAllChildren();
    Icon* icon = Icon::create();
    if (icon)
    {
        icon->setTag(tag);
        holder->addChild(icon);
    }
    return icon;
}
} // namespace

ZRN_NodeItemShopUnit::ZRN_NodeItemShopUnit()
{
    m_szResPath = kLayout;
}

ZRN_NodeItemShopUnit::~ZRN_NodeItemShopUnit() = default;

ZRN_NodeItemShopUnit* ZRN_NodeItemShopUnit::create(ZRN_ShopGoodsTemplate* goods)
{
    ZRN_NodeItemShopUnit* unit = initialised(new ZRN_NodeItemShopUnit());
    // The goods are set only on a unit that passed initialisation. Null goods are allowed and give
    // a unit with nothing drawn, which getUnitSize relies on.
    if (unit)
        unit->SetGoodsTemplate(goods);
    return unit;
}

Size ZRN_NodeItemShopUnit::getUnitSize()
{
    // The static runs the lambda once and keeps its result, even Size::ZERO when the unit or its
    // size node is absent, so a later call does not measure again.
    static const Size size = [] {
        RefPtr<ZRN_NodeItemShopUnit> unit(create(nullptr));
        return unit && unit->m_pNodeSize ? unit->m_pNodeSize->getContentSize() : Size::ZERO;
    }();
    return size;
}

void ZRN_NodeItemShopUnit::SetGoodsTemplate(ZRN_ShopGoodsTemplate* goods)
{
    m_pGoods = goods;
    // The redraw also happens when the same goods are set again, so this call can refresh the
    // price and count after a purchase.
    onResetWnd();
}

bool ZRN_NodeItemShopUnit::drawReward()
{
    const engine::RefVector<ZRN_ShopGoodsRewardTemplate>& rewards = m_pGoods->getRewardArray();
    // The icon holder is required even for the name: without it, or without rewards, the whole
    // cell counts as not drawn.
    if (rewards.size() == 0 || !m_pPositionSign)
        return false;
    // Goods with several rewards are represented by the first one.
    const ZRN_ShopGoodsRewardTemplate* reward = rewards.at(0);
    const auto id = static_cast<uint16_t>(reward->getRewardValue());
    // A reward type other than kRewardItem is looked up as a partner, so a new type would need its
    // own branch ahead of that lookup.
    if (reward->getRewardType() == ZRN_ShopGoodsRewardTemplate::kRewardItem)
    {
        ZRN_ItemTemplate* item = ZRN_ItemTemplateData::getInstance()->getItemTemplate(id);
        if (!item)
            return false;
        if (m_pLabelItemname)
        {
            m_pLabelItemname->setString(item->getName());
            NSGameHelper::setLabelColor(m_pLabelItemname.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, item->getItemStar());
        }
        if (ZRN_ItemNodeIcon* icon = iconIn<ZRN_ItemNodeIcon>(m_pPositionSign.get(), kItemIconTag))
        {
            icon->setItemTemplate(item, 1, 0);
            icon->setCount(1);
        }
        return true;
    }
    ZRN_PartnerTemplate* partner = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(id);
    if (!partner)
        return false;
    if (m_pLabelItemname)
    {
        m_pLabelItemname->setString(partner->getPartnerName(1));
        NSGameHelper::setLabelColor(m_pLabelItemname.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, partner->getStar());
    }
    if (ZRN_PartnerNodeIcon* icon = iconIn<ZRN_PartnerNodeIcon>(m_pPositionSign.get(), kPartnerIconTag))
    {
        icon->setPartnerTemplate(partner, 1, 0);
        icon->setCount(1);
    }
    return true;
}

void ZRN_NodeItemShopUnit::drawLimit()
{
    // A fixed price, or no daily limit at all: any number may be bought.
    const bool limited = !m_pGoods->hasFixedPrice() && !m_pGoods->getVipLimits().empty();
    // The price is written ahead of the limit test because goods without a limit show it too. A
    // fixed price takes precedence over the one getPrice works out.
    if (m_pLabelMoney)
        m_pLabelMoney->setString(formatString(
            "%u", m_pGoods->hasFixedPrice() ? m_pGoods->getFixedPrice() : ZRN_FunctionItemShop::getPrice(m_pGoods)));
    for (Label* label : {m_pLabelBuyDesc.get(), m_pLabelCi.get()})
        if (label)
            label->setVisible(limited);
    if (!limited)
    {
        // The cell may have shown sold-out goods before, so the old count is cleared and the
        // button enabled again.
        if (m_pLabelCanBuyNum)
            m_pLabelCanBuyNum->setString("");
        if (m_pBuyOne)
            m_pBuyOne->setEnabled(true);
        return;
    }
    const int limit = m_pGoods->getDailyLimit(ZRN_RoleData::getInstance()->getVipLevel());
    const int bought = m_pGoods->getRealBuyNum();
    if (m_pLabelCanBuyNum)
    {
        // The bought number can pass the limit, so 7 bought of 5 shows 0 and not -2.
        m_pLabelCanBuyNum->setString(formatString("%d", std::max(0, limit - bought)));
        // The labels are placed from right to left, after the text is set because the width
        // depends on it. With m_pLabelCi at x 200 and a count 20 wide, the count goes to 180; a
        // description 100 wide then goes to 80.
        if (m_pLabelCi)
            m_pLabelCanBuyNum->setPositionX(m_pLabelCi->getPositionX() - m_pLabelCanBuyNum->getContentSize().width);
        if (m_pLabelBuyDesc)
            m_pLabelBuyDesc->setPositionX(m_pLabelCanBuyNum->getPositionX() - m_pLabelBuyDesc->getContentSize().width);
    }
    // The button uses the unfloored numbers: 4 bought of 5 can buy, 5 of 5 cannot.
    if (m_pBuyOne)
        m_pBuyOne->setEnabled(bought < limit);
}

void ZRN_NodeItemShopUnit::onResetWnd()
{
    // drawReward reads the goods without a check, so the null test has to come first. When either
    // fails, the price, limit and description keep their earlier content.
    if (!m_pGoods || !drawReward())
        return;
    drawLimit();
    if (m_pLabelDiscribe)
        m_pLabelDiscribe->setString(m_pGoods->getDesc());
    NSGameHelper::setMoneyIcon(m_pMoneyIcon.get(), m_pGoods->getCoinType());
}

void ZRN_NodeItemShopUnit::onDetailClicked(Ref*) {}

void ZRN_NodeItemShopUnit::onBuyOneClicked(Ref*, ControlEvent)
{
    // The process and its callback are set separately from the goods, so a click does nothing
    // until all three are there.
    if (m_pProcess && m_pProcess->buyGoods && m_pGoods)
        m_pProcess->buyGoods(ZRN_ShopTemplateData::kItemShop, m_pGoods, 1);
}

bool ZRN_NodeItemShopUnit::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelItemname);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelBuyDesc);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCi);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCanBuyNum);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDiscribe);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelMoney);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pPositionSign);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBuyOne);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMoneyIcon);
    return false;
}

MenuHandler ZRN_NodeItemShopUnit::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_NodeItemShopUnit, onDetailClicked);
    return nullptr;
}

ControlHandler ZRN_NodeItemShopUnit::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_NodeItemShopUnit, onBuyOneClicked);
    return nullptr;
}
