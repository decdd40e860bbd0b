#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "social/ZRN_ChatData.h"

namespace engine
{
class ControlButton;
class EditBox;
class MenuItemImage;
class ScrollView;
class TableView;
} // namespace engine
class ZRN_ChatFriendDataSource;
#include "social/ZRN_FriendData.h"
class ZRN_NodeChatMessage;

// The chat window: on the left the partner list (the world channel, then the friends, the
// latest conversation first), on the right the messages of the channel or friend selected as
// bubbles with time separators, below them one input line and the send button. It sends
// through the chat store and handles the replies itself; the world channel's send pause is
// the chat controller's.
//
// Layout "res/chat_layer_main.ccbi" (touch blocker: the whole screen): SendButton (control
// button, handler "onCommitClicked"), m_pNodeEdit (edit box), m_pMenuItem (image menu item,
// shown while the chat gate refuses the player), m_pNodeChat (area of the messages),
// m_pNodeFriend (area of the partner list); handler "onCloseClick".
//
// Received: 12602, 12611, 12603, 10443, 11749, 11709 (the store hears 12603 and 12611 first).
class ZRN_LayerChatMain : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kLayout = "res/chat_layer_main.ccbi";
    static constexpr int kSeparatorSeconds = 179;
    static constexpr float kBubbleGap = 5.f;

    // Bound to the chat controller and initialised; null when either fails.
    static ZRN_LayerChatMain* createFor(ZRN_Function* function);
    ~ZRN_LayerChatMain() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onEnter() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    // Once a second: the send pause counted down and the button updated.
    void check(float dt) override;

    void onCloseClick(engine::Ref* sender);
    void onCommitClicked(engine::Ref* sender, engine::ControlEvent event);
    // A tap on the input line: refused in the world channel while the chat gate refuses.
    void onEditClick(engine::EditBox* box);

    // Select the friend of that role id or name, when he is in the partner list.
    void ChatByUID(uint32_t roleId);
    void ChatByName(const std::string& name);
    void RoleIconClicked(ZRN_FriendData* friendData);
    void ChannelClicked(uint32_t channel);
    // A world bubble's head: the player popup.
    void MsgRoleIconClicked(const std::string& name, uint32_t roleId);

    // Lays the shown messages out, newest at the bottom: mode 1 the saved offset of the
    // channel or friend, 2 the same messages kept in view, 3 the newest message.
    void resetChatNodes(int mode);
    // The send button: locked with "%d秒" in the world channel while the pause lasts.
    void checkSwitchNode();
    void SaveViewOffset();
    float getViewOffset(uint32_t key);

    uint32_t getChannel() const { return m_nChannel; }
    ZRN_FriendData* getSelectFriend() const { return m_pSelectFriend.get(); }
    engine::ScrollView* getMessageView() const { return m_pMessageView.get(); }
    engine::TableView* getFriendTable() const { return m_pFriendTable.get(); }
    ZRN_ChatFriendDataSource* getFriendSource() const { return m_pFriendSource.get(); }
    engine::ControlButton* getSendButton() const { return m_pSendButton.get(); }
    engine::EditBox* getEditBox() const { return m_pNodeEdit.get(); }
    engine::MenuItemImage* getGateItem() const { return m_pMenuItem.get(); }

    // The text shown for a reply code of 12602 / 12611 / 11709; empty for codes without one.
    static std::string worldReplyText(uint8_t code);
    static std::string privateReplyText(uint8_t code);
    static std::string friendAddReplyText(uint8_t code);

private:
    ZRN_LayerChatMain();

    // The records of the channel or friend shown, oldest first.
    engine::RefVector<ZRN_ChatData> shownRecords() const;
    ZRN_NodeChatMessage* bubbleOf(ZRN_ChatData* record);
    // The partner table reloaded with its scroll position kept.
    void reloadFriends();
    // The list refreshed from the friends controller and sorted, then reloaded.
    void refreshFriends();
    uint32_t currentKey() const;

    uint32_t m_nChannel;
    engine::RefPtr<ZRN_FriendData> m_pSelectFriend;
    engine::RefPtr<engine::ScrollView> m_pMessageView;
    engine::RefPtr<engine::TableView> m_pFriendTable;
    std::unique_ptr<ZRN_ChatFriendDataSource> m_pFriendSource;
    engine::RefVector<ZRN_NodeChatMessage> m_vBubbles;
    std::map<uint32_t, float> m_mapOffsets;

    engine::RefPtr<engine::ControlButton> m_pSendButton;
    engine::RefPtr<engine::EditBox> m_pNodeEdit;
    engine::RefPtr<engine::MenuItemImage> m_pMenuItem;
    engine::RefPtr<engine::Node> m_pNodeChat;
    engine::RefPtr<engine::Node> m_pNodeFriend;
};
