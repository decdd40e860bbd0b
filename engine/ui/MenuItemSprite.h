#pragma once

#include "base/RefPtr.h"
#include "ui/MenuItem.h"

namespace engine {

// A menu item showing one of three nodes (children): normal, selected while pressed, disabled
// when disabled (the normal one when there is none). Its size is the normal image's.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, const MenuHandler& handler = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, const MenuHandler& handler = nullptr);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const MenuHandler& handler);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_normal.get(); }
    Node* getSelectedImage() const { return m_selectedImage.get(); }
    Node* getDisabledImage() const { return m_disabled.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;
    bool hasSelectedLook() const override { return m_selectedImage != nullptr; }
    void replaceImage(RefPtr<Node>& slot, Node* image);
    void updateImagesVisibility();

    RefPtr<Node> m_normal;
    RefPtr<Node> m_selectedImage;
    RefPtr<Node> m_disabled;
};

}  // namespace engine
