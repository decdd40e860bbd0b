/*
 * Fills one result row from a refine step. Loading the layout hands its nodes to
 * doAssignCCBMember, and setData then stores a step and has onResetWnd rewrite the texts and
 * marks. The row can be given another step later, because a reset writes every label it has, blank
 * ones included. A node the layout did not supply is passed over.
 */
#include "items/ZRN_OnekeyNodeEnhance.h"

#include "framework/tables/ZRN_Attribute.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "items/ZRN_OnekeyEnhanceUpdateStep.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

#include <string>

using namespace engine;

ZRN_OnekeyNodeEnhance::ZRN_OnekeyNodeEnhance()
{
    m_szResPath = kLayout;
}

ZRN_OnekeyNodeEnhance::~ZRN_OnekeyNodeEnhance() = default;

ZRN_OnekeyNodeEnhance* ZRN_OnekeyNodeEnhance::create()
{
    return initialised(new ZRN_OnekeyNodeEnhance());
}

Size ZRN_OnekeyNodeEnhance::getNodeSize()
{
    // Static, so that all rows share one measurement.
    static Size cache(-1.f, -1.f);
    return measureOnce(cache, [] { return create(); },
                       [](ZRN_OnekeyNodeEnhance* row) { return row->m_pNodeSize.get(); });
}

void ZRN_OnekeyNodeEnhance::setData(const std::shared_ptr<ZRN_OnekeyEnhanceUpdateStep>& step)
{
    m_pStep = step;
    onResetWnd();
}

void ZRN_OnekeyNodeEnhance::onFinishedInitialize()
{
    if (m_pLabelTitle)
        NSGameHelper::setLabelOutLineColor(m_pLabelTitle.get(), 1, 2);
}

void ZRN_OnekeyNodeEnhance::onResetWnd()
{
    // Without a step the row keeps its present texts, so passing null to setData does not clear
    // it.
    if (!m_pStep)
        return;
    if (m_pLabelTitle)
        m_pLabelTitle->setString(formatString("第%d次", m_pStep->m_nNumber));
    if (m_pSprReplace)
        m_pSprReplace->setVisible(m_pStep->m_bAccepted);
    if (m_pSprCancel)
        m_pSprCancel->setVisible(!m_pStep->m_bAccepted);
    // A sorted copy, so the step keeps its own order: types 5, 2, 9 fill the lines as 2, 5, 9.
    const auto before = ZRN_OnekeyEnhanceUpdateStep::sortedByType(m_pStep->m_vBefore);
    for (int i = 0; i < kAttributes; ++i)
    {
        // Guards the index below. With three attributes the fourth line gets empty strings.
        const bool shown = static_cast<size_t>(i) < before.size();
        const uint8_t type = shown ? before[i].type : 0;
        if (m_pLabelName[i])
            m_pLabelName[i]->setString(shown ? ZRN_Attribute::getAttributeName(type) : std::string());
        if (m_pLabelAtt[i])
            m_pLabelAtt[i]->setString(shown ? ZRN_Attribute::getValueString(type, before[i].value) : std::string());
        if (!m_pLabelAttChange[i])
            continue;
        // Paired by type, since the changes are still in the order they were received while the
        // lines are sorted.
        const auto* change = shown ? ZRN_OnekeyEnhanceUpdateStep::findByType(m_pStep->m_vChanges, type) : nullptr;
        // The cast drops the fraction, so a change of 0.6 shows as none.
        const int delta = change ? static_cast<int>(change->value) : 0;
        // A negative number brings its own sign: 5 gives "+5", -3 gives "-3", and 0 leaves the
        // label blank.
        m_pLabelAttChange[i]->setString(delta == 0 ? std::string() : std::string(formatString(delta > 0 ? "+%d" : "%d", delta)));
        NSGameHelper::setLabelColor(m_pLabelAttChange[i].get(), NSGameHelper::LABEL_COLOR_LIGHTBG_TEXT, delta > 0 ? 3 : 4);
    }
}

bool ZRN_OnekeyNodeEnhance::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprReplace);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprCancel);
    const std::string name = memberName;
    for (int i = 0; i < kAttributes; ++i)
    {
        // Layout names count from 1 and the arrays from 0, so "m_pLabelAtt2" goes to index 1.
        // Whole names are compared, which keeps "m_pLabelAttChange1" apart from "m_pLabelAtt1".
        const std::string n = std::to_string(i + 1);
        if (name == "m_pLabelName" + n)
            return assignMember(m_pLabelName[i], node, memberName, __FILE__, __func__, __LINE__);
        if (name == "m_pLabelAtt" + n)
            return assignMember(m_pLabelAtt[i], node, memberName, __FILE__, __func__, __LINE__);
        if (name == "m_pLabelAttChange" + n)
            return assignMember(m_pLabelAttChange[i], node, memberName, __FILE__, __func__, __LINE__);
    }
    return false;
}
