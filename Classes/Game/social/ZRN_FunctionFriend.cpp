/*
 * Turns friend requests into messages and applies the replies and pushes to the lists that the
 * friend windows show. onMsgDeliver picks a handler by message number, and the handlers change
 * records in place, add or remove them, or replace a whole list. Add, agree and refuse replies
 * carry no role ids that are read here, so the list senders leave theirs in m_vPending, which the
 * reply handler uses and then empties. Energy and challenge state lives partly in the friend
 * records and partly in the daily counters, and actived combines both.
 */
#include "social/ZRN_FunctionFriend.h"

#include <algorithm>

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "social/ZRN_FriendLayerMain.h"
#include "social/ZRN_FriendNodeEntrance.h"

namespace
{
// The role id of the last challenge request, for its reply.
uint32_t s_nChanllengeRoleID = 0;
} // namespace

ZRN_FunctionFriend::ZRN_FunctionFriend()
{
    s_pInstance = this;
    // These are the same numbers that onMsgDeliver has cases for. A new message needs an entry in
    // both places.
    for (int number : {kFriendListReply, kAddListReply, kAddListPush, kRemoveReply, kRemovedPush, kNewFriendPush,
                       kGiveEnergyReply, kEnergyGivenPush, kDrawEnergyReply, kGiveStatePush, kExploreReply,
                       kStrangerListReply, kAddReply, kAgreeReply, kRefuseReply, kChanllengeReply, kLogoutPush,
                       kRefusedPush, kRenamePush})
        msgRegister(number);
}

