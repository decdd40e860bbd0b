/*
 * Shows the level, four attributes and fight power of a bound partner, or the attributes a
 * template would have at the stored level and rank. A refresh only marks the window dirty, and the
 * labels are written in onResetWnd, which chooses between the two sources. Rows tie kTypes to
 * attributeLabel by index, so both must keep the same order. Button taps are passed on to
 * callbacks with the bound partner.
 */
#include "partners/ZRN_CardNodeDetailBasic.h"

#include "framework/windows/NSGameHelper.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "framework/functions/ZRN_RoleLevelSource.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

namespace
{
// The attribute types of the four labels: attack, hit points, defence, magic defence.
constexpr uint8_t kTypes[] = {1, 2, 4, 6};
} // namespace

ZRN_CardNodeDetailBasic::ZRN_CardNodeDetailBasic()
{
    m_szResPath = "res/card_node_detail_basic.ccbi";
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_CardNodeDetailBasic::~ZRN_CardNodeDetailBasic() = default;

bool ZRN_CardNodeDetailBasic::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnCardAttribute);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnUpdate);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnEnhance);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLevel);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelAttack);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDef);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelMagicDef);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelMagicAttack);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelFight);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelBasic);
    return false;
}

engine::ControlHandler ZRN_CardNodeDetailBasic::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_CardNodeDetailBasic, onCardAttributeClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_CardNodeDetailBasic, onUpdateLevelClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_CardNodeDetailBasic, onEnhanceClicked);
    return nullptr;
}

void ZRN_CardNodeDetailBasic::onFinishedInitialize()
{
    NSGameHelper::setLabelOutLineColor(m_pLabelBasic.get(), 1, 2);
    // The panel takes its size from a layout node; without that node its size is left unchanged.
    if (m_pNodeSize)
        setContentSize(m_pNodeSize->getContentSize());
}

void ZRN_CardNodeDetailBasic::onRefresh()
{
    dirtyWindow();
}

// Gives the label for an entry of kTypes. Row 1 pairs type 2, hit points, with
// m_pLabelMagicAttack, whatever that name suggests. The row must be 0 to 3, as it is not checked,
// and the result is null if the layout lacks the label.
engine::Label* ZRN_CardNodeDetailBasic::attributeLabel(int row) const
{
    engine::Label* const labels[] = {m_pLabelAttack.get(), m_pLabelMagicAttack.get(), m_pLabelDef.get(),
                                     m_pLabelMagicDef.get()};
    return labels[row];
}

void ZRN_CardNodeDetailBasic::onResetWnd()
{
    // With no template to be had, the whole panel keeps its present texts and buttons.
    ZRN_PartnerTemplate* partnerTemplate = getUsefulTemplate();
    if (!partnerTemplate)
        return;
    ZRN_PartnerData* partner = getPartnerData();
    // The stored level over the role's level: 12 and 30 give "12/30".
    if (m_pLabelLevel)
        m_pLabelLevel->setString(formatString("%d/%d", m_nLevel, ZRN_RoleLevelSource::level()));
    // Both buttons act on a partner, so they are hidden while only a template is shown.
    if (m_pBtnUpdate)
        m_pBtnUpdate->setVisible(partner != nullptr);
    if (m_pBtnEnhance)
        m_pBtnEnhance->setVisible(partner != nullptr);
    if (!partner)
    {
        resetAttributes(partnerTemplate->getAttributeList());
        return;
    }
    // The partner's values are shown as they come, rounded to whole numbers; only the template
    // path puts them through calcAttribute.
    for (int row = 0; row < 4; ++row)
        if (engine::Label* label = attributeLabel(row))
            label->setString(formatString("%.f", partner->getAttributeByType(kTypes[row])));
    if (m_pLabelFight)
        m_pLabelFight->setString(formatString("%lld", static_cast<long long>(partner->getFightPower())));
}

void ZRN_CardNodeDetailBasic::resetAttributes(const engine::RefVector<ZRN_Attribute>& attributes)
{
    for (int row = 0; row < 4; ++row)
    {
        // Stays 0 for a type the list lacks, so the label reads "0" instead of keeping an old
        // value.
        float value = 0.f;
        for (const ZRN_Attribute* attribute : attributes)
            if (attribute->getType() == kTypes[row])
            {
                // The list's value is converted for the stored level and rank, and the first entry
                // of a type is the one that counts.
                value = ZRN_PartnerTemplate::calcAttribute(attribute->getValue(), m_nLevel, m_nRank);
                break;
            }
        if (engine::Label* label = attributeLabel(row))
            label->setString(formatString("%.f", value));
    }
    // No fight power is worked out for a template, and clearing the label removes that of a
    // partner shown before.
    if (m_pLabelFight)
        m_pLabelFight->setString("");
}

void ZRN_CardNodeDetailBasic::onCardAttributeClicked(engine::Ref*, engine::ControlEvent)
{
    // The partner is null when only a template is shown, so the callback has to cope with that.
    if (m_propertyCallback)
        m_propertyCallback(getPartnerData(), m_pTemplate);
}

void ZRN_CardNodeDetailBasic::onUpdateLevelClicked(engine::Ref*, engine::ControlEvent)
{
    // Without a callback set, a tap does nothing.
    if (m_updateCallback)
        m_updateCallback(getPartnerData());
}

void ZRN_CardNodeDetailBasic::onEnhanceClicked(engine::Ref*, engine::ControlEvent)
{
    if (m_enhanceCallback)
        m_enhanceCallback(getPartnerData());
}
