/*
 * Shows a description text under a title in a block of fixed size. The size comes from the layout
 * once it has loaded, and setting the text later changes only the label.
 */
#include "items/ZRN_ItemNodeDetailDesc.h"

#include "framework/windows/NSGameHelper.h"
#include "ui/Label.h"

using namespace engine;

ZRN_ItemNodeDetailDesc::ZRN_ItemNodeDetailDesc()
{
    m_szResPath = "res/item_node_detail_desc.ccbi";
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_ItemNodeDetailDesc::~ZRN_ItemNodeDetailDesc() = default;

ZRN_ItemNodeDetailDesc* ZRN_ItemNodeDetailDesc::create()
{
    return initialised(new ZRN_ItemNodeDetailDesc());
}

void ZRN_ItemNodeDetailDesc::setDescrible(std::string text)
{
    // Text set before the label is bound is dropped, not kept for later.
    if (m_pLabelDes)
        m_pLabelDes->setString(text);
}

void ZRN_ItemNodeDetailDesc::onResetWnd() {}

void ZRN_ItemNodeDetailDesc::onFinishedInitialize()
{
    NSGameHelper::setLabelOutLineColor(m_pLabelTitle.get(), 1, 2);
    // Stacking by content height needs the block's own size, which does not grow with a longer
    // text.
    if (m_pNodeSize)
        setContentSize(m_pNodeSize->getContentSize());
}

bool ZRN_ItemNodeDetailDesc::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDes);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle);
    return false;
}
