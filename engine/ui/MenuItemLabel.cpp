/*
 * Keeps a label filling the item and coloured by the enabled state. The label's own colour is
 * remembered in m_labelColor, and updateLabelColor chooses between it and the disabled colour
 * whenever the label, the disabled colour or the enabled state changes.
 */
#include "ui/MenuItemLabel.h"

#include "ui/ChildSlot.h"
#include "ui/CreateMacros.h"

#include "ui/Label.h"

namespace engine {

MenuItemLabel* MenuItemLabel::create(Label* label, const MenuHandler& handler) {
    ENGINE_RETURN_CREATED(MenuItemLabel, initWithLabel(label, handler));
}

bool MenuItemLabel::initWithLabel(Label* label, const MenuHandler& handler) {
    if (!label || !initWithCallback(handler)) return false;
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Label* label) {
    ChildSlot::replace(this, m_label, label, 0);
    if (!label) return;
    label->setAnchorPoint(Vec2::ZERO);
    label->setPosition(Vec2::ZERO);
    // Read before updateLabelColor, which may repaint the label. With a red label on a disabled
    // item, red is kept here, the label turns grey, and enabling brings red back.
    m_labelColor = label->getColor();
    setContentSize(label->getContentSize());
    updateLabelColor();
}

void MenuItemLabel::setString(const std::string& text) {
    if (!m_label) return;
    m_label->setString(text);
    // New text can change the label's size, so the item's size is taken again.
    setContentSize(m_label->getContentSize());
}

void MenuItemLabel::setDisabledColor(const Color3B& color) {
    m_disabledColor = color;
    updateLabelColor();
}

void MenuItemLabel::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateLabelColor();
}

void MenuItemLabel::updateLabelColor() {
    if (m_label) m_label->setColor(m_enabled ? m_labelColor : m_disabledColor);
}

}  // namespace engine
