#include "items/ZRN_ItemNodeDetailScrollIcon.h"

#include "framework/windows/NSGameHelper.h"
#include "sprites/Sprite.h"

using namespace engine;

ZRN_ItemNodeDetailScrollIcon::ZRN_ItemNodeDetailScrollIcon()
{
    m_szResPath = "res/item_node_detail_scrollIcon.ccbi";
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_ItemNodeDetailScrollIcon::~ZRN_ItemNodeDetailScrollIcon() = default;

ZRN_ItemNodeDetailScrollIcon* ZRN_ItemNodeDetailScrollIcon::create()
{
    return initialised(new ZRN_ItemNodeDetailScrollIcon());
}

void ZRN_ItemNodeDetailScrollIcon::setIcon(std::string name)
{
    NSGameHelper::setSpriteFrame(m_pSprIcon.get(), name.c_str());
}

void ZRN_ItemNodeDetailScrollIcon::onResetWnd() {}

void ZRN_ItemNodeDetailScrollIcon::onFinishedInitialize()
{
    if (m_pNodeSize)
        setContentSize(m_pNodeSize->getContentSize());
}

bool ZRN_ItemNodeDetailScrollIcon::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprIcon);
    return false;
}
