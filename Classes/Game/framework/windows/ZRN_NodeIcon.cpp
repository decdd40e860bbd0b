/*
 * Carries the part of an icon that does not depend on what is drawn: the bound ids, the touch
 * switch, the suit effect and the shape. setUid and setTid store an id and run onResetWnd, which
 * has the subclass draw through refreshByUid or refreshByTid. A press passes through
 * onTouchedIcon, which drops it while touches are off, to onIconClicked and its callback.
 */
#include "framework/windows/ZRN_NodeIcon.h"

#include "framework/windows/ZRN_CustomWindow.h"

#include "layout/AnimationManager.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

using namespace engine;

ZRN_NodeIcon::ZRN_NodeIcon()
    : m_bTouchEnabled(true)
    , m_nUid(0)
    , m_nTid(0)
    , m_nShape(1)
{
    m_szResPath = "res/item_node_icon.ccbi";
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_NodeIcon::~ZRN_NodeIcon() = default;

void ZRN_NodeIcon::onResetWnd()
{
    // The unique id goes first and setTid does not clear it: after setUid(5), setTid(7) still
    // refreshes by 5. With both ids 0 nothing is redrawn.
    if (m_nUid != 0)
        refreshByUid(m_nUid);
    else if (m_nTid != 0)
        refreshByTid(m_nTid);
}

void ZRN_NodeIcon::onFinishedInitialize()
{
    if (m_pNodeShadow)
        m_pNodeShadow->setVisible(false);
    if (m_pNodeDetail)
        m_pNodeDetail->setVisible(true);
    if (m_pCount)
        m_pCount->enableOutline(Color4B(0, 0, 0, 255), 4);
    // Without swallowing, a touch on the icon also reaches the listeners beneath it.
    if (m_pMenu)
        m_pMenu->setTouchesSwallows(false);
}

bool ZRN_NodeIcon::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeShadow);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeDetail);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pFrame);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pRank);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLevel);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pCount);
    return false;
}

MenuHandler ZRN_NodeIcon::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    // The layout's handler name leads to the touch check first.
    if (std::strcmp(selectorName, "onIconClicked") == 0)
        return bindMenu(&ZRN_NodeIcon::onTouchedIcon);
    return nullptr;
}

void ZRN_NodeIcon::onIconClicked(Ref*)
{
    // A bound unique id without its callback falls through: with ids 5 and 7 and only the template
    // callback set, that one is called with 7.
    if (m_uidCallback && m_nUid != 0)
        m_uidCallback(m_nUid);
    else if (m_tidCallback && m_nTid != 0)
        m_tidCallback(m_nTid);
}

void ZRN_NodeIcon::onTouchedIcon(Ref* sender)
{
    if (m_bTouchEnabled)
        onIconClicked(sender);
}

void ZRN_NodeIcon::setUid(uint64_t uid)
{
    setUidWithoutReset(uid);
    onResetWnd();
}

void ZRN_NodeIcon::setTid(uint16_t tid)
{
    setTidWithoutReset(tid);
    onResetWnd();
}

void ZRN_NodeIcon::setTouchEnable(bool enable)
{
    // The flag is kept apart from the menu's state, so onTouchedIcon still refuses presses when
    // the layout has no menu.
    m_bTouchEnabled = enable;
    if (m_pMenu)
        m_pMenu->setEnabled(enable);
}

void ZRN_NodeIcon::activateSuitEffective()
{
    // The tag makes repeated calls harmless: once the frame has a child with it, no second effect
    // is added.
    if (!m_pFrame || m_pFrame->getChildByTag(kSuitEffectTag))
        return;
    ZRN_CustomWindow* effect = ZRN_CustomWindow::create(kSuitEffectFile);
    if (!effect)
        return;
    if (AnimationManager* timelines = effect->getAnimationManager())
        timelines->runAnimationsForSequenceNamed("Default Timeline");
    const Size& size = m_pFrame->getContentSize();
    effect->setPosition(Vec2(size.width / 2.f, size.height / 2.f));
    m_pFrame->addChild(effect, 1, kSuitEffectTag);
}

void ZRN_NodeIcon::unActivateSuitEffective()
{
    if (m_pFrame)
        m_pFrame->removeChildByTag(kSuitEffectTag, true);
}

void ZRN_NodeIcon::showIconShap(uint8_t shape)
{
    // The shape starts at 1, so asking a new icon for 1 does nothing. The new value is stored
    // first, so onShapeChanged already finds it in m_nShape.
    if (shape == m_nShape)
        return;
    m_nShape = shape;
    onShapeChanged(shape);
}
