#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "framework/functions/ZRN_Function.h"
#include "framework/windows/ZRN_TableViewDataSource.h"
#include "social/ZRN_FriendAddData.h"
#include "social/ZRN_FriendData.h"
#include "social/ZRN_StrangeFriend.h"

// The controller of the friends (function type 105): the friend list, the requests other
// players sent, the strangers last recommended or searched, the role ids this client asked to
// befriend, and the daily counters, which only the server sets. It sends every friend request
// and applies every reply and push before a window sees them (it registers first). Main thread.
class ZRN_FunctionFriend : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 105;

    enum Protocol
    {
        kFriendList = 11701,
        kFriendListReply = 11702,
        kChanllenge = 11704,
        kChanllengeReply = 11705,
        kStrangerList = 11706,
        kStrangerListReply = 11707,
        kAdd = 11708,
        kAddReply = 11709,
        kAddList = 11711,
        kAddListReply = 11712,
        kAddListPush = 11713,
        kAgree = 11714,
        kAgreeReply = 11715,
        kRefuse = 11716,
        kRefuseReply = 11717,
        kRefusedPush = 11718,
        kLogoutPush = 11719,
        kExplore = 11720,
        kExploreReply = 11721,
        kRemove = 11730,
        kRemoveReply = 11731,
        kRemovedPush = 11732,
        kNewFriendPush = 11740,
        kGiveEnergy = 11741,
        kGiveEnergyReply = 11742,
        kEnergyGivenPush = 11743,
        kDrawEnergy = 11744,
        kDrawEnergyReply = 11745,
        kGiveStatePush = 11746,
        kDrawAll = 11747,
        kRenamePush = 11749,
    };
    // The row-node tag of the three data sources.
    static constexpr int kRowTag = 2016;

    using FriendSource = ZRN_TableViewDataSource<ZRN_FriendData>;
    using RequestSource = ZRN_TableViewDataSource<ZRN_FriendAddData>;
    using StrangerSource = ZRN_TableViewDataSource<ZRN_StrangeFriend>;

    // The one controller the function manager made; null before it and after its end.
    static ZRN_FunctionFriend* getInstance() { return s_pInstance; }

    ZRN_FunctionFriend();
    ~ZRN_FunctionFriend() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }

    // Asks for the friend list, then the requests.
    void onLoading() override;
    // Forgets the lists, the pending ids and the data sources; the sent list and the counters
    // stay.
    void onDestroy() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    virtual uint8_t getLeftDrawEnergyTimes() const { return m_nLeftDrawEnergyTimes; }
    virtual uint8_t getLeftChanllengeTimes() const { return m_nLeftChanllengeTimes; }
    virtual uint8_t getAllDrawEnergyTimes() const { return m_nAllDrawEnergyTimes; }
    // The energy draws of the last draw reply.
    virtual uint32_t getDrawTimes() const { return m_nDrawTimes; }

    // Requests; none is forced past a reconnect. False when the request was not queued.
    // 11701: u8 1.
    static bool send_friend_list();
    // 11704: u32 role id. Remembers the id for the reply; one challenge at a time.
    static bool send_friend_chanllenge(uint32_t roleId, const std::string& name);
    // 11706: empty.
    static bool send_friend_strangerlist();
    // 11708: u16 n, n x u32 role id. One id (the chat window's) leaves the pending ids alone;
    // a list becomes the pending ids. Both join the sent list.
    bool send_friend_add(uint32_t roleId);
    bool send_friend_add(const std::vector<uint32_t>& ids);
    // 11711: empty.
    static bool send_friend_addlist();
    // 11714 / 11716: u16 n, n x u32 role id; the ids become the pending ids.
    bool send_friend_agree(const std::vector<uint32_t>& ids);
    bool send_friend_refuse(const std::vector<uint32_t>& ids);
    // 11720: str name.
    static bool send_friend_explore(const std::string& name);
    // 11730: u8 1, u32 role id.
    static bool send_friend_remove(uint32_t roleId);
    // 11741 / 11744: u16 n, n x u32 role id.
    static bool send_friend_given_energy(const std::vector<uint32_t>& ids);
    static bool send_friend_draw_energy(const std::vector<uint32_t>& ids);
    // 11747: empty; the reply is 11745.
    static bool send_friend_draw_all();
    // The role id of the last challenge request.
    static uint32_t getChanllengeRoleID();

    bool isFriend(uint32_t roleId) const { return getFriendByID(roleId) != nullptr; }
    bool isAlreadySendAdd(uint32_t roleId) const;
    ZRN_FriendData* getFriendByID(uint32_t roleId) const;
    // False when there is no such friend.
    bool removeFriendByID(uint32_t roleId);
    // Friends whose energy can be drawn.
    uint16_t getDrawableEnergyCount() const;
    // The red dot: requests wait, or energy can be drawn with draws left, or a friend can be
    // challenged with challenges left.
    bool actived() const;

    // Sort in place with the caller's strict ordering; equal entries keep no particular order.
    void sortFriendData(const std::function<bool(ZRN_FriendData*, ZRN_FriendData*)>& before);
    void sortFreindAddData(const std::function<bool(ZRN_FriendAddData*, ZRN_FriendAddData*)>& before);

    const engine::RefVector<ZRN_FriendData>& getFriendList() const { return m_vFriends; }
    const engine::RefVector<ZRN_FriendAddData>& getFriendAddList() const { return m_vRequests; }
    const engine::RefVector<ZRN_StrangeFriend>& getStrangerList() const { return m_vStrangers; }
    const std::vector<uint32_t>& getSendList() const { return m_vSent; }
    const std::vector<uint32_t>& getPendingIDs() const { return m_vPending; }

    // Made on first request: tag 2016, not reversed. Owned by the controller.
    FriendSource* getFriendDataSource();
    RequestSource* getFriendAddDataSource();
    StrangerSource* getFriendExploreDataSource();

