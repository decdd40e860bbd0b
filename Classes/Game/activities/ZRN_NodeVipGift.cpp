/*
 * Shows one VIP pack from its shop goods and hands the goods id to the buy callback when the
 * button is pressed. setData copies what it needs into the labels and m_nGoodsId and does not keep
 * the goods pointer, so a change of the goods or of the role's VIP level shows only after another
 * setData. showIcon then draws the first reward alone, reusing the icon in the holder when it is
 * already of the right kind.
 */
#include "activities/ZRN_NodeVipGift.h"

#include "activities/ZRN_VipGiftPacks.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_PartnerNodeIcon.h"
#include "items/ZRN_ItemTemplateData.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "shops/ZRN_ShopGoodsTemplate.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

namespace
{
// A negative width stands for a size not measured yet.
engine::Size s_unitSize(-1, -1);
constexpr uint8_t kRewardPartner = 2;
} // namespace

ZRN_NodeVipGift::ZRN_NodeVipGift()
{
    m_szResPath = kLayout;
    setForceTutorial(false);
}

ZRN_NodeVipGift::~ZRN_NodeVipGift() = default;

ZRN_NodeVipGift* ZRN_NodeVipGift::create()
{
    return initialised(new ZRN_NodeVipGift());
}

engine::Size ZRN_NodeVipGift::getUnitSize()
{
    // A failed build leaves the size negative, so a later call measures again.
    if (s_unitSize.width < 0)
    {
        engine::RefPtr<ZRN_NodeVipGift> row = create();
        if (row && row->m_pNodeSize)
            s_unitSize = row->m_pNodeSize->getContentSize();
    }
    return s_unitSize;
}

bool ZRN_NodeVipGift::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDes);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLableCost);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLableBuyNum);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLableDiscribe);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtBuy);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeIcon);
    return false;
}

engine::ControlHandler ZRN_NodeVipGift::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_NodeVipGift, onBuyClicked);
    return nullptr;
}

void ZRN_NodeVipGift::setData(const ZRN_ShopGoodsTemplate* goods)
{
    // Without goods the row keeps its texts and the id that onBuyClicked sends.
    if (!goods)
        return;
    m_nGoodsId = goods->getGoodsID();
    if (m_pLabelTitle)
        m_pLabelTitle->setString(formatString("VIP%d", goods->getVipLimit()));
    // The description starts where the title ends, so the title's text has to be set first:
    // "VIP10" takes more room than "VIP5" and pushes the description further right.
    if (m_pLabelDes && m_pLabelTitle)
        m_pLabelDes->setPositionX(m_pLabelTitle->getPositionX() + m_pLabelTitle->getContentSize().width);
    if (m_pLableBuyNum)
        m_pLableBuyNum->setString(formatString("VIP%d", goods->getVipLimit()));
    if (m_pLableCost)
        m_pLableCost->setString(formatString("%u", goods->getPrice()));
    if (m_pLableDiscribe)
        m_pLableDiscribe->setString(goods->getDesc());
    // showIcon reads the first reward without a check of its own, so an empty list must stop here.
    // The texts and the id are already set by then.
    if (goods->getRewardArray().empty())
        return;
    // The pack's own level is enough: for a VIP 5 pack, a role at 4 finds the button disabled and
    // a role at 5 finds it enabled.
    if (m_pBtBuy)
        m_pBtBuy->setEnabled(ZRN_VipGiftPacks::roleVipLevel() >= goods->getVipLimit());
    showIcon(*goods);
}

void ZRN_NodeVipGift::showIcon(const ZRN_ShopGoodsTemplate& goods)
{
    if (!m_pNodeIcon)
        return;
    const ZRN_ShopGoodsRewardTemplate* reward = goods.getRewardArray().at(0);
    const auto templateId = static_cast<uint16_t>(reward->getRewardValue());
    if (reward->getRewardType() == ZRN_ShopGoodsRewardTemplate::kRewardItem)
    {
        ZRN_ItemTemplate* item = ZRN_ItemTemplateData::getInstance()->getItemTemplate(templateId);
        if (!item)
            return;
        // The tag tells an item icon from a partner icon. Null here means the holder is empty or
        // holds the other kind, and a new icon is built.
        auto* icon = dynamic_cast<ZRN_ItemNodeIcon*>(m_pNodeIcon->getChildByTag(kItemIconTag));
        if (!icon)
        {
            icon = ZRN_ItemNodeIcon::create();
            if (!icon)
                return;
            icon->setTag(kItemIconTag);
            // Clearing removes an icon of the other kind, and must come before addChild or the new
            // icon would be removed too.
            m_pNodeIcon->removeAllChildren();
            m_pNodeIcon->addChild(icon);
        }
        icon->setItemTemplate(item, 1, 0);
        icon->setCount(1);
        return;
    }
    // Only items and partners have an icon here; other reward types leave the holder untouched.
    if (reward->getRewardType() != kRewardPartner)
        return;
    ZRN_PartnerTemplate* partner = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(templateId);
    if (!partner)
        return;
    auto* icon = dynamic_cast<ZRN_PartnerNodeIcon*>(m_pNodeIcon->getChildByTag(kPartnerIconTag));
    if (!icon)
    {
        icon = ZRN_PartnerNodeIcon::create();
        if (!icon)
            return;
        icon->setTag(kPartnerIconTag);
        m_pNodeIcon->removeAllChildren();
        m_pNodeIcon->addChild(icon);
    }
    icon->setPartnerTemplate(partner, 1, 0);
    icon->setCount(1);
}

void ZRN_NodeVipGift::onBuyClicked(engine::Ref*, engine::ControlEvent)
{
    // Sends the id of the last goods given to setData, or 0 if there were none.
    if (m_buyCallback)
        m_buyCallback(m_nGoodsId);
}
