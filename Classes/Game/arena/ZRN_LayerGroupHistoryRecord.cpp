/*
 * Loads the match history of one group page by page and lists it with a title row where a new
 * round begins. selectGroup clears the state and asks for the first page; recv_race_history
 * appends each reply to m_pList. Building a cell near the end of the table's index range asks for
 * the next page through requestPage. m_nReceived, m_nInFlight and m_bAllReceived together decide
 * what is asked for and when, so they must change in step.
 */
#include "arena/ZRN_LayerGroupHistoryRecord.h"

#include "arena/ZRN_NodeGroupRecordLive.h"
#include "arena/ZRN_NodePerfectRaceRround.h"
#include "arena/ZRN_PerfectRaceInterface.h"
#include "arena/ZRN_RaceRecord.h"
#include "base/RefString.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/NSGameHelper.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

namespace
{
// Indexed by the group number itself; the empty entry at 0 keeps group 1 at index 1. groupTitle
// checks only against kGroups, so the array needs kGroups + 1 entries.
const char* const kGroupTitles[] = {"", "第一组", "第二组", "第三组", "第四组", "第五组", "第六组", "第七组", "第八组"};
}

ZRN_LayerGroupHistoryRecord::ZRN_LayerGroupHistoryRecord() : m_pList(engine::RefArray::create())
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerAllButBottom;
    msgRegister(ZRN_PerfectRaceInterface::kHistoryReply);
    msgRegister(ZRN_PerfectRaceInterface::kReplayReply);
}

ZRN_LayerGroupHistoryRecord::~ZRN_LayerGroupHistoryRecord() = default;

const char* ZRN_LayerGroupHistoryRecord::groupTitle(int group)
{
    return group >= 0 && group <= ZRN_PerfectRaceInterface::kGroups ? kGroupTitles[group] : "";
}

bool ZRN_LayerGroupHistoryRecord::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, node_container);
    ZRN_ASSIGN_MEMBER(name, node, ttf_grouptitle);
    ZRN_ASSIGN_MEMBER(name, node, m_pResultLabel);
    return false;
}

engine::MenuHandler ZRN_LayerGroupHistoryRecord::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    // The spelling has to match the selector name in the layout; correcting it here alone would
    // leave the group buttons without a handler.
    if (std::strcmp(name, "onGruopClicked") == 0)
        return bindMenu(&ZRN_LayerGroupHistoryRecord::onGroupClicked);
    if (std::strcmp(name, "onCloseClick") == 0)
        return bindMenu(&ZRN_LayerGroupHistoryRecord::onCloseClicked);
    return nullptr;
}

engine::ControlHandler ZRN_LayerGroupHistoryRecord::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_LayerGroupHistoryRecord, onPreRecordClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_LayerGroupHistoryRecord, onRuleClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_LayerGroupHistoryRecord, onGroupRecordClicked);
    return nullptr;
}

void ZRN_LayerGroupHistoryRecord::onFinishedInitialize()
{
    m_rowSize = ZRN_NodeGroupRecordLive::getNodeSize();
    const float grown = makeTable(node_container.get(), this);
    // Without the delegate, touches on rows would not reach tableCellTouched.
    if (m_pTableView)
        m_pTableView->setDelegate(this);
    if (m_pResultLabel)
    {
        m_pResultLabel->setString("");
        // Moves the label down by the amount makeTable returned, so it keeps its place relative to
        // the grown table.
        m_pResultLabel->setPositionY(m_pResultLabel->getPositionY() - grown);
        m_pResultLabel->enableOutline(engine::Color4B::RED, 1);
    }
    if (ttf_grouptitle)
        ttf_grouptitle->enableOutline(engine::Color4B::BLACK, 2);
}

void ZRN_LayerGroupHistoryRecord::onResetWnd()
{
    if (ttf_grouptitle)
        ttf_grouptitle->setString(groupTitle(m_nGroup));
    if (m_pTableView)
        m_pTableView->reloadData();
}

void ZRN_LayerGroupHistoryRecord::selectGroup(int group)
{
    // The group is stored before the request goes out, because recv_race_history drops replies
    // whose group differs from m_nGroup.
    m_nGroup = group;
    // Marks the next accepted reply as the first page, which reloads the table from its start
    // position instead of keeping the scroll position.
    m_nFirstPage = 1;
    // The new group's request is the only one counted: a late reply of the old group is
    // ignored and leaves this count alone.
    m_nInFlight = 1;
    m_bAllReceived = false;
    m_nReceived = 0;
    m_nLastStep = 0;
    m_pList->removeAllObjects();
    if (m_pResultLabel)
        m_pResultLabel->setString("");
    ZRN_PerfectRaceInterface::send_race_history(0, static_cast<uint8_t>(group), 0, kPageSize);
    // The list is already empty here, so the old group's rows vanish at once and do not wait for
    // the reply.
    onResetWnd();
}

void ZRN_LayerGroupHistoryRecord::requestPage()
{
    ++m_nInFlight;
    // The offset counts matches, not list rows, because m_pList also holds titles. After 10
    // matches and 2 titles the next page starts at 10, not 12.
    ZRN_PerfectRaceInterface::send_race_history(0, static_cast<uint8_t>(m_nGroup), static_cast<uint16_t>(m_nReceived),
                                                kPageSize);
}

