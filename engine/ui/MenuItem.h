#pragma once

#include "scene/Node.h"
#include "ui/Handlers.h"

namespace engine {

// An item of a Menu. Activation calls the global click hook with the item's tag, then the item's
// handler with the item; a disabled item does nothing.
//
// Activation style (the look while pressed): 0 none beyond the selected image; 1 (the default)
// as 0, and items without a selected image are tinted grey; 2 as 1, and the item shrinks to
// 0.9 of its scale.
class MenuItem : public Node {
public:
    static constexpr int kDefaultActivationStyle = 1;

    ENGINE_CREATE_FUNC(MenuItem)
    static MenuItem* create(const MenuHandler& handler);
    bool init() override;
    bool initWithCallback(const MenuHandler& handler);

    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    bool isSelected() const { return m_selected; }

    void setCallback(const MenuHandler& handler) { m_handler = handler; }
    bool hasCallback() const { return static_cast<bool>(m_handler); }
    void setActivationStyle(int style) { m_style = style; }
    int getActivationStyle() const { return m_style; }

    // The item's rectangle in its parent (position less the anchor, content size).
    Rect rect() const;

protected:
    MenuItem() = default;
    // Whether the item has a picture of its own for the pressed state.
    virtual bool hasSelectedLook() const { return false; }
    void showPressed(bool pressed);

    MenuHandler m_handler;
    bool m_enabled = true;
    bool m_selected = false;
    int m_style = kDefaultActivationStyle;
    bool m_pressLook = false;
    float m_unpressedScaleX = 1, m_unpressedScaleY = 1;
    Color3B m_unpressedColor;
};

}  // namespace engine
