/*
 * Turns the settings row into a toggle by binding a menu item and redirecting the status to it.
 * The base class still binds the other nodes, sizes the row and holds the callback. A click only
 * reports to the owner; the state shown and isOn() change when setControlStatus is called.
 */
#include "player/ZRN_RoleSettingSwitch.h"

#include "ui/MenuItemImage.h"

ZRN_RoleSettingSwitch::ZRN_RoleSettingSwitch() : ZRN_RoleNodeSetting("res/role_setting_switch.ccbi") {}

ZRN_RoleSettingSwitch::~ZRN_RoleSettingSwitch() = default;

ZRN_RoleSettingSwitch* ZRN_RoleSettingSwitch::create()
{
    return initialised(new ZRN_RoleSettingSwitch());
}

bool ZRN_RoleSettingSwitch::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    // The toggle's name is tried first; the base class then handles the names shared with the
    // plain row.
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuItem);
    return ZRN_RoleNodeSetting::doAssignCCBMember(target, memberName, node);
}

engine::MenuHandler ZRN_RoleSettingSwitch::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_RoleSettingSwitch, onClicked);
    return nullptr;
}

void ZRN_RoleSettingSwitch::onFinishedInitialize()
{
    ZRN_RoleNodeSetting::onFinishedInitialize();
    if (m_pMenuItem)
        m_pMenuItem->setActivationStyle(0);
}

void ZRN_RoleSettingSwitch::setControlStatus(int status)
{
    // An unknown status, such as 0 or 3, keeps both the flag and the toggle as they were.
    if (status != kStatusNormal && status != kStatusSelected)
        return;
    // Recorded before the toggle is checked, so isOn() is right even when the layout bound no
    // toggle.
    m_bOn = status == kStatusSelected;
    if (!m_pMenuItem)
        return;
    if (m_bOn)
        m_pMenuItem->selected();
    else
        m_pMenuItem->unselected();
}

void ZRN_RoleSettingSwitch::onClicked(engine::Ref*)
{
    // Does not flip m_bOn; the callback still sees the state from before the click and has to call
    // setControlStatus to change it.
    runCallBack();
}
