/*
 * Paints one list row from a round of a final-stage match and turns a tap on its replay button
 * into requestReplay(). create() has the layout built by initialised() first, then setData() keeps
 * the round and repaints through onResetWnd(). The same m_pRound feeds the texts and the replay
 * request, so a row made without a round leaves its labels alone and ignores the tap.
 */
#include "arena/ZRN_NodeFinalRecordLive.h"

#include "arena/ZRN_RaceRoundRecord.h"
#include "arena/ZRN_RaceWindow.h"
#include "ui/Label.h"

ZRN_NodeFinalRecordLive::ZRN_NodeFinalRecordLive()
{
    m_szResPath = kLayout;
}

ZRN_NodeFinalRecordLive::~ZRN_NodeFinalRecordLive() = default;

ZRN_NodeFinalRecordLive* ZRN_NodeFinalRecordLive::create(ZRN_RaceRoundRecord* round)
{
    ZRN_NodeFinalRecordLive* row = initialised(new ZRN_NodeFinalRecordLive());
    // setData() writes into the labels, so it has to follow initialised(), which may also hand
    // back null.
    if (row && round)
        row->setData(round);
    return row;
}

engine::Size ZRN_NodeFinalRecordLive::getNodeSize()
{
    return ZRN_RaceWindow::measuredSize<ZRN_NodeFinalRecordLive>();
}

bool ZRN_NodeFinalRecordLive::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    // The layout calls this node "cellSize" while the member is m_pCellSize, so the pair is
    // spelled out instead of using the macro.
    if (std::strcmp(name, "cellSize") == 0)
        return assignMember(m_pCellSize, node, name, __FILE__, __func__, __LINE__);
    ZRN_ASSIGN_MEMBER(name, node, label_atk_name);
    ZRN_ASSIGN_MEMBER(name, node, label_def_name);
    ZRN_ASSIGN_MEMBER(name, node, label_atk_score);
    ZRN_ASSIGN_MEMBER(name, node, label_def_score);
    ZRN_ASSIGN_MEMBER(name, node, label_win);
    return false;
}

void ZRN_NodeFinalRecordLive::onFinishedInitialize()
{
    outlineRed(label_win.get(), 1);
}

void ZRN_NodeFinalRecordLive::setData(ZRN_RaceRoundRecord* round)
{
    m_pRound = round;
    onResetWnd();
}

void ZRN_NodeFinalRecordLive::onResetWnd()
{
    if (!m_pRound)
        return;
    setText(label_atk_name.get(), m_pRound->getAtkName());
    setText(label_def_name.get(), m_pRound->getDefName());
    setText(label_atk_score.get(), std::to_string(m_pRound->getAtkScore()));
    setText(label_def_score.get(), std::to_string(m_pRound->getDefScore()));
    // Only the winner's name goes into the text: attacker "A", defender "B" and getIsAtkWin()
    // false give "恭喜B获胜".
    setText(label_win.get(),
            "恭喜" + (m_pRound->getIsAtkWin() ? m_pRound->getAtkName() : m_pRound->getDefName()) + "获胜");
}

void ZRN_NodeFinalRecordLive::onReplayClicked(engine::Ref*, engine::ControlEvent)
{
    if (m_pRound)
        requestReplay(m_pRound->getRecordUID(), m_pRound->getAtkName(), m_pRound->getDefName());
}