ZRN_FunctionFriend::~ZRN_FunctionFriend()
{
    // Called from a destructor, this runs this class's own onDestroy, even if a derived class
    // overrides it.
    onDestroy();
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

ZRN_Window* ZRN_FunctionFriend::createMainWindow(void*)
{
    return ZRN_FriendLayerMain::createFor(this);
}

engine::Node* ZRN_FunctionFriend::createEntrance()
{
    return ZRN_FriendNodeEntrance::create(this);
}

void ZRN_FunctionFriend::onLoading()
{
    send_friend_list();
    send_friend_addlist();
}

void ZRN_FunctionFriend::onDestroy()
{
    m_vFriends.clear();
    m_vRequests.clear();
    m_vStrangers.clear();
    m_vPending.clear();
    // Pointers handed out earlier by the three data source getters end here. The next call of a
    // getter makes a new source, so callers must ask again rather than keep the old pointer.
    m_pFriendAddDataSource.reset();
    m_pFriendDataSource.reset();
    m_pFriendExploreDataSource.reset();
}

// ---- requests

bool ZRN_FunctionFriend::send_friend_list()
{
    ZRN_OutgoingRequest request(kFriendList, kFriendListReply);
    request.buffer().writeU8(1);
    return request.send(false);
}

bool ZRN_FunctionFriend::send_friend_chanllenge(uint32_t roleId, const std::string&)
{
    // The reply handler reads only a result byte, so the id has to be kept here to find the friend
    // again. It is stored before sending and stays stored even when the send returns false.
    s_nChanllengeRoleID = roleId;
    ZRN_OutgoingRequest request(kChanllenge, kChanllengeReply);
    request.buffer().writeU32(roleId);
    return request.send(false);
}

uint32_t ZRN_FunctionFriend::getChanllengeRoleID()
{
    return s_nChanllengeRoleID;
}

bool ZRN_FunctionFriend::send_friend_strangerlist()
{
    return ZRN_OutgoingRequest(kStrangerList, kStrangerListReply).send(false);
}

bool ZRN_FunctionFriend::sendIds(int number, int reply, const std::vector<uint32_t>& ids)
{
    ZRN_OutgoingRequest request(static_cast<uint16_t>(number), static_cast<uint16_t>(reply));
    // A u16 count: a longer list cannot be sent.
    if (ids.size() > 0xFFFF)
        return false;
    // The count comes first so that the reader knows how many ids follow: {7, 9} goes out as u16
    // 2, u32 7, u32 9. An empty list still sends a message, with count 0.
    request.buffer().writeU16(static_cast<uint16_t>(ids.size()));
    for (uint32_t id : ids)
        request.buffer().writeU32(id);
    return request.send(false);
}

bool ZRN_FunctionFriend::send_friend_add(uint32_t roleId)
{
    // Recorded before the send and whatever its outcome, so isAlreadySendAdd answers true from
    // this moment on, without waiting for the server.
    m_vSent.push_back(roleId);
    return sendIds(kAdd, kAddReply, {roleId});
}

bool ZRN_FunctionFriend::send_friend_add(const std::vector<uint32_t>& ids)
{
    // recv_friend_add compares these ids with the strangers shown, to mark the ones that were
    // asked. A later list request, whether add, agree or refuse, replaces them.
    m_vPending = ids;
    m_vSent.insert(m_vSent.end(), ids.begin(), ids.end());
    return sendIds(kAdd, kAddReply, ids);
}

bool ZRN_FunctionFriend::send_friend_addlist()
{
    return ZRN_OutgoingRequest(kAddList, kAddListReply).send(false);
}

bool ZRN_FunctionFriend::send_friend_agree(const std::vector<uint32_t>& ids)
{
    // Kept so that recv_friend_answer can take these requests off the list once the server
    // confirms. Until then they stay visible in m_vRequests.
    m_vPending = ids;
    return sendIds(kAgree, kAgreeReply, ids);
}

bool ZRN_FunctionFriend::send_friend_refuse(const std::vector<uint32_t>& ids)
{
    m_vPending = ids;
    return sendIds(kRefuse, kRefuseReply, ids);
}

bool ZRN_FunctionFriend::send_friend_explore(const std::string& name)
{
    ZRN_OutgoingRequest request(kExplore, kExploreReply);
    request.buffer().write(name);
    return request.send(false);
}

bool ZRN_FunctionFriend::send_friend_remove(uint32_t roleId)
{
    ZRN_OutgoingRequest request(kRemove, kRemoveReply);
    request.buffer().writeU8(1);
    request.buffer().writeU32(roleId);
    return request.send(false);
}

bool ZRN_FunctionFriend::send_friend_given_energy(const std::vector<uint32_t>& ids)
{
    return sendIds(kGiveEnergy, kGiveEnergyReply, ids);
}

bool ZRN_FunctionFriend::send_friend_draw_energy(const std::vector<uint32_t>& ids)
{
    return sendIds(kDrawEnergy, kDrawEnergyReply, ids);
}

bool ZRN_FunctionFriend::send_friend_draw_all()
{
    // Shares its reply number with the draw by ids, so recv_friend_draw_energy applies both and
    // learns the friends concerned from the reply.
    return ZRN_OutgoingRequest(kDrawAll, kDrawEnergyReply).send(false);
}

// ---- replies and pushes

void ZRN_FunctionFriend::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // The handlers take the body by reference, so a missing one has to be turned away before the
    // switch.
    if (!body)
        return;
    switch (number)
    {
    case kFriendListReply:
        recv_friend_list(*body);
        break;
    case kAddListReply:
        recv_friend_addlist(*body, false);
        break;
    case kAddListPush:
        recv_friend_addlist(*body, true);
        break;
    case kRemoveReply:
        recv_friend_remove(*body);
        break;
    case kRemovedPush:
        recv_friend_removed(*body);
        break;
    case kNewFriendPush:
        recv_friend_new(*body);
        break;
    case kGiveEnergyReply:
        recv_friend_given_energy(*body);
        break;
    case kEnergyGivenPush:
        recv_friend_energy_given(*body);
        break;
    case kDrawEnergyReply:
        recv_friend_draw_energy(*body);
        break;
    case kGiveStatePush:
        recv_friend_give_state(*body);
        break;
    case kExploreReply:
    case kStrangerListReply:
        recv_friend_strangers(*body);
        break;
    case kAddReply:
        recv_friend_add(*body);
        break;
    case kAgreeReply:
    case kRefuseReply:
        recv_friend_answer(*body);
        break;
    case kChanllengeReply:
        recv_friend_chanllenge(*body);
        break;
    case kLogoutPush:
        recv_friend_logout(*body);
        break;
    case kRefusedPush:
        recv_friend_refused(*body);
        break;
    case kRenamePush:
        recv_friend_rename(*body);
        break;
    default:
        break;
    }
}

