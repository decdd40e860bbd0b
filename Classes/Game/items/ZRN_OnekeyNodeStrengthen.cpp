/*
 * Shows one piece's strengthen record as a row. setData stores the record's pointer and has
 * onResetWnd copy its values into the labels and build the icon. Each later reset reads the record
 * again, so it must still be alive then. Nodes arrive through doAssignCCBMember, and those not
 * assigned are passed over.
 */
#include "items/ZRN_OnekeyNodeStrengthen.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "items/ZRN_EquipStrengthenData.h"
#include "ui/Label.h"

using namespace engine;

ZRN_OnekeyNodeStrengthen::ZRN_OnekeyNodeStrengthen()
    : m_pRecord(nullptr)
{
    m_szResPath = kLayout;
}

ZRN_OnekeyNodeStrengthen::~ZRN_OnekeyNodeStrengthen() = default;

ZRN_OnekeyNodeStrengthen* ZRN_OnekeyNodeStrengthen::create()
{
    return initialised(new ZRN_OnekeyNodeStrengthen());
}

Size ZRN_OnekeyNodeStrengthen::getNodeSize()
{
    static Size cache(-1.f, -1.f);
    return measureOnce(cache, [] { return create(); },
                       [](ZRN_OnekeyNodeStrengthen* row) { return row->m_pNodeSize.get(); });
}

void ZRN_OnekeyNodeStrengthen::setData(ZRN_EquipStrengthenData* record)
{
    m_pRecord = record;
    onResetWnd();
}

void ZRN_OnekeyNodeStrengthen::onResetWnd()
{
    if (!m_pRecord)
        return;
    if (m_pNodeIcon)
    {
        // Each reset makes a new icon; without this the old ones would pile up under the node.
        m_pNodeIcon->removeAllChildren();
        if (ZRN_ItemNodeIcon* icon = ZRN_ItemNodeIcon::create())
        {
            icon->setUid(m_pRecord->getEquipUID());
            icon->setTouchEnableEx(false);
            icon->enableTip(false);
            m_pNodeIcon->addChild(icon);
        }
    }
    if (m_pLabelLastLv)
        m_pLabelLastLv->setString(formatString("%d", static_cast<int>(m_pRecord->getStartLv())));
    if (m_pLabelNowLv)
    {
        m_pLabelNowLv->setString(formatString("  >>>  %d", static_cast<int>(m_pRecord->getNowLv())));
        // Must follow the new text of the first label, whose width decides where this one starts:
        // x 100 and width 20 give 120. The y position stays as the layout set it.
        if (m_pLabelLastLv)
            m_pLabelNowLv->setPositionX(m_pLabelLastLv->getPositionX() + m_pLabelLastLv->getContentSize().width);
    }
    if (m_pLabelMoney)
        m_pLabelMoney->setString(formatString("%u", m_pRecord->getCostCoin()));
    if (m_pLabelExtraLv)
        m_pLabelExtraLv->setString(formatString("%d", static_cast<int>(m_pRecord->getCritLv())));
    if (m_pLabelStatus)
    {
        // Only result 1 shows that the level limit was reached; any other value shows the text for
        // too few coins.
        const bool capped = m_pRecord->getResult() == 1;
        m_pLabelStatus->setString(capped ? "达到上限" : "金币不足");
        NSGameHelper::setLabelColor(m_pLabelStatus.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_TEXT, capped ? 3 : 4);
    }
}

bool ZRN_OnekeyNodeStrengthen::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    // Nodes are taken only when this row is the target.
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLastLv);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelNowLv);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelMoney);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelExtraLv);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelStatus);
    return false;
}
