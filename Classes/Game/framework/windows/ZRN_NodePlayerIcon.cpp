/*
 * Draws a player's head from sex, head and title; the unique id is only kept. create first runs
 * the layout loading, which ends in onFinishedInitialize and a first draw with the constructor's
 * defaults, and then setIconInfo stores the real values and draws again. Clicks go from the menu
 * to onTouchedIcon, which passes them on to onIconClicked while touches are on.
 */
#include "framework/windows/ZRN_NodePlayerIcon.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_RoleHeadSource.h"

#include "sprites/Sprite.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

#include <string>

using namespace engine;

ZRN_NodePlayerIcon::ZRN_NodePlayerIcon()
    : m_nUid(0)
    , m_bMale(true)
    , m_nHead(0)
    , m_nTitle(0)
    , m_bTouchEnable(true)
    , m_nShape(kNoShape)
{
    // Both are read by init, so they must be set here: the layout to load, and no touch blocker
    // behind the icon.
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_NodePlayerIcon::~ZRN_NodePlayerIcon() = default;

ZRN_NodePlayerIcon* ZRN_NodePlayerIcon::create(uint64_t uid, bool male, uint32_t head, uint8_t title)
{
    ZRN_NodePlayerIcon* icon = initialised(new ZRN_NodePlayerIcon());
    if (icon)
        icon->setIconInfo(uid, male, head, title);
    return icon;
}

ZRN_NodePlayerIcon* ZRN_NodePlayerIcon::createSelfIcon()
{
    bool male = true;
    uint32_t head = 0;
    uint8_t title = 0;
    if (const ZRN_RoleHeadSource* source = ZRN_RoleHeadSource::installed())
        source->getSelfHead(male, head, title);
    return create(0, male, head, title);
}

bool ZRN_NodePlayerIcon::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeShadow);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeDetail);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pFrame);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pRank);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLevel);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pCount);
    return false;
}

MenuHandler ZRN_NodePlayerIcon::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    // The switch is tested at each click and not here, so setTouchEnable works at any time.
    if (std::string(selectorName) == "onIconClicked")
        return [this](Ref* sender) { onTouchedIcon(sender); };
    return nullptr;
}

void ZRN_NodePlayerIcon::onFinishedInitialize()
{
    if (m_pNodeShadow)
        m_pNodeShadow->setVisible(false);
    if (m_pNodeDetail)
        m_pNodeDetail->setVisible(false);
    // A touch on the icon also reaches what lies below it, such as a list being dragged.
    if (m_pMenu)
        m_pMenu->setTouchesSwallows(false);
    onResetWnd();
}

void ZRN_NodePlayerIcon::onResetWnd()
{
    NSGameHelper::setRoleIcon(m_pIcon.get(), m_bMale, m_nHead, m_nTitle);
}

void ZRN_NodePlayerIcon::onIconClicked(Ref*) {}

void ZRN_NodePlayerIcon::onTouchedIcon(Ref* sender)
{
    if (m_bTouchEnable)
        onIconClicked(sender);
}

void ZRN_NodePlayerIcon::setIconInfo(uint64_t uid, bool male, uint32_t head, uint8_t title)
{
    m_nUid = uid;
    m_bMale = male;
    m_nHead = head;
    m_nTitle = title;
    onResetWnd();
}

void ZRN_NodePlayerIcon::showIconShap(uint8_t shape)
{
    // The first shape differs from kNoShape (255) and redraws; the same shape again does nothing.
    if (shape == m_nShape)
        return;
    m_nShape = shape;
    resetFrame();
}
