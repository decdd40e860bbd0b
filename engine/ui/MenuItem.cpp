/*
 * Gives a menu item its click handler and its pressed look. The menu calls selected and unselected
 * as a touch moves, and activate when it ends; showPressed saves the scale and colour on press and
 * puts them back on release.
 */
#include "ui/MenuItem.h"

#include "ui/CreateMacros.h"

#include "base/RefPtr.h"
#include "events/EventDispatcher.h"
#include "scene/Director.h"

namespace engine {

MenuItem* MenuItem::create(const MenuHandler& handler) {
    ENGINE_RETURN_CREATED(MenuItem, initWithCallback(handler));
}

bool MenuItem::init() { return initWithCallback(nullptr); }

bool MenuItem::initWithCallback(const MenuHandler& handler) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_handler = handler;
    m_enabled = true;
    m_selected = false;
    return true;
}

void MenuItem::activate() {
    if (!m_enabled) return;
    // The handler may drop the last other reference to this item.
    RefPtr<MenuItem> keep(this);
    // Sent before the handler runs, and also when there is none.
    Director::getInstance()->getEventDispatcher()->notifyClick(getTag());
    if (m_handler) {
        // The running copy survives a change of m_handler.
        const MenuHandler handler = m_handler;
        handler(this);
    }
}

void MenuItem::selected() {
    m_selected = true;
    showPressed(true);
}

void MenuItem::unselected() {
    m_selected = false;
    showPressed(false);
}

void MenuItem::setEnabled(bool enabled) { m_enabled = enabled; }

void MenuItem::showPressed(bool pressed) {
    // A repeated press would save the pressed look as the normal one: a scale of 1 would go to
    // 0.9, then 0.81.
    if (pressed == m_pressLook) return;
    if (pressed) {
        // m_pressLook stays false here, so the release restores nothing.
        if (m_style == 0) return;
        m_pressLook = true;
        m_unpressedScaleX = getScaleX();
        m_unpressedScaleY = getScaleY();
        m_unpressedColor = getColor();
        if (!hasSelectedLook()) {
            // Lets the grey reach the item's children; it stays on after release.
            setCascadeColorEnabled(true);
            setColor(Color3B(180, 180, 180));
        }
        if (m_style == 2) setScale(m_unpressedScaleX * 0.9f, m_unpressedScaleY * 0.9f);
    } else {
        m_pressLook = false;
        setColor(m_unpressedColor);
        setScale(m_unpressedScaleX, m_unpressedScaleY);
    }
}

// In the parent's space, with the item's scale left out.
Rect MenuItem::rect() const {
    const Size s = getContentSize();
    const Vec2 p = getPosition();
    return Rect(p.x - s.width * getAnchorPoint().x, p.y - s.height * getAnchorPoint().y, s.width, s.height);
}

}  // namespace engine
