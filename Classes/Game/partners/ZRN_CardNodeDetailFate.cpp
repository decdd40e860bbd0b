/*
 * Shows a partner's fate level and passes a click on to the fate callback once the player's level
 * is high enough. onRefresh only marks the window dirty, and the label is written in onResetWnd.
 * The partner comes from the ability base and may be absent, so each use tests it.
 */
#include "partners/ZRN_CardNodeDetailFate.h"

#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/functions/ZRN_RoleLevelSource.h"
#include "framework/windows/NSGameHelper.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

ZRN_CardNodeDetailFate::ZRN_CardNodeDetailFate()
{
    m_szResPath = "res/card_node_detail_fate.ccbi";
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_CardNodeDetailFate::~ZRN_CardNodeDetailFate() = default;

bool ZRN_CardNodeDetailFate::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnFate);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTalent);
    return false;
}

engine::ControlHandler ZRN_CardNodeDetailFate::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_CardNodeDetailFate, onUpdateLevelClicked);
    return nullptr;
}

void ZRN_CardNodeDetailFate::onFinishedInitialize()
{
    NSGameHelper::setLabelOutLineColor(m_pLabelTalent.get(), 1, 2);
    if (m_pNodeSize)
        setContentSize(m_pNodeSize->getContentSize());
}

void ZRN_CardNodeDetailFate::onRefresh()
{
    dirtyWindow();
}

// Without a partner the label keeps its former text.
void ZRN_CardNodeDetailFate::onResetWnd()
{
    if (ZRN_PartnerData* partner = getPartnerData(); partner && m_pLabelName)
        m_pLabelName->setString(formatString("%d", partner->getFateLevel()));
}

// The gate compares the player's level, not the partner's: with a need of 30, level 29 gets the
// message and level 30 passes. Past the gate, nothing happens unless both a callback and a partner
// are set.
void ZRN_CardNodeDetailFate::onUpdateLevelClicked(engine::Ref*, engine::ControlEvent)
{
    const uint16_t need = ZRN_FunctionConfigure::getInstance()->getPartnerFateLevel();
    if (ZRN_RoleLevelSource::level() < need)
    {
        showMessage(formatString("%d级开启伙伴天命，大侠快去提升等级吧！", need));
        return;
    }
    if (m_fateCallback && getPartnerData())
        m_fateCallback(getPartnerData());
}
