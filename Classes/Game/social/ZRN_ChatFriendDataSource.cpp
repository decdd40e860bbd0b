/*
 * Feeds a table view with one fixed channel row followed by its own copy of the friend list,
 * ordered by the last private message. The constructor fills and sorts that copy. A later refresh
 * takes the controller's order again, so sortList must follow it to restore the chat order. Marks
 * and times are static: they outlive a single source, are shared between sources and stay until
 * clearMarks.
 */
#include "social/ZRN_ChatFriendDataSource.h"

#include <algorithm>

#include "social/ZRN_ChatDataCenter.h"
#include "social/ZRN_FriendData.h"
#include "social/ZRN_FunctionFriend.h"
#include "social/ZRN_NodeChatFriend.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

std::unordered_map<uint32_t, bool> ZRN_ChatFriendDataSource::mapNewMsg;
std::unordered_map<uint32_t, uint64_t> ZRN_ChatFriendDataSource::mapLastChatTime;

void ZRN_ChatFriendDataSource::clearMarks()
{
    mapNewMsg.clear();
    mapLastChatTime.clear();
}

ZRN_ChatFriendDataSource::ZRN_ChatFriendDataSource()
    : m_size(ZRN_NodeChatFriend::getNodeSize())
{
    refresh();
    sortList();
}

ZRN_ChatFriendDataSource::~ZRN_ChatFriendDataSource() = default;

ssize_t ZRN_ChatFriendDataSource::numberOfCellsInTableView(engine::TableView*)
{
    // One more than the friends, for the channel row: 3 friends give 4 cells, and an empty list
    // still gives 1.
    return static_cast<ssize_t>(m_vFriends.size()) + 1;
}

engine::Size ZRN_ChatFriendDataSource::cellSizeForTable(engine::TableView*)
{
    return m_size;
}

engine::TableViewCell* ZRN_ChatFriendDataSource::tableCellAtIndex(engine::TableView* table, ssize_t index)
{
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableViewCell::create();
    // A recycled cell still carries its row under kRowTag. It may have shown a different index
    // before, so both branches below set type, data, mark and check anew.
    auto* row = dynamic_cast<ZRN_NodeChatFriend*>(cell->getChildByTag(kRowTag));
    if (!row)
    {
        row = ZRN_NodeChatFriend::create();
        if (!row)
            return cell;
        row->setTag(kRowTag);
        cell->addChild(row);
        row->setPosition(engine::Vec2(m_size.width / 2.f, m_size.height / 2.f));
    }
    if (index == 0)
    {
        row->setChangeType(1);
        row->SetFriendData(nullptr);
        row->setChannelCallback(m_channelCallback);
        row->setNewMsgVisible(false);
        // No selected friend means that the channel is the selection.
        row->setChecked(!m_pSelectFriend);
        return cell;
    }
    // Index 1 is friend 0. An index past the list, such as 4 with 3 friends, gives null data and
    // so a row without mark or check.
    ZRN_FriendData* data =
        index - 1 < static_cast<ssize_t>(m_vFriends.size()) ? m_vFriends.at(static_cast<size_t>(index - 1)) : nullptr;
    row->setChangeType(2);
    row->SetFriendData(data);
    row->setFriendCallback(m_friendCallback);
    row->setNewMsgVisible(data && mapNewMsg[data->getRoleID()]);
    // Compared by role id, so another object for the same friend still counts as selected.
    row->setChecked(data && m_pSelectFriend && m_pSelectFriend->getRoleID() == data->getRoleID());
    return cell;
}

void ZRN_ChatFriendDataSource::refresh()
{
    m_vFriends.clear();
    if (ZRN_FunctionFriend* friends = ZRN_FunctionFriend::getInstance())
        for (ZRN_FriendData* data : friends->getFriendList().data())
            m_vFriends.pushBack(data);
}

void ZRN_ChatFriendDataSource::sortList()
{
    if (ZRN_ChatDataCenter* chat = ZRN_ChatDataCenter::getInstance())
        for (const ZRN_ChatData* record : chat->getChatListByType(2)->data())
            for (uint32_t id : {record->getTargetUID(), record->getRoleID()})
            {
                // A new id starts at 0 and the maximum is kept, so record order does not matter:
                // times 50, 80, 60 leave 80.
                uint64_t& latest = mapLastChatTime[id];
                latest = std::max(latest, record->getTime());
            }
    std::vector<ZRN_FriendData*> sorted = m_vFriends.data();
    // Stable, so friends with equal times, such as those still at 0, keep the order they had.
    std::stable_sort(sorted.begin(), sorted.end(), [](const ZRN_FriendData* a, const ZRN_FriendData* b) {
        return mapLastChatTime[a->getRoleID()] > mapLastChatTime[b->getRoleID()];
    });
    engine::RefVector<ZRN_FriendData> ordered;
    for (ZRN_FriendData* data : sorted)
        ordered.pushBack(data);
    m_vFriends = ordered;
}

ZRN_FriendData* ZRN_ChatFriendDataSource::getFriendDatabyUID(uint32_t roleId) const
{
    for (ZRN_FriendData* data : m_vFriends.data())
        if (data->getRoleID() == roleId)
            return data;
    return nullptr;
}

ZRN_FriendData* ZRN_ChatFriendDataSource::getFriendDatabyName(const std::string& name) const
{
    // Names must match exactly; if two friends share one, the first in the current order is
    // returned.
    for (ZRN_FriendData* data : m_vFriends.data())
        if (data->getRoleName() == name)
            return data;
    return nullptr;
}
