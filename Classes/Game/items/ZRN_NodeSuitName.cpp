/*
 * Keeps a suit's name in m_strName and copies it to the label on each reset, so a text set before
 * the label is bound appears at the next reset.
 */
#include "items/ZRN_NodeSuitName.h"

#include "framework/windows/NSGameHelper.h"
#include "ui/Label.h"

ZRN_NodeSuitName::ZRN_NodeSuitName()
{
    m_szResPath = kLayout;
}

ZRN_NodeSuitName::~ZRN_NodeSuitName() = default;

bool ZRN_NodeSuitName::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSuitName);
    return false;
}

void ZRN_NodeSuitName::onFinishedInitialize()
{
    if (m_pNodeSize)
        setContentSize(m_pNodeSize->getContentSize());
}

engine::Size ZRN_NodeSuitName::getNodeSize() const
{
    // Before the layout is bound the node's own size answers instead.
    return m_pNodeSize ? m_pNodeSize->getContentSize() : getContentSize();
}

void ZRN_NodeSuitName::setName(const char* text, uint8_t quality)
{
    // Null leaves the old name and colour in place.
    if (!text)
        return;
    m_strName = text;
    NSGameHelper::setLabelColor(m_pSuitName.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, quality);
    onResetWnd();
}

void ZRN_NodeSuitName::onResetWnd()
{
    if (m_pSuitName)
        m_pSuitName->setString(m_strName);
}
