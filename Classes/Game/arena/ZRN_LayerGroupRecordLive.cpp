/*
 * Keeps a running feed of group matches as the server pushes them and shows it in a table, with a
 * title entry wherever the round changes. Pushes arrive through onMsgDeliver, and
 * recv_race_new_fight appends to m_pFeed and reloads the table. Entries are stored oldest first,
 * while the table callbacks count from the newest. The server is told when the screen is entered
 * and left, and if no round is live once the window has appeared, the controller is asked to show
 * the group history instead.
 */
#include "arena/ZRN_LayerGroupRecordLive.h"

#include "arena/ZRN_NodeGroupRecordLive.h"
#include "arena/ZRN_PerfectRaceInterface.h"
#include "arena/ZRN_RaceRecord.h"
#include "base/RefString.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

ZRN_LayerGroupRecordLive::ZRN_LayerGroupRecordLive() : m_pFeed(engine::RefArray::create())
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerAllButBottom;
    msgRegister(ZRN_PerfectRaceInterface::kNewFight);
    msgRegister(ZRN_PerfectRaceInterface::kReplayReply);
}

ZRN_LayerGroupRecordLive::~ZRN_LayerGroupRecordLive() = default;

bool ZRN_LayerGroupRecordLive::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, node_container);
    ZRN_ASSIGN_MEMBER(name, node, label_group);
    ZRN_ASSIGN_MEMBER(name, node, m_pResultLabel);
    return false;
}

engine::MenuHandler ZRN_LayerGroupRecordLive::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    if (std::strcmp(name, "onCloseClick") == 0)
        return bindMenu(&ZRN_LayerGroupRecordLive::onCloseClicked);
    return nullptr;
}

void ZRN_LayerGroupRecordLive::onFinishedInitialize()
{
    m_rowSize = ZRN_NodeGroupRecordLive::getNodeSize();
    const float grown = makeTable(node_container.get(), this);
    if (m_pResultLabel)
    {
        // The label stays blank until a match of step 1 names a winner, and it moves down by the
        // amount makeTable returns.
        m_pResultLabel->setString("");
        m_pResultLabel->setPositionY(m_pResultLabel->getPositionY() - grown);
    }
    if (label_group && m_pRace)
        label_group->setString(ZRN_PerfectRaceInterface::getStatusString(m_pRace->getStep()));
}

void ZRN_LayerGroupRecordLive::onResetWnd()
{
    if (!m_pTableView)
        return;
    m_pTableView->reloadData();
    // Done after the reload, so each accepted push puts the list back at this offset, wherever the
    // player had scrolled to.
    m_pTableView->setContentOffset(engine::Vec2(0, 0), false);
}

void ZRN_LayerGroupRecordLive::onEnter()
{
    ZRN_RaceWindow::onEnter();
    // Paired with send_race_leave in onExit, which goes out before the base class tears down; keep
    // both calls together.
    ZRN_PerfectRaceInterface::send_race_enter();
}

void ZRN_LayerGroupRecordLive::onExit()
{
    ZRN_PerfectRaceInterface::send_race_leave();
    ZRN_RaceWindow::onExit();
}

void ZRN_LayerGroupRecordLive::onEnterTransitionDidFinish()
{
    ZRN_RaceWindow::onEnterTransitionDidFinish();
    if (!m_pRace || m_pRace->getIsLiving())
        return;
    // Not while the window is being placed: on its own schedule, which ends with it.
    scheduleOnce(
        [this](float) {
            // The controller is tested again because this runs later than the check above.
            // m_nLastGroup is still 0 if no match has been pushed to this window.
            if (m_pRace)
                m_pRace->goGroupRecordLayer(m_nLastGroup);
        },
        0.f, "noRoundLive");
}

void ZRN_LayerGroupRecordLive::onCloseClicked(engine::Ref*)
{
    if (m_pRace)
        m_pRace->onEntryClicked(this);
}

void ZRN_LayerGroupRecordLive::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    if (number == ZRN_PerfectRaceInterface::kNewFight)
        recv_race_new_fight(*body);
    else if (number == ZRN_PerfectRaceInterface::kReplayReply)
        recv_race_replay(body);
}

void ZRN_LayerGroupRecordLive::recv_race_new_fight(ZRN_MsgBuffer& body)
{
    engine::RefPtr<ZRN_RaceRecord> record(ZRN_RaceRecord::create());
    record->readMsgBuffer(body);
    m_nLastGroup = record->getGroupId();
    // A match with a group number above kGroups adds nothing to this feed.
    if (m_nLastGroup > ZRN_PerfectRaceInterface::kGroups)
        return;
    // The title goes in ahead of the first match of a step. As m_nLastAnnouncedStep starts at 0,
    // the first match with a non-zero step gets one as well.
    if (record->getStep() != m_nLastAnnouncedStep)
    {
        m_nLastAnnouncedStep = record->getStep();
        m_pFeed->addObject(engine::RefString::create(ZRN_RaceRecord::roundName(record->getStep())));
    }
    m_pFeed->addObject(record.get());
    // A match of step 1 decides who leaves the group. The first result being true means the
    // attacker won; if it is false, or there are no results, the defender is named.
    if (record->getStep() == 1 && m_pResultLabel)
    {
        const std::vector<bool>& results = record->getResults();
        const std::string& winner = !results.empty() && results[0] ? record->getAtkName() : record->getDefName();
        m_pResultLabel->setString("恭喜" + winner + "在第" + std::to_string(m_nLastGroup) + "组出线，进入决赛阶段");
    }
    if (m_pFeed->count() > kFeedLength)
        m_pFeed->removeObjectAtIndex(0);
    onResetWnd();
}

engine::Size ZRN_LayerGroupRecordLive::cellSizeForTable(engine::TableView*)
{
    return m_rowSize;
}

ssize_t ZRN_LayerGroupRecordLive::numberOfCellsInTableView(engine::TableView*)
{
    return static_cast<ssize_t>(m_pFeed->count());
}

engine::TableViewCell* ZRN_LayerGroupRecordLive::tableCellAtIndex(engine::TableView*, ssize_t idx)
{
    const ssize_t count = static_cast<ssize_t>(m_pFeed->count());
    // Counts backwards through the feed: with a title, match A and match B stored in that order,
    // idx 0 gives B, idx 1 gives A and idx 2 the title. An idx outside the feed passes null on to
    // matchOrTitleRow.
    engine::Ref* element = idx >= 0 && idx < count ? m_pFeed->objectAtIndex(static_cast<size_t>(count - 1 - idx)) : nullptr;
    return cellWith(matchOrTitleRow(element), m_rowSize);
}