void ZRN_LayerGroupHistoryRecord::onGroupClicked(engine::Ref* sender)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The button's tag is the group number. A sender that is not a node gives 0, which the range
    // check below rejects.
    const int tag = node ? node->getTag() : 0;
    if (tag >= 1 && tag <= ZRN_PerfectRaceInterface::kGroups)
        selectGroup(tag);
}

void ZRN_LayerGroupHistoryRecord::onCloseClicked(engine::Ref*)
{
    if (m_pRace)
        m_pRace->onEntryClicked(this);
}

void ZRN_LayerGroupHistoryRecord::onRuleClicked(engine::Ref*, engine::ControlEvent)
{
    if (ZRN_ResWindow* rule = m_pRace ? m_pRace->createRuleDialog() : nullptr)
        pushWindow(rule);
}

void ZRN_LayerGroupHistoryRecord::onPreRecordClicked(engine::Ref* sender, engine::ControlEvent)
{
    if (m_pRace)
        m_pRace->onPreRecordClicked(sender);
}

void ZRN_LayerGroupHistoryRecord::onGroupRecordClicked(engine::Ref* sender, engine::ControlEvent)
{
    if (m_pRace)
        m_pRace->onGroupRecordClicked(sender);
}

void ZRN_LayerGroupHistoryRecord::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // Runs before the null check, so the loading indicator goes away even when a message has no
    // body.
    removeLoading();
    if (!body)
        return;
    switch (number)
    {
    case ZRN_PerfectRaceInterface::kHistoryReply:
        recv_race_history(*body);
        break;
    case ZRN_PerfectRaceInterface::kReplayReply:
        recv_race_replay(body);
        break;
    default:
        break;
    }
}

void ZRN_LayerGroupHistoryRecord::recv_race_history(ZRN_MsgBuffer& body)
{
    uint8_t lastStep = 0;
    uint8_t group = 0;
    // A reply for another group is dropped before it touches the list or the counters.
    if (!body.readU8(lastStep) || !body.readU8(group) || group != m_nGroup)
        return;
    // The reply says which step came before its first match, so a round split over two pages does
    // not get a second title.
    m_nLastStep = lastStep;
    uint16_t n = 0;
    body.readU16(n);
    uint16_t read = 0;
    // Stops at the announced count or at the end of the body, whichever comes first; read then
    // holds the number of matches really taken.
    for (; read < n && body.getRemaining() > 0; ++read)
    {
        ZRN_RaceRecord* record = ZRN_RaceRecord::create();
        record->readMsgBuffer(body);
        // A title goes in only where the step rises by exactly one. With a last step of 2 and
        // matches of steps 2, 3 and 3, one title is added, before the first 3, because m_nLastStep
        // is 3 by the time the second arrives.
        if (record->getStep() == m_nLastStep + 1)
        {
            m_pList->addObject(engine::RefString::create(ZRN_RaceRecord::roundName(record->getStep())));
            if (record->getStep() == 1 && m_pResultLabel)
            {
                std::string winner;
                std::string loser;
                record->getName(winner, loser);
                m_pResultLabel->setString("恭喜 " + winner + " 小组出线,进入决赛");
            }
        }
        m_pList->addObject(record);
        m_nLastStep = record->getStep();
    }
    m_nReceived += read;
    // A page that is not full is the last one. If the history ends exactly on a full page, one
    // more request brings an empty page and ends the paging.
    if (read < kPageSize)
        m_bAllReceived = true;
    if (m_pTableView)
    {
        if (m_nFirstPage == 1)
        {
            m_pTableView->reloadData();
            m_nFirstPage = 0;
        }
        else
            NSGameHelper::reloadTableViewNoChangePos(m_pTableView.get());
    }
    // Lowered only after the reload, so cells built during it still see a request in flight and do
    // not ask for another page. The test keeps the count from going below zero.
    if (m_nInFlight > 0)
        --m_nInFlight;
}

engine::Size ZRN_LayerGroupHistoryRecord::cellSizeForTable(engine::TableView*)
{
    return m_rowSize;
}

ssize_t ZRN_LayerGroupHistoryRecord::numberOfCellsInTableView(engine::TableView*)
{
    return static_cast<ssize_t>(m_pList->count());
}

engine::TableViewCell* ZRN_LayerGroupHistoryRecord::tableCellAtIndex(engine::TableView*, ssize_t idx)
{
    const ssize_t count = static_cast<ssize_t>(m_pList->count());
    // The table runs through the list backwards: with 10 elements, index 0 shows element 9 and
    // index 9 shows element 0. A title stored before its matches therefore has a higher table
    // index than they do.
    engine::Ref* element = idx >= 0 && idx < count ? m_pList->objectAtIndex(static_cast<size_t>(count - 1 - idx)) : nullptr;
    engine::Node* row = matchOrTitleRow(element);
    engine::TableViewCell* cell = cellWith(row, m_rowSize);
    // Asks for more only from the last kPageAhead indexes, with no request pending and history
    // left. Without the in-flight test, several cells built in a row would each request the same
    // offset.
    if (idx >= count - kPageAhead && m_nInFlight == 0 && !m_bAllReceived)
        requestPage();
    return cell;
}

void ZRN_LayerGroupHistoryRecord::tableCellTouched(engine::TableView*, engine::TableViewCell* cell)
{
    // This is the table index, not the list index; with 10 elements, a touched index of 2 means
    // list element 7.
    if (cell)
        m_nTouchedIndex = static_cast<int>(cell->getIdx());
}
