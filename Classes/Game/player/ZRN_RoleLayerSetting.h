#pragma once

#include <vector>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Layer;
class ScrollView;
} // namespace engine
class ZRN_RoleNodeSetting;

// The settings window of the home screen: the role and server names and a scrolling list of
// rows: music and sound switches (the settings "music" and "sound"), log out, the guest
// binding for a guest of the game's own account service, feedback and clearing the private-chat
// history.
//
// Layout "res/role_layer_setting.ccbi": m_pNodeContainer (the list area), m_pLabelRoleName,
// m_pLabelServerName; handler "onCloseClicked" (menu item).
class ZRN_RoleLayerSetting : public ZRN_ResWindow
{
public:
    static ZRN_RoleLayerSetting* create();
    ~ZRN_RoleLayerSetting() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;

    // A plain layer holding the rows, the first row at the top.
    engine::Layer* createSettingList();
    // "开启" and selected when on, "关闭" and normal when off; nothing for a null row.
    void setSettingStatus(ZRN_RoleNodeSetting* row, bool on);

    void onMusicClicked(ZRN_RoleNodeSetting* row);
    void onSoundClicked(ZRN_RoleNodeSetting* row);
    void onLoginOutClicked(ZRN_RoleNodeSetting* row);
    void onGuestAccountBind(ZRN_RoleNodeSetting* row);
    void onFeedbackClicked(ZRN_RoleNodeSetting* row);
    // Clears the private-chat history and says so.
    void onClearMsgClicked(ZRN_RoleNodeSetting* row);
    void onCloseClicked(engine::Ref* sender);

    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }
    // The rows of the current list, first row first.
    const std::vector<ZRN_RoleNodeSetting*>& getRows() const { return m_vRows; }

private:
    ZRN_RoleLayerSetting();

    // Shows a new list in the scroll view, scrolled to its top.
    void showList();
    // Flips the stored switch and returns its new value.
    static bool toggleSetting(const char* key);

    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Label> m_pLabelRoleName;
    engine::RefPtr<engine::Label> m_pLabelServerName;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
    std::vector<ZRN_RoleNodeSetting*> m_vRows;
};
