/*
 * Drives one cell that switches between two looks: an invitation to inspire and a value already
 * gained. The layout loader hands over the named nodes through doAssignCCBMember and gets the
 * button's handler from onResolveCCBCCMenuItemSelector. After that, setNoBuff and setValue choose
 * the look by flipping the same three nodes and starting a timeline each. A tap passes through
 * onAddBuffClicked to whoever set the callback.
 */
#include "arena/ZRN_WorldBossNodeBuffer.h"

#include "framework/windows/NSGameHelper.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItemImage.h"

ZRN_WorldBossNodeBuffer::ZRN_WorldBossNodeBuffer()
{
    m_szResPath = kLayout;
}

ZRN_WorldBossNodeBuffer::~ZRN_WorldBossNodeBuffer() = default;

void ZRN_WorldBossNodeBuffer::onFinishedInitialize()
{
    // m_pLabelGuwu is filled by doAssignCCBMember, so this must run after the layout's nodes are
    // bound.
    NSGameHelper::setLabelOutLineColor(m_pLabelGuwu.get(), 0, 2);
}

bool ZRN_WorldBossNodeBuffer::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelValue);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBuffMenu);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuBuffer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeBuff);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeRefresh);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelGuwu);
    return false;
}

engine::MenuHandler ZRN_WorldBossNodeBuffer::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_WorldBossNodeBuffer, onAddBuffClicked);
    return nullptr;
}

void ZRN_WorldBossNodeBuffer::onAddBuffClicked(engine::Ref*)
{
    // Calling an empty std::function throws, so a cell without a callback ignores the tap.
    if (m_clickCallback)
        m_clickCallback(this);
}

void ZRN_WorldBossNodeBuffer::setNoBuff()
{
    if (m_pLabelTitle)
        m_pLabelTitle->setVisible(true);
    if (m_pNodeBuff)
        m_pNodeBuff->setVisible(false);
    if (m_pNodeRefresh)
        m_pNodeRefresh->setVisible(false);
    if (engine::AnimationManager* timelines = getAnimationManager())
        timelines->runAnimationsForSequenceNamed("nobuf");
}

void ZRN_WorldBossNodeBuffer::setValue(const std::string& text)
{
    // Sets the opposite visibility to setNoBuff on the same nodes, so the two can follow each
    // other in either order.
    if (m_pLabelTitle)
        m_pLabelTitle->setVisible(false);
    if (m_pNodeBuff)
        m_pNodeBuff->setVisible(true);
    if (m_pNodeRefresh)
        m_pNodeRefresh->setVisible(true);
    if (m_pLabelValue)
        m_pLabelValue->setString(text);
    if (engine::AnimationManager* timelines = getAnimationManager())
        timelines->runAnimationsForSequenceNamed("add");
}
