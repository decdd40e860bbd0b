#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "ui/TableViewDataSource.h"

#include "social/ZRN_FriendData.h"

// The rows of the chat window's partner list: row 0 the world channel, then the friends of the
// friends controller, the latest private conversation first. Rows report clicks through the
// two callbacks. Owned by its chat window.
class ZRN_ChatFriendDataSource : public engine::TableViewDataSource
{
public:
    static constexpr int kRowTag = 99;

    using FriendCallback = std::function<void(ZRN_FriendData*)>;
    using ChannelCallback = std::function<void(uint32_t channel)>;

    // New-message marks: key 0 is the world channel, any other key a private-chat partner's
    // role id. A missing key reads as false.
    static std::unordered_map<uint32_t, bool> mapNewMsg;
    // The server time of the latest private message exchanged with each role id.
    static std::unordered_map<uint32_t, uint64_t> mapLastChatTime;
    // Both maps emptied: they belong to the player signed in, and go with the chat store.
    static void clearMarks();

    ZRN_ChatFriendDataSource();
    ~ZRN_ChatFriendDataSource() override;

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;

    // The friends controller's list, in its order; empty without the controller.
    void refresh();
    // Latest private message first; friends never written to last.
    void sortList();
    ZRN_FriendData* getFriendDatabyUID(uint32_t roleId) const;
    ZRN_FriendData* getFriendDatabyName(const std::string& name) const;

    void setFriendCallback(FriendCallback callback) { m_friendCallback = std::move(callback); }
    void setChannelCallback(ChannelCallback callback) { m_channelCallback = std::move(callback); }
    void setSelectFriend(ZRN_FriendData* data) { m_pSelectFriend = data; }
    ZRN_FriendData* getSelectFriend() const { return m_pSelectFriend.get(); }
    const engine::RefVector<ZRN_FriendData>& getFriends() const { return m_vFriends; }

private:
    engine::Size m_size;
    engine::RefVector<ZRN_FriendData> m_vFriends;
    FriendCallback m_friendCallback;
    ChannelCallback m_channelCallback;
    engine::RefPtr<ZRN_FriendData> m_pSelectFriend;
};
