/*
 * Sends the chat requests and turns replies and pushes into records kept per channel. onMsgDeliver
 * picks a recv method by message number; ZRN_ChatData parses and filters the entry, and
 * appendDropping stores it under the size cap. The player's own messages are stored only when the
 * server answers with code 1, not when they are sent. The private list is also copied to a cache
 * file, which is opened by the handling of 12613, so saving before that does nothing. New-message
 * marks live in ZRN_ChatFriendDataSource, outside this object, and are cleared along with it.
 */
#include "social/ZRN_ChatDataCenter.h"

#include <algorithm>

#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/tables/ZRN_XmlFile.h"
#include "player/ZRN_RoleData.h"
#include "social/ZRN_ChatFriendDataSource.h"

#include <cstdlib>

#include <tinyxml2.h>

namespace
{
constexpr uint16_t kTalkWorld = 12601;
constexpr uint16_t kTalkWorldReply = 12602;
constexpr uint16_t kTalkPush = 12603;
constexpr uint16_t kGagOne = 12604;
constexpr uint16_t kUngagOne = 12605;
constexpr uint16_t kGagList = 12606;
constexpr uint16_t kGagListReply = 12607;
constexpr uint16_t kRecentList = 12608;
constexpr uint16_t kRecentListReply = 12609;
constexpr uint16_t kTalkPerson = 12610;
constexpr uint16_t kTalkPersonReply = 12611;
constexpr uint16_t kOffline = 12612;
constexpr uint16_t kOfflineReply = 12613;

uint32_t serverTime()
{
    // Without a socket the time is 0, so a record stamped then sorts before those with a real
    // time.
    ZRN_ClientSocket* socket = ZRN_ClientSocket::getInstance();
    return socket ? socket->getServerTime() : 0;
}

void sendText(uint16_t number, uint16_t reply, const std::string& text)
{
    // A reply number of 0 is passed by the mute requests, for which no answer is handled here.
    ZRN_OutgoingRequest request(number, reply);
    request.buffer().write(text);
    request.send(false);
}

// A message of the player's, sent now, with an empty location and no addressee yet.
ZRN_ChatData* ownRecord(uint32_t channel, const std::string& text)
{
    // The role's name, title and head are read when the record is made, which is on the reply, so
    // they show the player's state at that moment.
    ZRN_RoleData* role = ZRN_RoleData::getInstance();
    ZRN_ChatData* record = ZRN_ChatData::create();
    record->setChannelType(channel);
    record->setRoleName(role->getRoleName());
    record->setTitle(role->getTitle());
    record->setRoleID(role->getRoleID());
    record->setIsMale(role->getIsMale());
    record->setHead(role->getHead());
    record->setMessage(text);
    record->setTime(serverTime());
    return record;
}

void appendDropping(engine::RefVector<ZRN_ChatData>& list, ZRN_ChatData* record)
{
    // Index 0 is the oldest record by arrival. A list holding 50 loses one and gains one, so it
    // stays at 50.
    if (list.size() >= ZRN_ChatDataCenter::kMaxMessages)
        list.erase(0);
    list.pushBack(record);
}
} // namespace

ZRN_ChatDataCenter::ZRN_ChatDataCenter()
    : m_nPendingRoleID(0)
    , m_nLastSendTime(0)
    , m_nTalkLimit(0)
{
    // The marks and chat times belong to the player of this store.
    ZRN_ChatFriendDataSource::clearMarks();
    // A message handled by this store needs its number in this list as well as a case in
    // onMsgDeliver.
    for (int number : {kTalkWorldReply, kTalkPush, kGagListReply, kRecentListReply, kTalkPersonReply, kOfflineReply})
        msgRegister(number);
}

ZRN_ChatDataCenter::~ZRN_ChatDataCenter()
{
    ZRN_ChatFriendDataSource::clearMarks();
}

void ZRN_ChatDataCenter::onLoading()
{
    // The offline request goes last; its reply is what loads the private history from the cache
    // file.
    sendget_gag_list();
    sendtalk_recent_list(kChatChannelWorld);
    sendtalk_recent_list(kChatChannelThird);
    sendtalk_person_offline();
}

