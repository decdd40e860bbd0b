/*
 * Shows one handbook entry, either a partner or an item, and opens its detail window on a click.
 * setPartnerTemplate and setItemTemplate each store their template, clear the other, swap the
 * visible icon and hand star and name to showStar. onDetailClicked relies on that pairing to
 * choose the window. The nodes are bound from the layout by doAssignCCBMember and are tested for
 * null before their own methods are called.
 */
#include "partners/ZRN_HandBookNodeIcon.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_IconDecorationData.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "items/ZRN_ItemLayerDetailEntrance.h"
#include "items/ZRN_ItemTemplate.h"
#include "partners/ZRN_CardLayerDetail.h"
#include "partners/ZRN_CardLayerDetailNew.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

// Both templates are plain pointers that hold no reference, so they must outlive the cell; until a
// setter runs both are null and a click does nothing.
ZRN_HandBookNodeIcon::ZRN_HandBookNodeIcon()
    : m_pItem(nullptr), m_pPartner(nullptr)
{
    m_szResPath = "res/main_node_handbook_icon.ccbi";
}

ZRN_HandBookNodeIcon::~ZRN_HandBookNodeIcon() = default;

engine::Size ZRN_HandBookNodeIcon::getNodeSize()
{
    // One size shared by all cells; the negative start value stands until a cell has been
    // measured.
    static engine::Size s_size(-1.f, -1.f);
    return measureOnce(s_size, [] { return ZRN_HandBookNodeIcon::create(); },
                       [](ZRN_HandBookNodeIcon* cell) { return cell->m_pNodeSize.get(); });
}

bool ZRN_HandBookNodeIcon::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteFrameBG);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteIconPartner);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteIconEquip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeActive);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuRoot);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeNew);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pFrameStar);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeShade);
    return false;
}

engine::MenuHandler ZRN_HandBookNodeIcon::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_HandBookNodeIcon, onDetailClicked);
    return nullptr;
}

void ZRN_HandBookNodeIcon::onFinishedInitialize()
{
    // Done here because m_pMenuRoot is bound from the layout and is still null in the constructor.
    if (m_pMenuRoot)
        m_pMenuRoot->setTouchesSwallows(false);
}

void ZRN_HandBookNodeIcon::showStar(uint8_t star, const std::string& name)
{
    const ZRN_IconDecorationData* decorations = ZRN_IconDecorationData::getInstance();
    decorations->setPartnerIconFrame(m_pSpriteFrameBG.get(), star);
    decorations->setIconframeback(m_pFrameStar.get(), star);
    if (m_pLabelName)
    {
        m_pLabelName->setString(name);
        NSGameHelper::setLabelColor(m_pLabelName.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, star);
    }
}

void ZRN_HandBookNodeIcon::setPartnerTemplate(ZRN_PartnerTemplate* partner)
{
    // A null template leaves the cell showing what it had.
    if (!partner)
        return;
    m_pPartner = partner;
    // Cleared because onDetailClicked tests the item first and would otherwise open the earlier
    // item's window.
    m_pItem = nullptr;
    NSGameHelper::setSpriteFrameWithPvrFile(m_pSpriteIconPartner.get(), partner->getPartnerFace(1).c_str());
    if (m_pSpriteIconPartner)
        m_pSpriteIconPartner->setVisible(true);
    if (m_pSpriteIconEquip)
        m_pSpriteIconEquip->setVisible(false);
    showStar(partner->getStar(), partner->getPartnerName(1));
}

void ZRN_HandBookNodeIcon::setItemTemplate(ZRN_ItemTemplate* item)
{
    if (!item)
        return;
    m_pItem = item;
    // Only one template is held at a time, so getPartnerTemplate does not return an earlier
    // partner.
    m_pPartner = nullptr;
    NSGameHelper::setSpriteFrameWithPvrFile(m_pSpriteIconEquip.get(), item->getIcon().c_str());
    if (m_pSpriteIconEquip)
        m_pSpriteIconEquip->setVisible(true);
    // The cell has a separate sprite for each kind, so the partner's is hidden when an item takes
    // over.
    if (m_pSpriteIconPartner)
        m_pSpriteIconPartner->setVisible(false);
    showStar(item->getItemStar(), item->getName());
}

void ZRN_HandBookNodeIcon::activated(bool collected)
{
    // Both nodes mark an entry not yet collected, so m_pNodeActive is hidden for a collected one
    // despite its name.
    if (m_pNodeShade)
        m_pNodeShade->setVisible(!collected);
    if (m_pNodeActive)
        m_pNodeActive->setVisible(!collected);
}

void ZRN_HandBookNodeIcon::setIsNew(bool isNew)
{
    if (m_pNodeNew)
        m_pNodeNew->setVisible(isNew);
}

void ZRN_HandBookNodeIcon::onDetailClicked(engine::Ref*)
{
    if (m_pItem)
        pushDetailWindow(ZRN_ItemLayerDetailEntrance::craeteByItemTemplate(m_pItem, 1, 0));
    else if (m_pPartner)
        pushDetailWindow(ZRN_CardLayerDetail::craeteByPartnerTemplate(m_pPartner, 1, 0));
}
