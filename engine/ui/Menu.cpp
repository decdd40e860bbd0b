/*
 * Follows one touch at a time over the menu's items. Began selects the item under the touch, moved
 * shifts the selection as the finger slides, and ended activates whatever is selected by then;
 * cancelled only deselects. The two align methods place the children in a centred column or row.
 */
#include "ui/Menu.h"

#include "events/Touch.h"
#include "ui/MenuItem.h"
#include "ui/TouchListenerBinder.h"

namespace engine {

Menu* Menu::createWithItems(std::initializer_list<MenuItem*> items) {
    Menu* menu = create();
    if (!menu) return nullptr;
    int z = 0;
    for (MenuItem* item : items) {
        // Later items get a higher z; null entries are skipped and use up no z.
        if (item) menu->addChild(item, z++);
    }
    return menu;
}

bool Menu::init() {
    if (!Layer::init()) return false;
    setPosition(Vec2::ZERO);
    m_listener = TouchListenerBinder::attach(this, true);
    return true;
}

bool Menu::setTouchesSwallows(bool swallow) {
    if (!m_listener) return false;
    m_listener->setSwallowTouches(swallow);
    return true;
}

bool Menu::isTouchesSwallows() const { return m_listener && m_listener->isSwallowTouches(); }

MenuItem* Menu::itemForTouch(Touch* touch) const {
    const Vec2 world = touch->getLocation();
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // Testing in the item's own space takes its scale and rotation into account.
        const Vec2 local = item->convertToNodeSpace(world);
        if (Rect(Vec2::ZERO, item->getContentSize()).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // While a touch is tracked, a second finger is refused.
    if (m_tracking || !m_enabled || !isVisibleInTree()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    m_tracking = true;
    m_selected = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    MenuItem* current = itemForTouch(touch);
    // Current is null off the items, so sliding away deselects and sliding back selects again. The
    // item activated at the end can differ from the one first touched.
    if (current == m_selected.get()) return;
    if (m_selected) m_selected->unselected();
    m_selected = current;
    if (current) current->selected();
}

void Menu::onTouchEnded(Touch*, Event*) {
    // The state is reset before activate runs the handler, and the local reference keeps the item
    // alive. No member is touched afterwards, so the handler may remove the menu.
    RefPtr<MenuItem> item = m_selected;
    m_selected = nullptr;
    m_tracking = false;
    if (item) {
        item->unselected();
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch*, Event*) {
    if (m_selected) m_selected->unselected();
    m_selected = nullptr;
    m_tracking = false;
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starting at -padding leaves gaps only between items. Heights 40 and 20 with padding 10 give
    // 70, so y starts at 35 and the centres land at 15 and -25. Positions are centres, as for
    // items with a middle anchor.
    float height = -padding;
    for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2.f;
    for (Node* child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(Vec2(0, y - h / 2.f));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    // The same sum from left to right: widths 40 and 20 with padding 10 give centres at -15 and
    // 25.
    float width = -padding;
    for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2.f;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(Vec2(x + w / 2.f, 0));
        x += w + padding;
    }
}

}  // namespace engine
