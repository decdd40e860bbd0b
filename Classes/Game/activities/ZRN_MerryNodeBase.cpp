/*
 * Provides the common base of the carnival's rows: it binds the layout's nodes, routes the two
 * buttons to handlers the row classes implement, and places reward icons and progress text.
 * addItem is static and needs no row, just a reward and a slot node, so other windows can use it
 * as well. It keeps an icon of the right kind in the slot and only changes its template, which
 * makes refilling a row cheap.
 */
#include "activities/ZRN_MerryNodeBase.h"

#include "activities/ZRN_FunctionMerryOpenService.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_PartnerNodeIcon.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

ZRN_MerryNodeBase::ZRN_MerryNodeBase()
{
    m_szResPath = kLayout;
}

ZRN_MerryNodeBase::~ZRN_MerryNodeBase() = default;

bool ZRN_MerryNodeBase::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeFuli);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMutilCollect);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pIcon0);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pIcon1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pIcon2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeComplate);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pCollectBt);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelProgress);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pGotoBtn);
    return false;
}

engine::ControlHandler ZRN_MerryNodeBase::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    // Both handlers are pure virtual in this class, so a click ends up in the concrete row's own
    // method.
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_MerryNodeBase, onClickCollect);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_MerryNodeBase, onGotoClick);
    return nullptr;
}

engine::Node* ZRN_MerryNodeBase::slotAt(int position) const
{
    switch (position)
    {
    case 0:
        return m_pIcon0.get();
    case 1:
        return m_pIcon1.get();
    case 2:
        return m_pIcon2.get();
    default:
        return nullptr;
    }
}

namespace
{
void centre(engine::Node* icon, engine::Node* slot)
{
    // The position is relative to the slot, so half its content size is the middle.
    const engine::Size size = slot->getContentSize();
    icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    slot->addChild(icon);
}
} // namespace

bool ZRN_MerryNodeBase::addItem(ZRN_RewardData* reward, engine::Node* slot)
{
    if (!reward || !slot)
        return false;
    if (reward->getType() == ZRN_RewardData::kKindItem)
    {
        // The template is looked up before the slot is touched; an unknown id returns false with
        // the old icon still in place.
        ZRN_ItemTemplate* item = ZRN_ItemTemplateData::getInstance()->getItemTemplate(reward->getValue());
        if (!item)
            return false;
        // The tag tells item and partner icons apart and the cast confirms the class. If either
        // fails, the slot is cleared, so a partner icon shown earlier does not remain under the
        // new item.
        auto* icon = dynamic_cast<ZRN_ItemNodeIcon*>(slot->getChildByTag(kItemIconTag));
        if (!icon)
        {
            slot->removeAllChildren();
            icon = ZRN_ItemNodeIcon::create();
            if (!icon)
                return false;
            icon->setTag(kItemIconTag);
            centre(icon, slot);
        }
        icon->setItemTemplate(item, 1, 0);
        // Equipment gets no amount, whatever count the reward carries.
        if (!item->getIsEquip())
            icon->setCount(reward->getCount());
        return true;
    }
    if (reward->getType() == ZRN_RewardData::kKindPartner)
    {
        ZRN_PartnerTemplate* partner = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(reward->getValue());
        if (!partner)
            return false;
        auto* icon = dynamic_cast<ZRN_PartnerNodeIcon*>(slot->getChildByTag(kPartnerIconTag));
        if (!icon)
        {
            slot->removeAllChildren();
            icon = ZRN_PartnerNodeIcon::create();
            if (!icon)
                return false;
            icon->setTag(kPartnerIconTag);
            // Set once at creation, as a reused icon keeps these settings and just receives a new
            // partner below.
            icon->enableTip(false);
            icon->setTouchesSwall(true);
            centre(icon, slot);
        }
        icon->setPartnerTemplate(partner, 1, 0);
        return true;
    }
    return false;
}

void ZRN_MerryNodeBase::showProgress(uint32_t num, uint32_t all)
{
    if (!m_pLabelProgress)
        return;
    // With num 3 and all 10 this reads "(3/10)".
    m_pLabelProgress->setString(formatString("(%u/%u)", num, all));
    // Uses the text label's current width, so the entry's text must be set before this call. A
    // text at x 40 with width 120 puts the progress at x 160.
    if (m_pMutilCollect)
        m_pLabelProgress->setPositionX(m_pMutilCollect->getPositionX() + m_pMutilCollect->getContentSize().width);
}

ZRN_FunctionMerryOpenService* ZRN_MerryNodeBase::carnival()
{
    return ZRN_FunctionMerryOpenService::getInstance();
}
