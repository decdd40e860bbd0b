#pragma once

#include <string>

#include "base/RefPtr.h"
#include "ui/MenuItem.h"

namespace engine {

class Label;

// A menu item showing a label (a child); disabled, the label takes the disabled colour.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Label* label, const MenuHandler& handler = nullptr);
    bool initWithLabel(Label* label, const MenuHandler& handler);

    void setLabel(Label* label);
    Label* getLabel() const { return m_label.get(); }
    void setString(const std::string& text);
    void setDisabledColor(const Color3B& color);
    const Color3B& getDisabledColor() const { return m_disabledColor; }
    void setEnabled(bool enabled) override;

protected:
    MenuItemLabel() = default;
    void updateLabelColor();

    RefPtr<Label> m_label;
    Color3B m_disabledColor = Color3B(126, 126, 126);
    Color3B m_labelColor = Color3B::WHITE;
};

}  // namespace engine
