/*
 * Draws one seat as locked with an unlock text, open, or occupied by a partner icon, and passes
 * clicks to a callback. Two flags, set by setEnable() and setPartnerData(), hold the state.
 * activat() and setActivated() combine those flags with their argument at the moment of the call,
 * and the setters do not update the marks, so both must be called again after the state changes.
 */
#include "partners/ZRN_FormationNodeSelect.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_PartnerNodeIcon.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

ZRN_FormationNodeSelect::ZRN_FormationNodeSelect()
    : m_nPartnerUid(0)
    , m_nPartnerType(0)
    , m_bHasPartner(false)
    , m_bEnabled(false)
{
    m_szResPath = kLayout;
    m_bForceTutorial = false;
}

ZRN_FormationNodeSelect::~ZRN_FormationNodeSelect() = default;

ZRN_FormationNodeSelect* ZRN_FormationNodeSelect::create()
{
    return initialised(new (std::nothrow) ZRN_FormationNodeSelect());
}

bool ZRN_FormationNodeSelect::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeLimit);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeLimitLv);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pPartnerIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuAdd);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSelect);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeEmpty);
    return false;
}

engine::MenuHandler ZRN_FormationNodeSelect::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_FormationNodeSelect, onNodeClicked);
    return nullptr;
}

void ZRN_FormationNodeSelect::onFinishedInitialize()
{
    // The label is made in code, not bound from the layout, so setTitle() has nothing to write to
    // before this step.
    m_pLimitLabel = NSGameHelper::createPatnerLimitNum();
    if (m_pLimitLabel && m_pNodeLimit)
    {
        // The unlock level in the middle of the locked seat, above its caption.
        const engine::Size seat = m_pNodeLimit->getContentSize();
        m_pLimitLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // A seat of 100 by 120 puts the label's centre at (50, 70).
        m_pLimitLabel->setPosition(engine::Vec2(seat.width / 2, seat.height / 2 + 10));
        m_pNodeLimit->addChild(m_pLimitLabel.get());
    }
    // Applies the stored flag to the nodes now that they are bound; with the constructor's false
    // the seat starts out locked.
    setEnable(m_bEnabled);
    if (m_pNodeEmpty)
        m_pNodeEmpty->setVisible(false);
    if (m_pNodeSelect)
        m_pNodeSelect->setVisible(false);
}

// Measures the layout once by building a throwaway seat and keeps the result for later calls. A
// negative width means not measured yet: if the probe fails, the caller gets (-1, -1) and the next
// call tries again.
engine::Size ZRN_FormationNodeSelect::getNodeSize()
{
    static engine::Size size(-1.0f, -1.0f);
    if (size.width < 0)
    {
        const engine::RefPtr<ZRN_FormationNodeSelect> probe = create();
        if (probe && probe->m_pNodeSize)
            size = probe->m_pNodeSize->getContentSize();
    }
    return size;
}

void ZRN_FormationNodeSelect::setPartnerData(ZRN_PartnerData* partner)
{
    // The state is stored before the icon holder is checked, so the getters are right even when
    // the layout has no holder.
    m_bHasPartner = partner != nullptr;
    m_nPartnerUid = partner ? partner->getUid() : 0;
    m_nPartnerType = partner ? partner->getTypeId() : 0;
    if (!m_pPartnerIcon)
        return;
    // The old icon goes first, so that a new partner does not stack on it and null leaves the seat
    // bare.
    m_pPartnerIcon->removeAllChildren();
    if (!partner)
        return;
    if (ZRN_PartnerNodeIcon* icon = ZRN_PartnerNodeIcon::create())
    {
        icon->setPartnerData(partner);
        // The icon takes no touches of its own; the seat reports clicks through onNodeClicked().
        icon->setTouchEnableEx(false);
        m_pPartnerIcon->addChild(icon);
    }
}

ZRN_PartnerData* ZRN_FormationNodeSelect::getPartnerData() const
{
    if (!m_bHasPartner || !ZRN_PartnerDataCenter::hasInstance())
        return nullptr;
    // Looked up by uid on each call, so the caller gets the current data. getPartnerTypeID()
    // instead returns the type copied in setPartnerData().
    return ZRN_PartnerDataCenter::getInstance()->getPartnerDataByUid(m_nPartnerUid);
}

uint16_t ZRN_FormationNodeSelect::getPartnerTypeID() const
{
    return m_bHasPartner ? m_nPartnerType : 0;
}

void ZRN_FormationNodeSelect::setEnable(bool enabled)
{
    // The add menu and the lock are opposites, so exactly one of them shows when both are bound.
    m_bEnabled = enabled;
    if (m_pMenuAdd)
        m_pMenuAdd->setVisible(enabled);
    if (m_pNodeLimit)
        m_pNodeLimit->setVisible(!enabled);
}

void ZRN_FormationNodeSelect::activat(bool on)
{
    if (m_pNodeEmpty)
        m_pNodeEmpty->setVisible(m_bEnabled && !m_bHasPartner && on);
}

void ZRN_FormationNodeSelect::setActivated(bool on)
{
    // Unlike activat(), this ignores the occupant, so an open empty seat can be shown as selected.
    if (m_pNodeSelect)
        m_pNodeSelect->setVisible(m_bEnabled && on);
}

void ZRN_FormationNodeSelect::setTitle(const std::string& text)
{
    if (m_pLimitLabel)
        m_pLimitLabel->setString(text);
}

void ZRN_FormationNodeSelect::onNodeClicked(engine::Ref*)
{
    // The seat passes itself, so one handler can serve several seats and tell them apart.
    if (m_clickCallback)
        m_clickCallback(this);
}
