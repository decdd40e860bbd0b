/*
 * Holds a column of item nodes in a framed panel and resizes the area, the frame and the panel
 * together to fit them. onFinishedInitialize records the three layout sizes, and later resizing
 * starts from these. A refresh goes through clear, pushItem for each item, then reverseNodes and
 * adjust, since adjust stacks upwards from the bottom. Items are found again by their tag, which
 * is how activate recolours them.
 */
#include "partners/ZRN_CardNodeDetailContainer.h"

#include <vector>

#include "framework/functions/ZRN_LayerFunctionRule.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "scene/Layer.h"
#include "sprites/NineSliceSprite.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/Menu.h"

ZRN_CardNodeDetailContainer::ZRN_CardNodeDetailContainer() : m_fLineDistance(0.f)
{
    m_szResPath = "res/card_node_detail_container.ccbi";
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_CardNodeDetailContainer::~ZRN_CardNodeDetailContainer() = default;

// Names are matched only for a layout whose target is this panel; another target gets false.
bool ZRN_CardNodeDetailContainer::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuRule);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pScaleSprite);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle);
    return false;
}

engine::MenuHandler ZRN_CardNodeDetailContainer::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_CardNodeDetailContainer, onRuleClicked);
    return nullptr;
}

// The sizes must be taken here, before an item or a resize changes them: setContainerSize and
// clear work from them, and itemAreaWidth gives the wrap width of the texts.
void ZRN_CardNodeDetailContainer::onFinishedInitialize()
{
    NSGameHelper::setLabelOutLineColor(m_pLabelTitle.get(), 1, 2);
    if (m_pScaleSprite)
        m_frameSize = m_pScaleSprite->getContentSize();
    if (m_pNodeContainer)
        m_itemAreaSize = m_pNodeContainer->getContentSize();
    if (m_pNodeSize)
    {
        m_panelSize = m_pNodeSize->getContentSize();
        setContentSize(m_panelSize);
    }
}

// A null title leaves the text already on the label.
void ZRN_CardNodeDetailContainer::setTitleType(const char* title)
{
    if (m_pLabelTitle && title)
        m_pLabelTitle->setString(title);
}

// Only adds the child; its position and the panel's size stay as they are until adjust or
// setContainerSize runs.
void ZRN_CardNodeDetailContainer::pushItem(engine::Node* item)
{
    if (m_pNodeContainer && item)
        m_pNodeContainer->addChild(item);
}

std::size_t ZRN_CardNodeDetailContainer::getItemsCount() const
{
    return m_pNodeContainer ? m_pNodeContainer->getChildrenCount() : 0;
}

engine::Node* ZRN_CardNodeDetailContainer::getItemByTag(int tag) const
{
    return m_pNodeContainer ? m_pNodeContainer->getChildByTag(tag) : nullptr;
}

void ZRN_CardNodeDetailContainer::childrenForeach(const std::function<void(engine::Node*)>& call) const
{
    if (!m_pNodeContainer || !call)
        return;
    // A copy: the call may change the children.
    const std::vector<engine::Node*> items = m_pNodeContainer->getChildren().data();
    for (engine::Node* item : items)
        call(item);
}

engine::Size ZRN_CardNodeDetailContainer::getContainerSize() const
{
    return m_pNodeContainer ? m_pNodeContainer->getContentSize() : engine::Size();
}

void ZRN_CardNodeDetailContainer::setContainerSize(const engine::Size& size)
{
    // The growth is measured from the layout sizes, not the current ones, so repeated calls do not
    // add up. With an area of 100 in the layout and a new height of 140, dh is 40 and a frame of
    // 120 becomes 160; a smaller size gives a negative dh and shrinks the frame.
    const float dw = size.width - m_itemAreaSize.width;
    const float dh = size.height - m_itemAreaSize.height;
    if (m_pNodeContainer)
        m_pNodeContainer->setContentSize(size);
    if (m_pScaleSprite)
        m_pScaleSprite->setContentSize(engine::Size(m_frameSize.width + dw, m_frameSize.height + dh));
    setContentSize(engine::Size(m_panelSize.width + dw, m_panelSize.height + dh));
}

// Items of heights 30, 40 and 20 with a distance of 10 need 90 + 20 = 110 and get y 0, 40 and 90.
// Only y is set, and the width stays that of the layout. Without items the height is 0, so the
// panels return before this call when they have none.
void ZRN_CardNodeDetailContainer::adjust()
{
    if (!m_pNodeContainer)
        return;
    const engine::RefVector<engine::Node>& items = m_pNodeContainer->getChildren();
    float height = 0.f;
    for (const engine::Node* item : items)
        height += item->getContentSize().height;
    // There is one gap fewer than items; the empty check keeps the unsigned size() - 1 from
    // wrapping around.
    if (!items.empty())
        height += static_cast<float>(items.size() - 1) * m_fLineDistance;
    setContainerSize(engine::Size(m_itemAreaSize.width, height));
    float y = 0.f;
    for (engine::Node* item : items)
    {
        item->setPositionY(y);
        y += item->getContentSize().height + m_fLineDistance;
    }
}

void ZRN_CardNodeDetailContainer::reverseNodes()
{
    if (!m_pNodeContainer)
        return;
    // Moving each child, last first, to the end of its z order reverses the order.
    const std::vector<engine::Node*> items = m_pNodeContainer->getChildren().data();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        m_pNodeContainer->reorderChild(*it, (*it)->getLocalZOrder());
}

// The line distance is not reset here, only the children and the three sizes.
void ZRN_CardNodeDetailContainer::clear()
{
    if (m_pNodeContainer)
    {
        m_pNodeContainer->removeAllChildren();
        m_pNodeContainer->setContentSize(m_itemAreaSize);
    }
    if (m_pScaleSprite)
        m_pScaleSprite->setContentSize(m_frameSize);
    setContentSize(m_panelSize);
}

void ZRN_CardNodeDetailContainer::activate(bool active, uint16_t tag)
{
    engine::Node* item = getItemByTag(tag);
    if (!item)
        return;
    // Only direct children of the item are looked at; a label nested deeper keeps its colour, and
    // other nodes such as icons are passed over.
    for (engine::Node* child : item->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child))
            NSGameHelper::setLabelColor(label, NSGameHelper::LABEL_COLOR_LIGHTBG_TEXT, active ? 4 : 1);
}

engine::Label* ZRN_CardNodeDetailContainer::createTextLabel(const std::string& text, float width)
{
    engine::Label* label = engine::Label::createWithSystemFont(text, MESSAGEFONT, kFontSize, engine::Size(width, 0.f));
    if (label)
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return label;
}

// The item takes the label's size because adjust reads the height from the item. Returns null when
// either node cannot be created, so callers test the result before pushItem.
engine::Node* ZRN_CardNodeDetailContainer::createTextItem(const std::string& text, int tag)
{
    engine::Layer* item = engine::Layer::create();
    engine::Label* label = createTextLabel(text, itemAreaWidth());
    if (!item || !label)
        return nullptr;
    const engine::Size size = label->getContentSize();
    item->setContentSize(size);
    item->setTag(tag);
    label->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    item->addChild(label);
    return item;
}

void ZRN_CardNodeDetailContainer::onRuleClicked(engine::Ref*)
{
    pushDetailWindow(ZRN_LayerFunctionRule::create(kRuleId));
}
