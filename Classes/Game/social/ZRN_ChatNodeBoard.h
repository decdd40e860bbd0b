#pragma once

#include <cstdint>
#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
}

// The popup of a world-chat sender: an invitation to befriend him, with a friend request and a
// look at his formation. Either action closes it; the chat window shows the replies.
//
// Layout "res/chat_layer_function.ccbi" (touch blocker: the whole screen): m_pNodeContent
// (area of the invitation), m_pLabelRoleName; handlers "onCloseClick" (menu item),
// "onAddFriendClick" and "onCompareClick" (control buttons).
class ZRN_ChatNodeBoard : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/chat_layer_function.ccbi";
    static constexpr int kLoadingSeconds = 15;

    static ZRN_ChatNodeBoard* create(const std::string& name, uint32_t roleId);
    ~ZRN_ChatNodeBoard() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onResetWnd() override;

    void SetNameUID(const std::string& name, uint32_t roleId);
    void onCloseClick(engine::Ref* sender);
    void onAddFriendClick(engine::Ref* sender, engine::ControlEvent event);
    void onCompareClick(engine::Ref* sender, engine::ControlEvent event);

    // The invitation's mark-up with the name made safe for it.
    static std::string invitation(const std::string& name);
    engine::Node* getContentNode() const { return m_pNodeContent.get(); }

private:
    ZRN_ChatNodeBoard();

    std::string m_strName;
    uint32_t m_nRoleID;
    engine::RefPtr<engine::Node> m_pNodeContent;
    engine::RefPtr<engine::Label> m_pLabelRoleName;
};
