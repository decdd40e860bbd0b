/*
 * Shows one drawing of a batch as a list row. setData writes the number, gold and coins into the
 * labels and picks the crit mark through getIcon; it copies the values out and keeps no pointer to
 * the record. The row size is measured once and shared by the rows.
 */
#include "shops/ZRN_OnekeyNodeDrawMoney.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "shops/ZRN_OneKeyMoneyDrawData.h"
#include "ui/Label.h"

ZRN_OnekeyNodeDrawMoney::ZRN_OnekeyNodeDrawMoney()
{
    m_szResPath = kLayout;
}

ZRN_OnekeyNodeDrawMoney::~ZRN_OnekeyNodeDrawMoney() = default;

ZRN_OnekeyNodeDrawMoney* ZRN_OnekeyNodeDrawMoney::create()
{
    return initialised(new ZRN_OnekeyNodeDrawMoney());
}

engine::Size ZRN_OnekeyNodeDrawMoney::getNodeSize()
{
    // The negative size stands for not yet measured, which a real row size cannot be mistaken for.
    static engine::Size cache(-1.f, -1.f);
    return measureOnce(cache, [] { return create(); },
                       [](ZRN_OnekeyNodeDrawMoney* row) { return row->m_pNodeSize.get(); });
}

engine::Node* ZRN_OnekeyNodeDrawMoney::getIcon(int crit) const
{
    switch (crit)
    {
    case 2: return m_pIcon2.get();
    case 4: return m_pIcon4.get();
    case 8: return m_pIcon8.get();
    // A multiplier without a mark, such as 1, gives null.
    default: return nullptr;
    }
}

void ZRN_OnekeyNodeDrawMoney::setData(const ZRN_OneKeyMoneyDrawData* step)
{
    // A null step leaves the row showing its previous drawing.
    if (!step)
        return;
    if (m_pLabelTitle)
        m_pLabelTitle->setString(formatString("第%d次招财", step->getStep()));
    if (m_pLabelCost)
        m_pLabelCost->setString(formatString("%u", static_cast<unsigned>(step->getCost())));
    if (m_pLabelRewardCoin)
        m_pLabelRewardCoin->setString(formatString("%u", static_cast<unsigned>(step->getCoins())));
    // Each mark is set to shown or hidden, so a reused row loses its old one: a crit of 4 after 8
    // shows x4 and hides x2 and x8, and a crit of 1 hides all three.
    for (int crit : {2, 4, 8})
        if (engine::Node* icon = getIcon(crit))
            icon->setVisible(step->getCrit() == crit);
}

void ZRN_OnekeyNodeDrawMoney::onFinishedInitialize()
{
    if (m_pLabelTitle)
        NSGameHelper::setLabelOutLineColor(m_pLabelTitle.get(), 1, 1);
}

bool ZRN_OnekeyNodeDrawMoney::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelRewardCoin);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCost);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pIcon2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pIcon4);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pIcon8);
    return false;
}
