/*
 * Turns each pushed match into rows of the live feed and redraws the feed on a timer.
 * recv_race_new_fight appends the match's rounds and a closing sentence to m_pFeed, then calls
 * star to schedule the ticks. Each tick raises m_nShownCount by one and redraws, until the count
 * reaches the feed's size. tableCellAtIndex picks the row type from the element's class.
 */
#include "arena/ZRN_LayerFinalRecordLive.h"

#include "arena/ZRN_NodeFinalRecordLive.h"
#include "arena/ZRN_NodeGroupRecordLive.h"
#include "arena/ZRN_NodePerfectRaceRround.h"
#include "arena/ZRN_PerfectRaceInterface.h"
#include "arena/ZRN_RaceRecord.h"
#include "arena/ZRN_RaceRoundRecord.h"
#include "base/RefString.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

ZRN_LayerFinalRecordLive::ZRN_LayerFinalRecordLive() = default;

ZRN_LayerFinalRecordLive::~ZRN_LayerFinalRecordLive() = default;

void ZRN_LayerFinalRecordLive::recv_race_new_fight(ZRN_MsgBuffer& body)
{
    engine::RefPtr<ZRN_RaceRecord> record(ZRN_RaceRecord::create());
    record->readMsgBuffer(body);
    record->resolvRaceRecord(m_pFeed.get());
    // An empty feed has no last round to take a winner from.
    if (m_pFeed->count() == 0)
        return;
    if (auto* last = dynamic_cast<ZRN_RaceRoundRecord*>(m_pFeed->getLastObject()))
    {
        // The winner is read from the last round's score: 3 to 2 names the attacker, 2 to 3 the
        // defender. An equal score would also name the defender.
        const std::string& winner = last->getAtkScore() > last->getDefScore() ? last->getAtkName() : last->getDefName();
        const std::string round = m_pRace ? ZRN_PerfectRaceInterface::getMatchRound(m_pRace->getStep()) : "";
        m_pFeed->addObject(engine::RefString::create("恭喜" + winner + "在" + round + "中胜出"));
    }
    star();
}

void ZRN_LayerFinalRecordLive::star()
{
    if (!m_bRunning)
        schedule([this](float dt) { tickRuningSchedule(dt); }, kRevealSeconds, "tickRuningSchedule");
}

void ZRN_LayerFinalRecordLive::tickRuningSchedule(float)
{
    // With five feed rows, five ticks raise the count from 0 to 5 and the sixth stops the timer.
    // The count is not reset, so four rows added later need only four more ticks.
    if (m_nShownCount >= static_cast<int>(m_pFeed->count()))
    {
        unscheduleAllCallbacks();
        return;
    }
    ++m_nShownCount;
    onResetWnd();
}

engine::TableViewCell* ZRN_LayerFinalRecordLive::tableCellAtIndex(engine::TableView*, ssize_t idx)
{
    engine::Ref* element = idx >= 0 && static_cast<size_t>(idx) < m_pFeed->count()
                               ? m_pFeed->objectAtIndex(static_cast<size_t>(idx))
                               : nullptr;
    engine::Node* row = nullptr;
    // The feed mixes rounds and plain sentences, so the class of the element decides the row;
    // anything else leaves the row null.
    if (auto* round = dynamic_cast<ZRN_RaceRoundRecord*>(element))
        row = ZRN_NodeFinalRecordLive::create(round);
    else if (auto* text = dynamic_cast<engine::RefString*>(element))
        if (ZRN_NodePerfectRaceRround* title = ZRN_NodePerfectRaceRround::create(0))
        {
            // Replaces whatever title create(0) set with the sentence from the feed.
            title->forceSetShowString(text->getString());
            row = title;
        }
    return cellWith(row, m_rowSize);
}
