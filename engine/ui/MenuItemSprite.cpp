/*
 * Holds up to three images as children and keeps at most one of them visible. Every change of an
 * image, of the pressed state or of the enabled state ends in updateImagesVisibility, which works
 * out the choice afresh from the members, so no caller has to track what was shown before.
 */
#include "ui/MenuItemSprite.h"

#include "ui/ChildSlot.h"
#include "ui/CreateMacros.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const MenuHandler& handler) {
    return create(normal, selected, nullptr, handler);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, const MenuHandler& handler) {
    ENGINE_RETURN_CREATED(MenuItemSprite, initWithNormalSprite(normal, selected, disabled, handler));
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const MenuHandler& handler) {
    if (!initWithCallback(handler)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
    ChildSlot::replace<Node>(this, slot, image, 0);
    if (image) {
        image->setAnchorPoint(Vec2::ZERO);
        image->setPosition(Vec2::ZERO);
    }
    // A new image arrives with its own visible flag, so the choice is made again to keep it from
    // showing on top of another.
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(m_normal, image);
    // Only the normal image sets the item's size; the other two setters leave it alone.
    setContentSize(image ? image->getContentSize() : Size::ZERO);
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(m_selectedImage, image); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(m_disabled, image); }

void MenuItemSprite::selected() {
    // The base call comes first, here and in the two methods below, because the visibility choice
    // reads the state it changes.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = m_normal.get();
    if (!m_enabled && m_disabled) shown = m_disabled.get();
    // A pressed item without a selected image keeps the normal one. While the item is disabled,
    // m_selected has no effect.
    if (m_enabled && m_selected && m_selectedImage) shown = m_selectedImage.get();
    for (Node* n : {m_normal.get(), m_selectedImage.get(), m_disabled.get()}) {
        if (n) n->setVisible(n == shown);
    }
}

}  // namespace engine
