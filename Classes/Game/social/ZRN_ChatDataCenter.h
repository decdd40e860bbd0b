#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/net/ZRN_MsgDeliver.h"
#include "framework/tables/ZRN_Singleton.h"
#include "social/ZRN_ChatData.h"
#include "social/ZRN_ChatMsgFile.h"

// Everything chat knows: the messages of the three channels (at most 50 each, oldest first),
// the muted names, a blacklist of role ids, the last private message sent, and the
// private-chat cache file. It draws nothing. Made at the latest by the loading burst, deleted
// with the other per-login stores. Main thread only.
//
// Messages:
//   12601 request  u8 channel, str text (sendtalk_world)            reply 12602 u8 code
//   12603 push     one message entry (recvtalk_world_message)
//   12604 request  str name (sendgag_one)
//   12605 request  str name (sendungag_one)
//   12606 request  empty (sendget_gag_list)                         reply 12607 u16 n, n str
//   12608 request  u8 channel (sendtalk_recent_list)                reply 12609 u8 channel, u16 n, n entries
//   12610 request  u32 role id, str text (sendtalk_person)          reply 12611 u8 code, 1 = sent
//   12612 request  empty (sendtalk_person_offline)                  reply 12613 u16 n, n entries
class ZRN_ChatDataCenter : public ZRN_MsgDeliver, public ZRN_Singleton<ZRN_ChatDataCenter>
{
public:
    static constexpr size_t kMaxMessages = 50;

    ZRN_ChatDataCenter();
    ~ZRN_ChatDataCenter() override;

    // 12606, 12608 for channel 1, 12608 for channel 3, 12612.
    void onLoading() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    // Forgets every list, the pending message and the cache file object (the file stays).
    void onDestroy() override;

    // The array of channel 1, 2 or 3; null for any other channel.
    engine::RefVector<ZRN_ChatData>* getChatListByType(uint32_t channel);
    const std::vector<std::string>& getGagList() const { return m_vGagList; }
    ZRN_ChatMsgFile<ZRN_ChatData>* getMsgFile() const { return m_pMsgFile.get(); }

    void sendtalk_world(uint8_t channel, const std::string& text);
    void sendget_gag_list();
    void sendtalk_recent_list(uint8_t channel);
    // Remembers the addressee and text until the reply.
    void sendtalk_person(uint32_t roleId, const std::string& name, const std::string& text);
    void sendtalk_person_offline();
    // Send 12604 / 12605 and add the name to / remove it from the mute list.
    void sendgag_one(const std::string& name);
    void sendungag_one(const std::string& name);

    void recvtalk_world_message(ZRN_MsgBuffer* body);
    void recvget_gag_list(ZRN_MsgBuffer* body);
    void recvtalk_recent_list(ZRN_MsgBuffer* body);
    void recvtalk_person(ZRN_MsgBuffer* body);
    void recvtalk_person_offline(ZRN_MsgBuffer* body);

    // Reads one list entry into the channel: the entry's own channel byte is skipped, the text
    // filtered like a push; an empty sender or text becomes "unknow role" / "unknow message";
    // private entries are addressed to the player. The record stored, or null for a channel
    // with no array.
    ZRN_ChatData* addChatData(ZRN_MsgBuffer* body, uint32_t channel);
    // Drops the oldest record of a full channel, then appends.
    void insertMessage(uint32_t channel, ZRN_ChatData* record);

    // The private array becomes the cache file's list, and the file is written.
    void savePrivateChat2File();
    // Empties the private array and the cache file.
    void clearChatCache();

    // The store's own send pause, read from "config/talk_interval.xml" ("talk|talk", attribute
    // "limit" of the first element, in seconds; 0 without the file). The live pause of the
    // chat window is the chat controller's.
    void readConfigData();
    uint32_t getTalkLimit() const { return m_nTalkLimit; }
    bool talkCDFinished() const;
    int64_t getLeftCDTime() const;
    // 12602 read as the store would: on code 1 the player's own world message is appended
    // (an empty location, the server time, addressee 0) and the server time becomes the last
    // send time. The store does not register it for itself; the chat window handles 12602.
    void recvtalk_world(ZRN_MsgBuffer* body, const std::string& text);

    bool checkInBlackOder(uint32_t roleId) const;
    void throwIntoBlackOder(uint32_t roleId);
    bool isCheckIsInGAG(const std::string& name) const;

private:
    engine::RefVector<ZRN_ChatData> m_vWorld;
    engine::RefVector<ZRN_ChatData> m_vPrivate;
    engine::RefVector<ZRN_ChatData> m_vThird;
    std::vector<std::string> m_vGagList;
    std::vector<uint32_t> m_vBlackList;
    uint32_t m_nPendingRoleID;
    std::string m_strPendingName;
    std::string m_strPendingText;
    engine::RefPtr<ZRN_ChatMsgFile<ZRN_ChatData>> m_pMsgFile;
    uint32_t m_nLastSendTime;
    uint32_t m_nTalkLimit;
};
