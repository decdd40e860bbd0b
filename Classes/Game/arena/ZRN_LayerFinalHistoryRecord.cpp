/*
 * Shows one match round by round in a table, with both sides' names and win counts in labels.
 * setRaceRecord is the entry point: it keeps the match, has it expanded into m_pRounds and calls
 * onResetWnd, which fills the labels and reloads the table. The table then asks this window for
 * its row count, row size and rows, all taken from m_pRounds and m_rowSize. Replay replies go to
 * the inherited recv_race_replay, and the buttons are passed on to m_pRace.
 */
#include "arena/ZRN_LayerFinalHistoryRecord.h"

#include <string>

#include "arena/ZRN_NodeFinalRecordLive.h"
#include "arena/ZRN_PerfectRaceInterface.h"
#include "arena/ZRN_RaceRecord.h"
#include "arena/ZRN_RaceRoundRecord.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

// The array is made here once and later only emptied and refilled, so the table callbacks can use
// m_pRounds without a null check.
ZRN_LayerFinalHistoryRecord::ZRN_LayerFinalHistoryRecord() : m_pRounds(engine::RefArray::create())
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerAllButBottom;
    msgRegister(ZRN_PerfectRaceInterface::kReplayReply);
}

ZRN_LayerFinalHistoryRecord::~ZRN_LayerFinalHistoryRecord() = default;

bool ZRN_LayerFinalHistoryRecord::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    // Names are matched only when the layout names this window as the target; members meant for
    // another object are left alone.
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, ttf_role_atk);
    ZRN_ASSIGN_MEMBER(name, node, ttf_role_def);
    ZRN_ASSIGN_MEMBER(name, node, ttf_atk_score);
    ZRN_ASSIGN_MEMBER(name, node, ttf_def_score);
    ZRN_ASSIGN_MEMBER(name, node, m_pResultLabel);
    ZRN_ASSIGN_MEMBER(name, node, node_container);
    return false;
}

engine::MenuHandler ZRN_LayerFinalHistoryRecord::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    // The string has to equal the selector name stored in the layout, or the button stays without
    // a handler.
    if (std::strcmp(name, "onCloseClick") == 0)
        return bindMenu(&ZRN_LayerFinalHistoryRecord::onCloseClicked);
    return nullptr;
}

engine::ControlHandler ZRN_LayerFinalHistoryRecord::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_LayerFinalHistoryRecord, onPreRecordClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_LayerFinalHistoryRecord, onRuleClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_LayerFinalHistoryRecord, onGroupRecordClicked);
    return nullptr;
}

void ZRN_LayerFinalHistoryRecord::onFinishedInitialize()
{
    // The row size is measured before makeTable, because a table asks its data source for the cell
    // size and cellSizeForTable returns this value.
    m_rowSize = ZRN_NodeFinalRecordLive::getNodeSize();
    makeTable(node_container.get(), this);
    if (m_pResultLabel)
        m_pResultLabel->setString("");
}

void ZRN_LayerFinalHistoryRecord::setRaceRecord(ZRN_RaceRecord* record)
{
    // The previous match's rounds go first, so the array holds the rounds of one match at a time.
    m_pRounds->removeAllObjects();
    m_pRecord = record;
    if (record)
        record->resolvRaceRecord(m_pRounds.get());
    onResetWnd();
}

void ZRN_LayerFinalHistoryRecord::onResetWnd()
{
    if (!m_pRecord)
        return;
    int winnerWins = 0;
    int loserWins = 0;
    std::string winner;
    std::string loser;
    // getResult gives the winner's side first, so the "atk" labels show the winner and the "def"
    // labels the loser, whoever attacked. A match won 3 to 2 puts 3 in ttf_atk_score and 2 in
    // ttf_def_score.
    m_pRecord->getResult(winnerWins, loserWins, winner, loser);
    if (ttf_atk_score)
        ttf_atk_score->setString(std::to_string(winnerWins));
    if (ttf_def_score)
        ttf_def_score->setString(std::to_string(loserWins));
    if (ttf_role_atk)
        ttf_role_atk->setString(winner);
    if (ttf_role_def)
        ttf_role_def->setString(loser);
    if (m_pTableView)
        m_pTableView->reloadData();
}

void ZRN_LayerFinalHistoryRecord::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // A replay reply passes the body on as it came, null included. A new fight only redraws from
    // the match already held; m_pRounds is not expanded again.
    if (number == ZRN_PerfectRaceInterface::kReplayReply)
        recv_race_replay(body);
    else if (number == ZRN_PerfectRaceInterface::kNewFight)
        onResetWnd();
}

void ZRN_LayerFinalHistoryRecord::onCloseClicked(engine::Ref*)
{
    // The window does not remove itself: it hands itself to the race controller's onEntryClicked.
    // Without a controller the click does nothing.
    if (m_pRace)
        m_pRace->onEntryClicked(this);
}

void ZRN_LayerFinalHistoryRecord::onRuleClicked(engine::Ref*, engine::ControlEvent)
{
    // Without a controller, or when the dialog cannot be made, nothing is pushed.
    if (ZRN_ResWindow* rule = m_pRace ? m_pRace->createRuleDialog() : nullptr)
        pushWindow(rule);
}

void ZRN_LayerFinalHistoryRecord::onPreRecordClicked(engine::Ref* sender, engine::ControlEvent)
{
    if (m_pRace)
        m_pRace->onPreRecordClicked(sender);
}

void ZRN_LayerFinalHistoryRecord::onGroupRecordClicked(engine::Ref* sender, engine::ControlEvent)
{
    if (m_pRace)
        m_pRace->onGroupRecordClicked(sender);
}

engine::Size ZRN_LayerFinalHistoryRecord::cellSizeForTable(engine::TableView*)
{
    return m_rowSize;
}

ssize_t ZRN_LayerFinalHistoryRecord::numberOfCellsInTableView(engine::TableView*)
{
    return static_cast<ssize_t>(m_pRounds->count());
}

engine::TableViewCell* ZRN_LayerFinalHistoryRecord::tableCellAtIndex(engine::TableView*, ssize_t idx)
{
    // An index outside the array or an element of another type gives a null round, and cellWith
    // then gets a null row with the usual size.
    auto* round = idx >= 0 && static_cast<size_t>(idx) < m_pRounds->count()
                      ? dynamic_cast<ZRN_RaceRoundRecord*>(m_pRounds->objectAtIndex(static_cast<size_t>(idx)))
                      : nullptr;
    ZRN_NodeFinalRecordLive* row = round ? ZRN_NodeFinalRecordLive::create(round) : nullptr;
    // Named by its round, by which a replayed walk finds the row wherever the list puts it.
    if (row)
        row->setName("round_" + std::to_string(idx + 1));
    return cellWith(row, m_rowSize);
}
