#pragma once

#include <cstdint>
#include <functional>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Menu;
class Sprite;
} // namespace engine
#include "social/ZRN_FriendData.h"

// One row of the chat partner list: the world channel (kind 1) or a friend (kind 2) with his
// head and name, highlighted while selected, with a mark for new messages.
//
// Layout "res/chat_node_friend.ccbi": m_pNodeSize (size), m_pRoleIcon (sprite), m_pMenu,
// m_pRoleNameSelect, m_pRoleNameNoSelect, m_pMsgNum (labels), m_pSpriteNewMsg (sprite),
// m_pNodeChecked (selection frame); handler "onClickRole".
class ZRN_NodeChatFriend : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/chat_node_friend.ccbi";
    static constexpr float kHeadHeight = 72.f;

    static ZRN_NodeChatFriend* create();
    ~ZRN_NodeChatFriend() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;

    void onClickRole(engine::Ref* sender);
    void SetFriendData(ZRN_FriendData* data);
    ZRN_FriendData* getFriendData() const { return m_pFriendData.get(); }
    void setChecked(bool checked);
    bool isChecked() const;
    void setNewMsgVisible(bool visible);
    bool isNewMsgVisible() const;
    uint32_t getChangeType() const { return m_nChangeType; }
    void setChangeType(uint32_t type) { m_nChangeType = type; }
    void setFriendCallback(std::function<void(ZRN_FriendData*)> callback) { m_friendCallback = std::move(callback); }
    void setChannelCallback(std::function<void(uint32_t)> callback) { m_channelCallback = std::move(callback); }

    engine::Label* getSelectedName() const { return m_pRoleNameSelect.get(); }
    engine::Label* getPlainName() const { return m_pRoleNameNoSelect.get(); }
    engine::Sprite* getRoleIcon() const { return m_pRoleIcon.get(); }

    // The row size, measured once from a row built for it.
    static engine::Size getNodeSize();

private:
    ZRN_NodeChatFriend();

    uint32_t m_nChangeType;
    engine::RefPtr<ZRN_FriendData> m_pFriendData;
    std::function<void(ZRN_FriendData*)> m_friendCallback;
    std::function<void(uint32_t)> m_channelCallback;

    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Sprite> m_pRoleIcon;
    engine::RefPtr<engine::Menu> m_pMenu;
    engine::RefPtr<engine::Label> m_pRoleNameSelect;
    engine::RefPtr<engine::Label> m_pRoleNameNoSelect;
    engine::RefPtr<engine::Label> m_pMsgNum;
    engine::RefPtr<engine::Sprite> m_pSpriteNewMsg;
    engine::RefPtr<engine::Node> m_pNodeChecked;
};
