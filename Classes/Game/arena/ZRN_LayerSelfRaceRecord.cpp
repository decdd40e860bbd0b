/*
 * Lists the player's own matches in a table, each record paired with a row naming its round.
 * Opening the window sends the request; when the reply comes, the records are read from m_pRace,
 * flattened into m_pList and the table is reloaded. The table callbacks then serve rows from
 * m_pList in reverse order. Replay replies arrive here too and are passed on to recv_race_replay.
 */
#include "arena/ZRN_LayerSelfRaceRecord.h"

#include "arena/ZRN_NodeGroupRecordLive.h"
#include "arena/ZRN_NodePerfectRaceRround.h"
#include "arena/ZRN_PerfectRaceInterface.h"
#include "arena/ZRN_RaceRecord.h"
#include "base/RefString.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

namespace
{
constexpr int kLoadingSeconds = 15;
}

ZRN_LayerSelfRaceRecord::ZRN_LayerSelfRaceRecord() : m_pList(engine::RefArray::create())
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerAllButBottom;
    msgRegister(ZRN_PerfectRaceInterface::kSelfRecordReply);
    msgRegister(ZRN_PerfectRaceInterface::kReplayReply);
}

ZRN_LayerSelfRaceRecord::~ZRN_LayerSelfRaceRecord() = default;

bool ZRN_LayerSelfRaceRecord::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, scale9sprite);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeContainer);
    return false;
}

engine::MenuHandler ZRN_LayerSelfRaceRecord::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_LayerSelfRaceRecord, onCloseClick);
    return nullptr;
}

void ZRN_LayerSelfRaceRecord::onFinishedInitialize()
{
    // Set before the table is made, since cellSizeForTable hands this size out for title and match
    // rows alike.
    m_rowSize = ZRN_NodeGroupRecordLive::getNodeSize();
    makeTable(m_pNodeContainer.get(), this);
    showLoading(kLoadingSeconds, nullptr);
    ZRN_PerfectRaceInterface::send_race_self_record();
}

void ZRN_LayerSelfRaceRecord::onResetWnd()
{
    if (m_pTableView)
        m_pTableView->reloadData();
}

void ZRN_LayerSelfRaceRecord::setData(const engine::RefVector<ZRN_RaceRecord>& records)
{
    m_pList->removeAllObjects();
    for (ZRN_RaceRecord* record : records)
    {
        // The title goes in just before its record, so n records make 2n rows.
        m_pList->addObject(engine::RefString::create(ZRN_RaceRecord::roundName(record->getStep())));
        m_pList->addObject(record);
    }
    onResetWnd();
}

void ZRN_LayerSelfRaceRecord::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    removeLoading();
    // The body is not read for this reply: m_pRace must already hold the new records. Without
    // m_pRace the list stays as it is.
    if (number == ZRN_PerfectRaceInterface::kSelfRecordReply && m_pRace)
        setData(m_pRace->getSelfRecords());
    else if (number == ZRN_PerfectRaceInterface::kReplayReply)
        recv_race_replay(body);
}

void ZRN_LayerSelfRaceRecord::onCloseClick(engine::Ref*)
{
    popWindow();
}

engine::Size ZRN_LayerSelfRaceRecord::cellSizeForTable(engine::TableView*)
{
    return m_rowSize;
}

ssize_t ZRN_LayerSelfRaceRecord::numberOfCellsInTableView(engine::TableView*)
{
    return static_cast<ssize_t>(m_pList->count());
}

engine::TableViewCell* ZRN_LayerSelfRaceRecord::tableCellAtIndex(engine::TableView*, ssize_t idx)
{
    const ssize_t count = static_cast<ssize_t>(m_pList->count());
    // Reads the list from its end: two records give title 1, record 1, title 2, record 2, so index
    // 0 is record 2 and index 3 is title 1. An index out of range passes a null element on.
    engine::Ref* element = idx >= 0 && idx < count ? m_pList->objectAtIndex(static_cast<size_t>(count - 1 - idx)) : nullptr;
    engine::Node* row = matchOrTitleRow(element);
    return cellWith(row, m_rowSize);
}