// Reading moves the body forward, so callers can go on with the fields behind the list. Records
// read before a failing one stay in the target, and an unreadable count adds nothing.
template <class T>
void ZRN_FunctionFriend::readList(ZRN_MsgBuffer& body, engine::RefVector<T>& into)
{
    uint16_t count = 0;
    if (!body.readU16(count))
        return;
    for (uint16_t i = 0; i < count; ++i)
    {
        T* record = T::create();
        if (!record->readMsgBuffer(body))
            break;
        into.pushBack(record);
    }
}

void ZRN_FunctionFriend::recv_friend_list(ZRN_MsgBuffer& body)
{
    uint8_t flag = 0;
    if (!body.readU8(flag))
        return;
    // With flag 1 the friends are read into a local list that then replaces the held one, so
    // nobody who has left the list lingers. With another flag the held friends stay, but the u16
    // count must still be skipped, or the three counters behind it would be read from the wrong
    // bytes.
    if (flag == 1)
    {
        engine::RefVector<ZRN_FriendData> friends;
        readList(body, friends);
        m_vFriends = std::move(friends);
    }
    else
        body.skipU16();
    ZRN_MsgFieldReader in(body);
    in.into(m_nLeftDrawEnergyTimes);
    in.into(m_nAllDrawEnergyTimes);
    in.into(m_nLeftChanllengeTimes);
}

void ZRN_FunctionFriend::recv_friend_chanllenge(ZRN_MsgBuffer& body)
{
    // Zero means success in this reply, so the variable starts at a value that cannot be taken for
    // it.
    uint8_t result = 0xFF;
    if (!body.readU8(result) || result != 0)
        return;
    // The friend may have left the list since the request; the challenge still counts against the
    // daily number below.
    if (ZRN_FriendData* data = getFriendByID(s_nChanllengeRoleID))
        data->setChanllenged(true);
    // Without the test, an unsigned 8-bit zero would wrap to 255 challenges left.
    if (m_nLeftChanllengeTimes != 0)
        --m_nLeftChanllengeTimes;
}

void ZRN_FunctionFriend::recv_friend_strangers(ZRN_MsgBuffer& body)
{
    engine::RefVector<ZRN_StrangeFriend> strangers;
    // Recommendations and search results share one list, so the latest reply of either kind
    // replaces what was there.
    readList(body, strangers);
    m_vStrangers = std::move(strangers);
}

void ZRN_FunctionFriend::recv_friend_add(ZRN_MsgBuffer& body)
{
    uint8_t result = 0;
    // Only strangers named in the last list request are marked: with 7, 8 and 9 shown and {7, 9}
    // pending, 8 keeps its state. Pending ids that are no longer shown are passed over.
    if (body.readU8(result) && result == 1)
        for (ZRN_StrangeFriend* stranger : m_vStrangers)
            if (std::find(m_vPending.begin(), m_vPending.end(), stranger->getRoleID()) != m_vPending.end())
                stranger->setAddStatus(ZRN_StrangeFriend::kAddSent);
    // Emptied on failure too, so that a later reply cannot apply the same ids again.
    m_vPending.clear();
}

void ZRN_FunctionFriend::recv_friend_addlist(ZRN_MsgBuffer& body, bool append)
{
    engine::RefVector<ZRN_FriendAddData> requests;
    readList(body, requests);
    // A push brings further requests and goes behind the held ones without a check for duplicates;
    // the reply to a list request is the whole list and replaces them.
    if (append)
        m_vRequests.pushBack(requests);
    else
        m_vRequests = std::move(requests);
}

void ZRN_FunctionFriend::recv_friend_answer(ZRN_MsgBuffer& body)
{
    uint8_t result = 0xFF;
    if (body.readU8(result) && result == 0)
        for (uint32_t id : m_vPending)
            removeRequestByID(id);
    m_vPending.clear();
}

void ZRN_FunctionFriend::recv_friend_refused(ZRN_MsgBuffer& body)
{
    uint32_t roleId = 0;
    if (!body.readU32(roleId))
        return;
    // isAlreadySendAdd searches the same list, so it answers false again once no entry for this
    // role is left. An id that was not recorded is ignored.
    const auto found = std::find(m_vSent.begin(), m_vSent.end(), roleId);
    if (found != m_vSent.end())
        m_vSent.erase(found);
}