void ZRN_ChatDataCenter::onDestroy()
{
    m_vWorld.clear();
    m_vPrivate.clear();
    m_vThird.clear();
    m_vGagList.clear();
    m_vBlackList.clear();
    m_nPendingRoleID = 0;
    m_strPendingName.clear();
    m_strPendingText.clear();
    // Dropping the file object without saving leaves the file's contents as last written, and
    // savePrivateChat2File does nothing until the next 12613.
    m_pMsgFile = nullptr;
    m_nLastSendTime = 0;
    ZRN_ChatFriendDataSource::clearMarks();
}

void ZRN_ChatDataCenter::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    switch (number)
    {
    case kTalkPush:
        recvtalk_world_message(body);
        break;
    case kGagListReply:
        recvget_gag_list(body);
        break;
    case kRecentListReply:
        recvtalk_recent_list(body);
        break;
    case kTalkPersonReply:
        recvtalk_person(body);
        break;
    case kOfflineReply:
        recvtalk_person_offline(body);
        break;
    default:
        // 12602 is the chat window's.
        break;
    }
}

engine::RefVector<ZRN_ChatData>* ZRN_ChatDataCenter::getChatListByType(uint32_t channel)
{
    // The caller gets the live list, not a copy, and must check for null because the channel may
    // come straight from a message.
    switch (channel)
    {
    case kChatChannelWorld:
        return &m_vWorld;
    case kChatChannelPrivate:
        return &m_vPrivate;
    case kChatChannelThird:
        return &m_vThird;
    default:
        return nullptr;
    }
}

// 12601: u8 channel, str text.
void ZRN_ChatDataCenter::sendtalk_world(uint8_t channel, const std::string& text)
{
    ZRN_OutgoingRequest request(kTalkWorld, kTalkWorldReply);
    request.buffer().writeU8(channel);
    request.buffer().write(text);
    request.send(false);
}

void ZRN_ChatDataCenter::sendget_gag_list()
{
    ZRN_OutgoingRequest(kGagList, kGagListReply).send(false);
}

void ZRN_ChatDataCenter::sendtalk_recent_list(uint8_t channel)
{
    ZRN_OutgoingRequest request(kRecentList, kRecentListReply);
    request.buffer().writeU8(channel);
    request.send(false);
}

// 12610: u32 addressee role id, str text.
void ZRN_ChatDataCenter::sendtalk_person(uint32_t roleId, const std::string& name, const std::string& text)
{
    // The 12611 reply carries only a code, so the addressee and text are kept here for
    // recvtalk_person to build the record from.
    m_nPendingRoleID = roleId;
    m_strPendingName = name;
    m_strPendingText = text;
    ZRN_OutgoingRequest request(kTalkPerson, kTalkPersonReply);
    request.buffer().writeU32(roleId);
    request.buffer().write(text);
    request.send(false);
}

void ZRN_ChatDataCenter::sendtalk_person_offline()
{
    ZRN_OutgoingRequest(kOffline, kOfflineReply).send(false);
}

void ZRN_ChatDataCenter::sendgag_one(const std::string& name)
{
    sendText(kGagOne, 0, name);
    // The list changes at once, without waiting for the server. The check keeps a name from being
    // added twice, since sendungag_one removes just one match.
    if (!isCheckIsInGAG(name))
        m_vGagList.push_back(name);
}

void ZRN_ChatDataCenter::sendungag_one(const std::string& name)
{
    sendText(kUngagOne, 0, name);
    const auto it = std::find(m_vGagList.begin(), m_vGagList.end(), name);
    if (it != m_vGagList.end())
        m_vGagList.erase(it);
}

void ZRN_ChatDataCenter::recvtalk_world_message(ZRN_MsgBuffer* body)
{
    ZRN_ChatData* record = ZRN_ChatData::create();
    record->readMsgBuffer(body);
    // The channel byte inside the push picks the list. Anything but private or world is dropped
    // without a mark.
    switch (record->getChannelType())
    {
    case kChatChannelPrivate:
        appendDropping(m_vPrivate, record);
        savePrivateChat2File();
        // Private marks are keyed by the sender's role id; key 0 below stands for the world
        // channel.
        ZRN_ChatFriendDataSource::mapNewMsg[record->getRoleID()] = true;
        break;
    case kChatChannelWorld:
        if (checkInBlackOder(record->getRoleID()))
            break;
        appendDropping(m_vWorld, record);
        ZRN_ChatFriendDataSource::mapNewMsg[0] = true;
        break;
    default:
        break;
    }
}

