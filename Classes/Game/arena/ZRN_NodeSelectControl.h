#pragma once

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class MenuItemImage;
class Sprite;
} // namespace engine

// A selectable toggle whose click goes to the nearest ancestor that is a
// ZRN_ControlEventDelegate (without one it selects itself; a selected toggle stays selected).
// Layout "res/main_node_select.ccbi": m_pSelectFlag (shown when selected), m_pText,
// m_pSpriteHead; menu handler "onButtonClicked".
class ZRN_NodeSelectControl : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/main_node_select.ccbi";

    static ZRN_NodeSelectControl* create();
    ~ZRN_NodeSelectControl() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override {}
    void onButtonClicked(engine::Ref* sender);

    void select();
    void unselect();
    bool getSelected() const { return m_bSelected; }
    // Nothing for a null text.
    void setText(const char* text);
    engine::Label* getTextLabel() const { return m_pText.get(); }

    ZRN_NodeSelectControl();

protected:
    engine::RefPtr<engine::MenuItemImage> m_pSelectFlag;
    engine::RefPtr<engine::Label> m_pText;
    engine::RefPtr<engine::Sprite> m_pSpriteHead;
    bool m_bSelected = false;
};