void ZRN_FunctionFriend::recv_friend_logout(ZRN_MsgBuffer& body)
{
    uint32_t roleId = 0;
    uint32_t logoutTime = 0;
    if (!body.readU32(roleId) || !body.readU32(logoutTime))
        return;
    if (ZRN_FriendData* data = getFriendByID(roleId))
        data->setLogoutTime(logoutTime);
}

void ZRN_FunctionFriend::recv_friend_remove(ZRN_MsgBuffer& body)
{
    uint8_t result = 0;
    uint32_t roleId = 0;
    if (!body.readU8(result) || result != 1)
        return;
    // The unused byte sits between the result and the role id. Without this skip the id would be
    // read one byte too early.
    body.skipU8();
    if (body.readU32(roleId))
        removeFriendByID(roleId);
}

void ZRN_FunctionFriend::recv_friend_removed(ZRN_MsgBuffer& body)
{
    uint8_t flag = 0;
    uint32_t roleId = 0;
    if (body.readU8(flag) && flag == 1 && body.readU32(roleId))
        removeFriendByID(roleId);
}

void ZRN_FunctionFriend::recv_friend_new(ZRN_MsgBuffer& body)
{
    uint8_t flag = 0;
    if (!body.readU8(flag) || flag != 1)
        return;
    ZRN_FriendData* data = ZRN_FriendData::create();
    if (!data->readMsgBuffer(body))
        return;
    m_vFriends.pushBack(data);
    // The new friend may be someone whose request was still waiting, so that request is taken away
    // too. When there was none, the call changes nothing.
    removeRequestByID(data->getRoleID());
}

void ZRN_FunctionFriend::recv_friend_given_energy(ZRN_MsgBuffer& body)
{
    uint8_t result = 0;
    uint32_t roleId = 0;
    if (!body.readU8(result) || result == 2 || !body.readU32(roleId))
        return;
    if (ZRN_FriendData* data = getFriendByID(roleId))
        data->setGivenEnergy(ZRN_FriendData::kEnergyDone);
}

void ZRN_FunctionFriend::recv_friend_energy_given(ZRN_MsgBuffer& body)
{
    uint32_t roleId = 0;
    if (!body.readU32(roleId))
        return;
    if (ZRN_FriendData* data = getFriendByID(roleId))
        data->setDrawEnergy(ZRN_FriendData::kEnergyOpen);
}

void ZRN_FunctionFriend::recv_friend_draw_energy(ZRN_MsgBuffer& body)
{
    uint8_t left = 0;
    if (!body.skipU8().readU8(left))
        return;
    // A server that gives draws back reports no draws rather than a wrapped count.
    m_nDrawTimes = m_nLeftDrawEnergyTimes > left ? static_cast<uint32_t>(m_nLeftDrawEnergyTimes - left) : 0;
    // Stored only after the difference above is taken. With 10 draws held and 7 reported,
    // m_nDrawTimes becomes 3 and then 7 is kept; with 5 held and 7 reported it becomes 0.
    m_nLeftDrawEnergyTimes = left;
    uint16_t count = 0;
    if (!body.readU16(count))
        return;
    for (uint16_t i = 0; i < count; ++i)
    {
        uint32_t roleId = 0;
        if (!body.readU32(roleId))
            break;
        // An id that is not in the list is skipped, and the loop goes on with the rest.
        if (ZRN_FriendData* data = getFriendByID(roleId))
        {
            // Drawing also gives energy back to that friend.
            data->setDrawEnergy(ZRN_FriendData::kEnergyDone);
            data->setGivenEnergy(0);
        }
    }
}

void ZRN_FunctionFriend::recv_friend_give_state(ZRN_MsgBuffer& body)
{
    uint32_t roleId = 0;
    uint8_t state = 0;
    if (!body.readU32(roleId) || !body.readU8(state))
        return;
    if (ZRN_FriendData* data = getFriendByID(roleId))
        data->setGivenEnergy(state);
}

void ZRN_FunctionFriend::recv_friend_rename(ZRN_MsgBuffer& body)
{
    uint32_t roleId = 0;
    if (!body.readU32(roleId))
        return;
    // Read into a fresh text, so an empty name replaces the old one too.
    std::string name;
    ZRN_MsgFieldReader in(body);
    // A name that cannot be read leaves the friend's present name untouched.
    if (!in.into(name))
        return;
    if (ZRN_FriendData* data = getFriendByID(roleId))
        data->setRoleName(name);
}

// ---- lookups