void ZRN_ChatDataCenter::recvget_gag_list(ZRN_MsgBuffer* body)
{
    ZRN_MsgFieldReader reader(*body);
    // An empty name is skipped, which also covers an entry whose bytes are absent.
    reader.readList([&] {
        std::string name;
        reader.into(name);
        if (!name.empty())
            m_vGagList.push_back(name);
    });
}

void ZRN_ChatDataCenter::recvtalk_recent_list(ZRN_MsgBuffer* body)
{
    ZRN_MsgFieldReader reader(*body);
    // The channel is given once, before the entries, and decides where all of them go. addChatData
    // makes its own reader on the same body, so the loop relies on the read position being kept in
    // the buffer.
    const uint8_t channel = reader.u8();
    reader.readList([&] { addChatData(body, channel); });
}

void ZRN_ChatDataCenter::recvtalk_person(ZRN_MsgBuffer* body)
{
    ZRN_MsgFieldReader reader(*body);
    // Any other code stores nothing, so a refused message never appears in the conversation or the
    // cache file.
    if (reader.u8() != 1)
        return;
    ZRN_ChatData* record = ownRecord(kChatChannelPrivate, m_strPendingText);
    record->setTargetUID(m_nPendingRoleID);
    record->setRoleTarget(m_strPendingName);
    insertMessage(kChatChannelPrivate, record);
    savePrivateChat2File();
}

void ZRN_ChatDataCenter::recvtalk_person_offline(ZRN_MsgBuffer* body)
{
    const uint32_t owner = ZRN_RoleData::getInstance()->getRoleID();
    ZRN_ChatMsgFile<ZRN_ChatData>* file = ZRN_ChatMsgFile<ZRN_ChatData>::create();
    // Saved history is inserted before the server's offline entries, so the cap drops the oldest
    // saved ones first: starting from an empty list, 40 saved and 20 offline messages lose the
    // first 10 saved. If init fails, the store goes on without a cache file.
    if (file && file->init(owner, 0))
    {
        m_pMsgFile = file;
        // The file is the player's own copy, but it may hold words banned since.
        for (ZRN_SaveMsgData* saved : file->getMsgList().data())
        {
            // The list is typed by the base class, but this file was created for ZRN_ChatData,
            // which makes the downcast valid. insertMessage changes m_vPrivate, not the list being
            // walked.
            auto* record = static_cast<ZRN_ChatData*>(saved);
            record->filterMessage();
            insertMessage(kChatChannelPrivate, record);
        }
    }
    ZRN_MsgFieldReader reader(*body);
    reader.readList([&] {
        if (ZRN_ChatData* record = addChatData(body, kChatChannelPrivate))
            ZRN_ChatFriendDataSource::mapNewMsg[record->getRoleID()] = true;
    });
    // Saved, offline and already pushed messages may interleave in time, so the list is sorted
    // oldest first, as appendDropping expects. The sort is stable: equal times keep their order of
    // insertion. The raw pointers stay valid because m_vPrivate holds the records until the
    // ordered list replaces it.
    std::vector<ZRN_ChatData*> sorted = m_vPrivate.data();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ZRN_ChatData* a, const ZRN_ChatData* b) { return a->getTime() < b->getTime(); });
    engine::RefVector<ZRN_ChatData> ordered;
    for (ZRN_ChatData* record : sorted)
        ordered.pushBack(record);
    m_vPrivate = ordered;
}

ZRN_ChatData* ZRN_ChatDataCenter::addChatData(ZRN_MsgBuffer* body, uint32_t channel)
{
    ZRN_MsgFieldReader reader(*body);
    uint8_t ignored = 0;
    // Each entry starts with its own channel byte, which must be consumed or every later field
    // would be read one byte off.
    reader.into(ignored);
    ZRN_ChatData* record = ZRN_ChatData::create();
    record->readFields(reader);
    record->filterMessage();
    record->setChannelType(channel);
    // Placeholders are set after the filter, so they are stored exactly as written here.
    if (record->getRoleName().empty())
        record->setRoleName("unknow role");
    if (record->getMessage().empty())
        record->setMessage("unknow message");
    if (channel == kChatChannelPrivate)
    {
        ZRN_RoleData* role = ZRN_RoleData::getInstance();
        record->setTargetUID(role->getRoleID());
        record->setRoleTarget(role->getRoleName());
    }
    // Checked only after the whole entry has been read, so that an unknown channel still leaves
    // the buffer at the start of the next entry.
    if (!getChatListByType(channel))
        return nullptr;
    insertMessage(channel, record);
    return record;
}

