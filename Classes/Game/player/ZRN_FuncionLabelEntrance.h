#pragma once

#include <string>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"

namespace engine
{
class Menu;
class MenuItemLabel;
} // namespace engine

// An entrance drawn as a line of text; a click enters the function.
class ZRN_FuncionLabelEntrance : public ZRN_FunctionWindow
{
public:
    static constexpr float kFontSize = 24.f;

    static ZRN_FuncionLabelEntrance* create(ZRN_Function* function, const std::string& text);

    ~ZRN_FuncionLabelEntrance() override;

    bool init() override;
    void setLabel(const std::string& text);
    // Shows the given label instead; anything else is ignored.
    void setLabel(engine::Node* label);
    void onLabelClicked(engine::Ref* sender);

    engine::MenuItemLabel* getMenuItem() const { return m_pMenuItem.get(); }

protected:
    ZRN_FuncionLabelEntrance() = default;

private:
    engine::RefPtr<engine::MenuItemLabel> m_pMenuItem;
};