bool ZRN_FunctionFriend::isAlreadySendAdd(uint32_t roleId) const
{
    return std::find(m_vSent.begin(), m_vSent.end(), roleId) != m_vSent.end();
}

// Searches from the front and returns the first match, or null. The message handlers rely on the
// null to ignore news about a role that is not, or no longer, a friend.
ZRN_FriendData* ZRN_FunctionFriend::getFriendByID(uint32_t roleId) const
{
    for (ZRN_FriendData* data : m_vFriends)
        if (data->getRoleID() == roleId)
            return data;
    return nullptr;
}

bool ZRN_FunctionFriend::removeFriendByID(uint32_t roleId)
{
    ZRN_FriendData* data = getFriendByID(roleId);
    if (!data)
        return false;
    m_vFriends.eraseObject(data);
    return true;
}

void ZRN_FunctionFriend::removeRequestByID(uint32_t roleId)
{
    // Goes on after a match, because appended pushes may hold the same role twice. The index stays
    // put after an erase, since the next entry moves into that place: removing 7 from 7, 7, 9
    // erases twice at index 0 and then steps past 9.
    for (std::size_t i = 0; i < m_vRequests.size();)
    {
        if (m_vRequests.at(i)->getRoleID() == roleId)
            m_vRequests.erase(i);
        else
            ++i;
    }
}

uint16_t ZRN_FunctionFriend::getDrawableEnergyCount() const
{
    uint16_t count = 0;
    // Draws left are not considered: five friends with open energy give 5 even when no draw
    // remains, whereas actived then ignores them. The limit keeps the 16-bit count from wrapping
    // to 0.
    for (const ZRN_FriendData* data : m_vFriends)
        if (data->getDrawEnergy() == ZRN_FriendData::kEnergyOpen && count != 0xFFFF)
            ++count;
    return count;
}

bool ZRN_FunctionFriend::actived() const
{
    if (!m_vRequests.empty())
        return true;
    // Each counter matters only together with a friend it can be spent on, so challenges left with
    // an empty friend list show nothing.
    for (const ZRN_FriendData* data : m_vFriends)
    {
        if (data->getDrawEnergy() == ZRN_FriendData::kEnergyOpen && m_nLeftDrawEnergyTimes != 0)
            return true;
        if (!data->getChanllenged() && m_nLeftChanllengeTimes != 0)
            return true;
    }
    return false;
}

void ZRN_FunctionFriend::sortFriendData(const std::function<bool(ZRN_FriendData*, ZRN_FriendData*)>& before)
{
    // Reorders the controller's own list, so everyone who reads getFriendList sees the new order.
    // It does not last: a new friend is added at the end and a full list reply brings the server's
    // order. The comparison must return false for equal entries, as std::sort requires.
    std::sort(m_vFriends.begin(), m_vFriends.end(), before);
}

void ZRN_FunctionFriend::sortFreindAddData(const std::function<bool(ZRN_FriendAddData*, ZRN_FriendAddData*)>& before)
{
    std::sort(m_vRequests.begin(), m_vRequests.end(), before);
}

ZRN_FunctionFriend::FriendSource* ZRN_FunctionFriend::getFriendDataSource()
{
    // Made once and then returned again on each call until onDestroy drops it. The tag is set
    // before anyone receives the source.
    if (!m_pFriendDataSource)
    {
        m_pFriendDataSource = std::make_unique<FriendSource>(m_vFriends);
        m_pFriendDataSource->setItemTag(kRowTag);
    }
    return m_pFriendDataSource.get();
}

ZRN_FunctionFriend::RequestSource* ZRN_FunctionFriend::getFriendAddDataSource()
{
    if (!m_pFriendAddDataSource)
    {
        m_pFriendAddDataSource = std::make_unique<RequestSource>(m_vRequests);
        m_pFriendAddDataSource->setItemTag(kRowTag);
    }
    return m_pFriendAddDataSource.get();
}

ZRN_FunctionFriend::StrangerSource* ZRN_FunctionFriend::getFriendExploreDataSource()
{
    if (!m_pFriendExploreDataSource)
    {
        m_pFriendExploreDataSource = std::make_unique<StrangerSource>(m_vStrangers);
        m_pFriendExploreDataSource->setItemTag(kRowTag);
    }
    return m_pFriendExploreDataSource.get();
}
