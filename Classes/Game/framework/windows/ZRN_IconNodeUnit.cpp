/*
 * Binds the three nodes of a small icon-and-text layout and sets its text line, leaving the detail
 * setters as empty hooks for derived units.
 */
#include "framework/windows/ZRN_IconNodeUnit.h"

#include "framework/windows/ZRN_MeasuredSize.h"

#include "ui/Label.h"

using namespace engine;

ZRN_IconNodeUnit::ZRN_IconNodeUnit()
{
    m_szResPath = "res/item_node.ccbi";
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_IconNodeUnit::~ZRN_IconNodeUnit() = default;

bool ZRN_IconNodeUnit::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pText);
    return false;
}

void ZRN_IconNodeUnit::setTitle(const std::string& title)
{
    if (m_pText)
        m_pText->setString(title);
}

// Empty instead of pure, so this class can be created by itself and callers need not check which
// unit they hold.
void ZRN_IconNodeUnit::setDetail(uint16_t, uint16_t, uint32_t, int) {}

void ZRN_IconNodeUnit::setTextShowType(int) {}

// Keeps its own static size, separate from that of the icon base, and measures m_pNodeSize of a
// unit built for the purpose.
Size ZRN_IconNodeUnit::getNodeSize()
{
    static Size s_size(-1.f, -1.f);
    return measureOnce(s_size, [] { return ZRN_IconNodeUnit::create(); },
                       [](ZRN_IconNodeUnit* unit) { return unit->m_pNodeSize.get(); });
}
