/*
 * Stacks child nodes from the top of a framed window by their content heights. The sizes and the
 * button row position read after the layout loads are the base for later resizing. Adding a node
 * only attaches it; a separate sort measures the children and places them. A lock flag decides
 * whether that sort starts from the children's summed height or from the stack area's present
 * height.
 */
#include "items/ZRN_ItemLayerMain.h"

#include <algorithm>

#include "framework/windows/NSGameHelper.h"
#include "scene/Director.h"
#include "sprites/NineSliceSprite.h"
#include "ui/Label.h"

using namespace engine;

ZRN_ItemLayerMain::ZRN_ItemLayerMain()
    : m_bHeightLocked(false)
{
    m_szResPath = "res/item_layer_main.ccbi";
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_ItemLayerMain::~ZRN_ItemLayerMain() = default;

ZRN_ItemLayerMain* ZRN_ItemLayerMain::create()
{
    return initialised(new ZRN_ItemLayerMain());
}

void ZRN_ItemLayerMain::onFinishedInitialize()
{
    // These loaded values are the base for setContainerOffset and resetSize, so they must be read
    // before anything resizes the frame or the stack area.
    if (m_pScaleSpriteFrame)
        m_frameSize = m_pScaleSpriteFrame->getContentSize();
    if (m_pNodeContainer)
        m_containerSize = m_pNodeContainer->getContentSize();
    if (m_pNodeMenu)
        m_menuPosition = m_pNodeMenu->getPosition();
    NSGameHelper::setLabelOutLineColor(m_pLabelTitle.get(), 0, 1);
}

void ZRN_ItemLayerMain::onResetWnd() {}

void ZRN_ItemLayerMain::setTitle(const char* title)
{
    if (m_pLabelTitle)
        m_pLabelTitle->setString(title ? title : "");
}

void ZRN_ItemLayerMain::pushNode(Node* node)
{
    // The node is only attached here and gets its place at the next sortContainer call; a null
    // node is ignored.
    if (m_pNodeContainer && node)
        m_pNodeContainer->addChild(node);
}

void ZRN_ItemLayerMain::resetContainer()
{
    if (m_pNodeContainer)
        m_pNodeContainer->removeAllChildren();
}

void ZRN_ItemLayerMain::resetSize()
{
    if (m_pScaleSpriteFrame)
        m_pScaleSpriteFrame->setPreferredSize(m_frameSize);
    if (m_pNodeContainer)
        m_pNodeContainer->setContentSize(m_containerSize);
}

// dy counts from the loaded sizes, not the present ones, so calls do not add up: with a loaded
// stack height of 400, dy 50 gives 450 however often it is repeated.
void ZRN_ItemLayerMain::setContainerOffset(float dy)
{
    if (m_pNodeContainer)
        m_pNodeContainer->setContentSize(Size(m_containerSize.width, m_containerSize.height + dy));
    if (m_pScaleSpriteFrame)
        m_pScaleSpriteFrame->setPreferredSize(Size(m_frameSize.width, m_frameSize.height + dy));
    if (m_pNodeMenu)
        m_pNodeMenu->setPosition(Vec2(m_menuPosition.x, m_menuPosition.y + dy / 2));
}

void ZRN_ItemLayerMain::setContainerHeight(float height)
{
    const float current = m_pNodeContainer ? m_pNodeContainer->getContentSize().height : 0.f;
    setContainerOffset(height - current);
}

void ZRN_ItemLayerMain::lockHeight(float height)
{
    const float current = m_pScaleSpriteFrame ? m_pScaleSpriteFrame->getContentSize().height : 0.f;
    setContainerOffset(height - current);
    m_bHeightLocked = true;
}

void ZRN_ItemLayerMain::maxHeight()
{
    lockHeight(std::min(Director::getInstance()->getWinSize().height, kMaxLockedHeight));
}

void ZRN_ItemLayerMain::unLockHeight()
{
    m_bHeightLocked = false;
}

float ZRN_ItemLayerMain::childrenHeight() const
{
    float total = 0.f;
    if (m_pNodeContainer)
        for (Node* child : m_pNodeContainer->getChildren())
            total += child->getContentSize().height;
    return total;
}

void ZRN_ItemLayerMain::sortContainer()
{
    if (!m_pNodeContainer)
        return;
    float total = 0.f;
    // When locked, stacking starts at the top of the stack area and spare height stays below the
    // last child. When unlocked, it starts at the children's sum, so the last child ends at y 0.
    if (m_bHeightLocked)
        total = m_pNodeContainer->getContentSize().height;
    else
    {
        total = childrenHeight();
        setContainerHeight(total);
    }
    // total is the top edge of the next child and each position is taken as a centre: starting
    // from 300, children 100 and 200 high get y 250 and 100.
    for (Node* child : m_pNodeContainer->getChildren())
    {
        const Size size = child->getContentSize();
        child->setPosition(Vec2(size.width / 2, total - size.height / 2));
        total -= size.height;
    }
}

void ZRN_ItemLayerMain::getLeftHeight(float& out) const
{
    // The result is negative when the children are taller than the stack area: 500 with children
    // summing to 620 gives -120.
    out = (m_pNodeContainer ? m_pNodeContainer->getContentSize().height : 0.f) - childrenHeight();
}

bool ZRN_ItemLayerMain::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pScaleSpriteFrame);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeMenu);
    return false;
}

MenuHandler ZRN_ItemLayerMain::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_ItemLayerMain, onCloseClicked);
    return nullptr;
}

void ZRN_ItemLayerMain::onCloseClicked(Ref*)
{
    popWindow();
}
