/*
 * Shows the members of one group in a table and lets the player switch to that group's match
 * history. setGroup writes the title and passes on to requestPlayerList, which fills m_vMembers
 * from the controller m_pRace or, when that yields nothing, asks the server and waits. The reply
 * serves as a signal only: its group number is checked and the members are then queried from the
 * controller again. The table callbacks read m_vMembers, so onResetWnd has to follow a change to
 * it.
 */
#include "arena/ZRN_LayerGroupPlayerList.h"

#include "arena/ZRN_NodePerfectRacePlayer.h"
#include "arena/ZRN_PerfectRaceInterface.h"
#include "arena/ZRN_RaceFighter.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "partners/ZRN_TeamLayerCompare.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

namespace
{
constexpr int kLoadingSeconds = 15;
}

ZRN_LayerGroupPlayerList::ZRN_LayerGroupPlayerList()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerAllButBottom;
    msgRegister(ZRN_PerfectRaceInterface::kTeamViewReply);
}

ZRN_LayerGroupPlayerList::~ZRN_LayerGroupPlayerList() = default;

bool ZRN_LayerGroupPlayerList::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, node_container);
    ZRN_ASSIGN_MEMBER(name, node, ttf_grouptitle);
    ZRN_ASSIGN_MEMBER(name, node, m_pBtnViewRecord);
    return false;
}

engine::MenuHandler ZRN_LayerGroupPlayerList::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    if (std::strcmp(name, "onCloseClick") == 0)
        return bindMenu(&ZRN_LayerGroupPlayerList::onCloseClicked);
    return nullptr;
}

engine::ControlHandler ZRN_LayerGroupPlayerList::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_LayerGroupPlayerList, onViewRaceRecord);
    return nullptr;
}

void ZRN_LayerGroupPlayerList::onFinishedInitialize()
{
    // Set before makeTable, because cellSizeForTable hands out m_rowSize and a table built first
    // could ask for it too early.
    m_rowSize = ZRN_NodePerfectRacePlayer::getNodeSize();
    makeTable(node_container.get(), this);
}

void ZRN_LayerGroupPlayerList::onResetWnd()
{
    if (m_pTableView)
        m_pTableView->reloadData();
}

// The title is written only if the layout has already bound ttf_grouptitle, so load the window
// before calling this; the members are requested either way.
void ZRN_LayerGroupPlayerList::setGroup(int group)
{
    if (ttf_grouptitle)
        ttf_grouptitle->setString("第" + std::to_string(group) + "组");
    requestPlayerList(group);
}

void ZRN_LayerGroupPlayerList::requestPlayerList(int group)
{
    // Stored before the query, since onMsgDeliver compares replies with it and onViewRaceRecord
    // opens the history of this group.
    m_nGroup = group;
    if (m_pRace && m_pRace->queryFightPlayerListByGroupId(group, m_vMembers))
    {
        onResetWnd();
        return;
    }
    showLoading(kLoadingSeconds, nullptr);
    m_bWaitingList = true;
    // Registered for the length of the wait only, and before the request is sent; onMsgDeliver
    // removes it once the right group has answered.
    msgRegister(ZRN_PerfectRaceInterface::kFightListReply);
    ZRN_PerfectRaceInterface::send_race_fight_list(static_cast<uint8_t>(group));
}

void ZRN_LayerGroupPlayerList::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    if (number == ZRN_PerfectRaceInterface::kFightListReply)
    {
        // Only the own group's list ends the wait.
        uint8_t group = 0;
        // With m_nGroup at 3, a reply starting with 5 leaves the loading display, the flag and the
        // registration as they are.
        if (!body->readU8(group) || group != m_nGroup)
            return;
        msgUnRegister(ZRN_PerfectRaceInterface::kFightListReply);
        m_bWaitingList = false;
        removeLoading();
        if (m_pRace && m_pRace->queryFightPlayerListByGroupId(m_nGroup, m_vMembers))
            onResetWnd();
    }
    else if (number == ZRN_PerfectRaceInterface::kTeamViewReply)
    {
        removeLoading();
        ZRN_TeamLayerCompare::recv_team_view(*body, 1, this);
    }
}

void ZRN_LayerGroupPlayerList::onViewRaceRecord(engine::Ref*, engine::ControlEvent)
{
    if (ZRN_ResWindow* history = m_pRace ? m_pRace->createGroupRecordDialogByGroupID(m_nGroup) : nullptr)
        replaceWindow(history);
}

void ZRN_LayerGroupPlayerList::onCloseClicked(engine::Ref*)
{
    if (m_pRace)
        m_pRace->onEntryClicked(this);
}

engine::Size ZRN_LayerGroupPlayerList::cellSizeForTable(engine::TableView*)
{
    return m_rowSize;
}

ssize_t ZRN_LayerGroupPlayerList::numberOfCellsInTableView(engine::TableView*)
{
    return static_cast<ssize_t>(m_vMembers.size());
}

engine::TableViewCell* ZRN_LayerGroupPlayerList::tableCellAtIndex(engine::TableView*, ssize_t idx)
{
    // An index outside the list gives a cell without content instead of reading past the end of
    // m_vMembers.
    ZRN_RaceFighter* member =
        idx >= 0 && static_cast<size_t>(idx) < m_vMembers.size() ? m_vMembers.at(static_cast<size_t>(idx)) : nullptr;
    return cellWith(member ? ZRN_NodePerfectRacePlayer::create(member) : nullptr, m_rowSize);
}
