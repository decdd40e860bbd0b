/*
 * Shows one step of a polish run as a row of four labels. setData copies the figures out of the
 * update into the labels and keeps no reference to it, so a changed update has to be passed in
 * again. getNodeSize measures a row built for that purpose, so a list can space its rows before it
 * has data.
 */
#include "partners/ZRN_OnekeyNodePolish.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "partners/ZRN_PolishUpdate.h"
#include "ui/Label.h"

ZRN_OnekeyNodePolish::ZRN_OnekeyNodePolish()
{
    m_szResPath = "res/onkey_node_polish.ccbi";
}

ZRN_OnekeyNodePolish::~ZRN_OnekeyNodePolish() = default;

bool ZRN_OnekeyNodePolish::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelPolishValue);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelPolishStoneCost);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelRewardPolishValue);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    return false;
}

void ZRN_OnekeyNodePolish::onFinishedInitialize()
{
    NSGameHelper::setLabelOutLineColor(m_pLabelTitle.get(), 0, 1);
}

// Null leaves the labels as they were. Labels missing from the layout are skipped one by one, so
// the others are still filled.
void ZRN_OnekeyNodePolish::setData(ZRN_PolishUpdate* update, int n)
{
    if (!update)
        return;
    if (m_pLabelTitle)
        m_pLabelTitle->setString(formatString("天命第%d次", n));
    // The value after the step stands against the level's value: 30 and 100 give "30/100".
    if (m_pLabelPolishValue)
        m_pLabelPolishValue->setString(formatString("%u/%u", update->m_nValueAfter, update->m_nLevelValue));
    if (m_pLabelPolishStoneCost)
        m_pLabelPolishStoneCost->setString(formatString("%d", update->m_nCostPerStep));
    if (m_pLabelRewardPolishValue)
        m_pLabelRewardPolishValue->setString(formatString("%u", update->m_nGain));
}

engine::Size ZRN_OnekeyNodePolish::getNodeSize()
{
    static engine::Size s_size(-1.f, -1.f);
    // The size is that of the layout's m_pNodeSize; (-1, -1) marks it as not yet measured.
    return measureOnce(s_size, [] { return ZRN_OnekeyNodePolish::create(); },
                       [](ZRN_OnekeyNodePolish* node) { return node->m_pNodeSize.get(); });
}
