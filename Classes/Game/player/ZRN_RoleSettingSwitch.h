#pragma once

#include "player/ZRN_RoleNodeSetting.h"

namespace engine
{
class MenuItemImage;
}

// A settings row with an on/off toggle in place of the button.
//
// Layout "res/role_setting_switch.ccbi": the row's members and m_pMenuItem (the toggle);
// handler "onClicked" (menu item).
class ZRN_RoleSettingSwitch : public ZRN_RoleNodeSetting
{
public:
    static ZRN_RoleSettingSwitch* create();
    ~ZRN_RoleSettingSwitch() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;

    // The toggle has no title.
    void setControlName(const char*) override {}
    void setControlStatus(int status) override;
    void onClicked(engine::Ref* sender);

    bool isOn() const { return m_bOn; }
    engine::MenuItemImage* getToggle() const { return m_pMenuItem.get(); }

private:
    ZRN_RoleSettingSwitch();

    engine::RefPtr<engine::MenuItemImage> m_pMenuItem;
    bool m_bOn = false;
};
