/*
 * Paints one list row from a whole match: both names, win and lose marks, and a line naming who
 * goes on. create() builds the layout, then setData() keeps the record and repaints through
 * onResetWnd(). The first entry of the record's results picks the winner, and the first entry of
 * its report uids is the one replayed. A row without a record, or with a record that has no uids,
 * ignores the replay tap.
 */
#include "arena/ZRN_NodeGroupRecordLive.h"

#include "arena/ZRN_RaceRecord.h"
#include "arena/ZRN_RaceWindow.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

ZRN_NodeGroupRecordLive::ZRN_NodeGroupRecordLive()
{
    m_szResPath = kLayout;
}

ZRN_NodeGroupRecordLive::~ZRN_NodeGroupRecordLive() = default;

ZRN_NodeGroupRecordLive* ZRN_NodeGroupRecordLive::create(ZRN_RaceRecord* record)
{
    ZRN_NodeGroupRecordLive* row = initialised(new ZRN_NodeGroupRecordLive());
    if (row && record)
        row->setData(record);
    return row;
}

engine::Size ZRN_NodeGroupRecordLive::getNodeSize()
{
    return ZRN_RaceWindow::measuredSize<ZRN_NodeGroupRecordLive>();
}

bool ZRN_NodeGroupRecordLive::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    if (std::strcmp(name, "cellSize") == 0)
        return assignMember(m_pCellSize, node, name, __FILE__, __func__, __LINE__);
    ZRN_ASSIGN_MEMBER(name, node, ttf_atk_name);
    ZRN_ASSIGN_MEMBER(name, node, ttf_def_name);
    ZRN_ASSIGN_MEMBER(name, node, ttf_win);
    ZRN_ASSIGN_MEMBER(name, node, sp_atk_win);
    ZRN_ASSIGN_MEMBER(name, node, sp_atk_lose);
    ZRN_ASSIGN_MEMBER(name, node, sp_def_win);
    ZRN_ASSIGN_MEMBER(name, node, sp_def_lose);
    return false;
}

void ZRN_NodeGroupRecordLive::setData(ZRN_RaceRecord* record)
{
    m_pRecord = record;
    // The outline is applied here, after the labels are bound, and once more each time the row is
    // given another record.
    outlineRed(ttf_win.get(), 1);
    onResetWnd();
}

void ZRN_NodeGroupRecordLive::onResetWnd()
{
    if (!m_pRecord)
        return;
    setText(ttf_atk_name.get(), m_pRecord->getAtkName());
    setText(ttf_def_name.get(), m_pRecord->getDefName());
    const std::vector<bool>& results = m_pRecord->getResults();
    // Only the first result counts, so {true, false, false} shows the attacker as winner. The
    // empty test guards the index; without results atkOn is false and the defender's side is
    // marked.
    const bool atkOn = !results.empty() && results[0];
    // The marks go in opposite pairs: atkOn shows the attacker's win with the defender's lose and
    // hides the other two. Setting all four each time clears what an earlier record left.
    for (auto [sprite, shown] : {std::make_pair(sp_atk_win.get(), atkOn), std::make_pair(sp_def_lose.get(), atkOn),
                                 std::make_pair(sp_atk_lose.get(), !atkOn), std::make_pair(sp_def_win.get(), !atkOn)})
        if (sprite)
            sprite->setVisible(shown);
    const std::string& winner = atkOn ? m_pRecord->getAtkName() : m_pRecord->getDefName();
    setText(ttf_win.get(), "恭喜 " + winner + " 进入了下一轮");
}

uint64_t ZRN_NodeGroupRecordLive::getRecordUid() const
{
    // front() on an empty vector is undefined, hence the test before it; 0 stands for no report.
    return m_pRecord && !m_pRecord->getRecordUids().empty() ? m_pRecord->getRecordUids().front() : 0;
}

void ZRN_NodeGroupRecordLive::onReplayClicked(engine::Ref*, engine::ControlEvent)
{
    // Tests the list again rather than the uid, so the 0 of getRecordUid() for an empty list never
    // reaches requestReplay().
    if (m_pRecord && !m_pRecord->getRecordUids().empty())
        requestReplay(getRecordUid(), m_pRecord->getAtkName(), m_pRecord->getDefName());
}
