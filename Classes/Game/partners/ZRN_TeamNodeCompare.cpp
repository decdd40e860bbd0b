/*
 * Fills one comparison row from a partner's type id, level and rank. The layout loader first hands
 * over the nodes by member name and asks for the click handler; setDetail then writes into the
 * nodes that are there, and a click passes the stored type id on. The same row can be filled
 * again, because setDetail replaces the icon and texts each time it finds a template.
 */
#include "partners/ZRN_TeamNodeCompare.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "framework/windows/ZRN_PartnerNodeIcon.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "ui/Label.h"

ZRN_TeamNodeCompare::ZRN_TeamNodeCompare()
    : m_nTypeId(0)
{
    m_szResPath = "res/formation_node_compare.ccbi";
}

ZRN_TeamNodeCompare::~ZRN_TeamNodeCompare() = default;

engine::Size ZRN_TeamNodeCompare::getNodeSize()
{
    static engine::Size s_size(-1.f, -1.f);
    return measureOnce(s_size, [] { return ZRN_TeamNodeCompare::create(); },
                       [](ZRN_TeamNodeCompare* row) { return row->m_pNodeSize.get(); });
}

bool ZRN_TeamNodeCompare::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuRoot);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelPower);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    return false;
}

engine::MenuHandler ZRN_TeamNodeCompare::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_TeamNodeCompare, onDetailClicked);
    return nullptr;
}

void ZRN_TeamNodeCompare::setDetail(uint16_t typeId, uint16_t level, uint16_t rank)
{
    // Stored before the template lookup, so the click has its id even when the lookup fails and
    // the method returns early.
    m_nTypeId = typeId;
    ZRN_PartnerTemplate* partner = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(typeId);
    if (!partner)
        return;
    if (m_pNodeIcon)
    {
        // Without this a second call on the same row would stack the new icon on the old one.
        m_pNodeIcon->removeAllChildren();
        if (ZRN_PartnerNodeIcon* icon = ZRN_PartnerNodeIcon::create())
        {
            icon->setPartnerTemplate(partner, level, rank);
            icon->setTouchEnableEx(false);
            m_pNodeIcon->addChild(icon);
        }
    }
    if (m_pLabelPower)
    {
        m_pLabelPower->setString(ZRN_PartnerData::getName(partner, rank));
        NSGameHelper::setLabelColor(m_pLabelPower.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_ITEM, partner->getStar());
    }
    // Level 35 shows as "等级:35".
    if (m_pLabelName)
        m_pLabelName->setString(formatString("等级:%d", level));
}

void ZRN_TeamNodeCompare::onDetailClicked(engine::Ref*)
{
    // Calling an empty std::function throws, so a click on a row without callback has to end here.
    if (m_detailCallback)
        m_detailCallback(m_nTypeId);
}