void ZRN_ChatDataCenter::insertMessage(uint32_t channel, ZRN_ChatData* record)
{
    if (engine::RefVector<ZRN_ChatData>* list = getChatListByType(channel))
        appendDropping(*list, record);
}

void ZRN_ChatDataCenter::savePrivateChat2File()
{
    if (!m_pMsgFile)
        return;
    engine::RefVector<ZRN_SaveMsgData>& saved = m_pMsgFile->getMsgList();
    // The file's list is rebuilt from the private list on each save, so records dropped by the cap
    // leave the file too.
    saved.clear();
    for (ZRN_ChatData* record : m_vPrivate.data())
        saved.pushBack(record);
    m_pMsgFile->saveFile(ZRN_RoleData::getInstance()->getRoleID());
}

void ZRN_ChatDataCenter::clearChatCache()
{
    m_vPrivate.clear();
    if (!m_pMsgFile)
        return;
    // Saving the emptied list overwrites the stored history; clearing the lists alone would let it
    // return at the next load.
    m_pMsgFile->getMsgList().clear();
    m_pMsgFile->saveFile(ZRN_RoleData::getInstance()->getRoleID());
}

void ZRN_ChatDataCenter::readConfigData()
{
    // Reset first, so that a file that cannot be read leaves no pause rather than the previous
    // one.
    m_nTalkLimit = 0;
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml("config/talk_interval.xml");
    if (!document)
        return;
    bool first = true;
    ZRN_XmlFile::readNodes4Tinyxml2Data(document.get(), "talk|talk", [&](const tinyxml2::XMLElement* element) {
        // Later elements are still visited but ignored. An element without the attribute gives 0.
        if (first)
            m_nTalkLimit = element->UnsignedAttribute("limit");
        first = false;
        return true;
    });
}

bool ZRN_ChatDataCenter::talkCDFinished() const
{
    // The subtraction is done in signed 64 bits, so a server time behind the last send gives a
    // negative number instead of wrapping to a huge one. With a limit of 10 and a last send at
    // 100, 109 is too early and 110 is enough.
    return static_cast<int64_t>(serverTime()) - m_nLastSendTime >= m_nTalkLimit;
}

int64_t ZRN_ChatDataCenter::getLeftCDTime() const
{
    // With a limit of 10 and a last send at 100, time 107 leaves 3 seconds. The result turns
    // negative once the pause is over, -5 at 115, so callers must not take it as unsigned.
    return static_cast<int64_t>(m_nTalkLimit) + m_nLastSendTime - serverTime();
}

// 12602: u8 code, 1 = sent.
void ZRN_ChatDataCenter::recvtalk_world(ZRN_MsgBuffer* body, const std::string& text)
{
    ZRN_MsgFieldReader reader(*body);
    if (reader.u8() != 1)
        return;
    // The reply holds no text, so the caller passes in what was sent. The pause starts here, on
    // success, and a refused message does not restart it.
    insertMessage(kChatChannelWorld, ownRecord(kChatChannelWorld, text));
    m_nLastSendTime = serverTime();
}

bool ZRN_ChatDataCenter::checkInBlackOder(uint32_t roleId) const
{
    // The blacklist exists only in memory: nothing here sends or saves it, and onDestroy empties
    // it.
    return std::find(m_vBlackList.begin(), m_vBlackList.end(), roleId) != m_vBlackList.end();
}

void ZRN_ChatDataCenter::throwIntoBlackOder(uint32_t roleId)
{
    if (!checkInBlackOder(roleId))
        m_vBlackList.push_back(roleId);
}

bool ZRN_ChatDataCenter::isCheckIsInGAG(const std::string& name) const
{
    // Names are compared byte for byte, so upper and lower case count as different.
    return std::find(m_vGagList.begin(), m_vGagList.end(), name) != m_vGagList.end();
}
