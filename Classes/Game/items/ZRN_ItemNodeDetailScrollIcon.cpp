/*
 * Shows one item picture between a quality back and a quality frame. doAssignCCBMember binds the
 * layout's nodes to the fields, and onFinishedInitialize then copies the size of m_pNodeSize, so
 * binding has to come first. setIcon and setStar write straight to the bound sprites and keep no
 * copy of the name or star.
 */
#include "items/ZRN_ItemNodeDetailScrollIcon.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_IconDecorationData.h"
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

void ZRN_ItemNodeDetailScrollIcon::setStar(uint8_t star)
{
    const ZRN_IconDecorationData* decorations = ZRN_IconDecorationData::getInstance();
    // Both calls get the same star, so the back and the frame show one quality.
    decorations->setIconframeback(m_pSprBack.get(), star);
    decorations->setItemIconFrame(m_pSprFrame.get(), star);
}

void ZRN_ItemNodeDetailScrollIcon::onResetWnd() {}

void ZRN_ItemNodeDetailScrollIcon::onFinishedInitialize()
{
    // Without the size node the block keeps the content size it already has.
    if (m_pNodeSize)
        setContentSize(m_pNodeSize->getContentSize());
}

bool ZRN_ItemNodeDetailScrollIcon::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprBack);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprFrame);
    return false;
}