private:
    // 11702: u8 flag, u16 n, (flag 1) n friends; u8 left draws, u8 all draws, u8 left challenges.
    void recv_friend_list(ZRN_MsgBuffer& body);
    // 11705: u8 result (0 success); the window reads the rest.
    void recv_friend_chanllenge(ZRN_MsgBuffer& body);
    // 11707, 11721: u16 n, n strangers.
    void recv_friend_strangers(ZRN_MsgBuffer& body);
    // 11709: u8 result (1 success).
    void recv_friend_add(ZRN_MsgBuffer& body);
    // 11712 (replace), 11713 (push, append): u16 n, n requests.
    void recv_friend_addlist(ZRN_MsgBuffer& body, bool append);
    // 11715, 11717: u8 result (0 success).
    void recv_friend_answer(ZRN_MsgBuffer& body);
    // 11718: u32 role id (that player refused this client's request).
    void recv_friend_refused(ZRN_MsgBuffer& body);
    // 11719: u32 role id, u32 logout time.
    void recv_friend_logout(ZRN_MsgBuffer& body);
    // 11731: u8 result; 1: u8 (not used), u32 role id.
    void recv_friend_remove(ZRN_MsgBuffer& body);
    // 11732: u8 flag; 1: u32 role id (the other player removed this one).
    void recv_friend_removed(ZRN_MsgBuffer& body);
    // 11740: u8 flag; 1: one friend.
    void recv_friend_new(ZRN_MsgBuffer& body);
    // 11742: u8 result; unless 2: u32 role id.
    void recv_friend_given_energy(ZRN_MsgBuffer& body);
    // 11743: u32 role id (that friend gave energy).
    void recv_friend_energy_given(ZRN_MsgBuffer& body);
    // 11745: u8 result, u8 left draws, u16 n, n x u32 role id.
    void recv_friend_draw_energy(ZRN_MsgBuffer& body);
    // 11746: u32 role id, u8 give-energy state.
    void recv_friend_give_state(ZRN_MsgBuffer& body);
    // 11749: u32 role id, str name.
    void recv_friend_rename(ZRN_MsgBuffer& body);

    // u16 n, then n records of T until the first that fails to read.
    template <class T>
    static void readList(ZRN_MsgBuffer& body, engine::RefVector<T>& into);
    static bool sendIds(int number, int reply, const std::vector<uint32_t>& ids);
    void removeRequestByID(uint32_t roleId);

    static inline ZRN_FunctionFriend* s_pInstance = nullptr;

    std::vector<uint32_t> m_vSent;
    engine::RefVector<ZRN_FriendData> m_vFriends;
    engine::RefVector<ZRN_FriendAddData> m_vRequests;
    engine::RefVector<ZRN_StrangeFriend> m_vStrangers;
    std::vector<uint32_t> m_vPending;
    std::unique_ptr<RequestSource> m_pFriendAddDataSource;
    std::unique_ptr<FriendSource> m_pFriendDataSource;
    std::unique_ptr<StrangerSource> m_pFriendExploreDataSource;
    uint8_t m_nLeftDrawEnergyTimes = 0;
    uint8_t m_nAllDrawEnergyTimes = 0;
    uint8_t m_nLeftChanllengeTimes = 0;
    uint32_t m_nDrawTimes = 0;
};
