/*
 * Fills one row of the task list from a task record and passes its button presses on through two
 * callbacks. setData stores the record and asks for a redraw; onResetWnd then writes the texts and
 * icon and chooses by the task's status which nodes are visible. Layout nodes and handlers are
 * bound by name, so the strings here must match the layout. A press ends in go() or claim(), and
 * both do nothing while the task or their callback is unset.
 */
#include "player/ZRN_TaskNodeUnit.h"

#include <string>

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_RichText.h"
#include "player/ZRN_TaskData.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

namespace
{
constexpr float kDescFontSize = 20.f;
// Shared by the rows of this class; the negative width means "not measured yet", which is what
// measure() tests before it builds a row.
engine::Size s_nodeSize(-1, -1);

// Null is skipped, so the status switch can name each node without testing it first.
void show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}
}

ZRN_TaskNodeUnit::ZRN_TaskNodeUnit()
{
    m_szResPath = kLayout;
}

ZRN_TaskNodeUnit::~ZRN_TaskNodeUnit() = default;

ZRN_TaskNodeUnit* ZRN_TaskNodeUnit::create()
{
    return initialised(new ZRN_TaskNodeUnit());
}

engine::Size ZRN_TaskNodeUnit::getNodeSize()
{
    return measure<ZRN_TaskNodeUnit>(s_nodeSize);
}

bool ZRN_TaskNodeUnit::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeDes);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelProgress);
    ZRN_ASSIGN_MEMBER(name, node, m_pBtnGoto);
    ZRN_ASSIGN_MEMBER(name, node, m_pTaskIcon);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeComplate);
    ZRN_ASSIGN_MEMBER(name, node, m_pBtnReceive);
    return false;
}

engine::ControlHandler ZRN_TaskNodeUnit::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_TaskNodeUnit, onGoaroundClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_TaskNodeUnit, onGotoClicked);
    // onSkipClicked is overloaded, so a lambda picks the virtual form without arguments; an
    // override in a derived row therefore takes effect here.
    if (std::strcmp(name, "onSkipClicked") == 0)
        return [this](engine::Ref*, engine::ControlEvent) { onSkipClicked(); };
    return nullptr;
}

void ZRN_TaskNodeUnit::setData(ZRN_TaskData* task)
{
    m_pTask = task;
    // Copied into the row because go() hands out its address; without a task it falls back to 0.
    m_nParam = task ? task->getParam() : 0;
    // Named by its task, by which a replayed walk finds the row wherever the list puts it.
    setName(task ? "task_" + std::to_string(task->getTaskID()) : std::string());
    dirtyWindow();
}

void ZRN_TaskNodeUnit::onResetWnd()
{
    // With no task nothing is redrawn, and the row keeps what it last showed.
    if (!m_pTask)
        return;
    if (m_pLabelName)
        m_pLabelName->setString(m_pTask->getTaskName());
    if (m_pNodeDes)
    {
        // The row can be filled again with another task, so the former description must go or the
        // two texts would overlap.
        m_pNodeDes->removeAllChildren();
        ZRN_RichText* desc = ZRN_RichText::create();
        if (desc)
        {
            const engine::Size size = m_pNodeDes->getContentSize();
            desc->setFontSize(kDescFontSize);
            // Turns off sizing to the content, so that the holder's size set next is the one that
            // counts.
            desc->ignoreContentAdaptWithSize(false);
            desc->setContentSize(size);
            desc->setAnchorPoint(m_pNodeDes->getAnchorPoint());
            // Left edge, half the holder's height: a holder 40 high puts the text at y = 20.
            desc->setPosition(engine::Vec2(0, size.height / 2));
            desc->setRichText(m_pTask->getTaskDesc());
            m_pNodeDes->addChild(desc);
        }
    }
    NSGameHelper::setSpriteFrameWithPvrFile(m_pTaskIcon.get(), m_pTask->getTaskIcon().c_str());
    if (m_pLabelProgress)
        m_pLabelProgress->setString(formatString("%u/%u", m_pTask->getTriggerNum(), m_pTask->getTriggerAll()));
    // A reused row may come from a claimed task, which hid the progress.
    switch (m_pTask->getStatus())
    {
    case ZRN_TaskData::kClaimable:
        show(m_pLabelProgress.get(), true);
        show(m_pNodeComplate.get(), false);
        show(m_pBtnReceive.get(), true);
        show(m_pBtnGoto.get(), false);
        break;
    case ZRN_TaskData::kClaimed:
        show(m_pLabelProgress.get(), false);
        show(m_pBtnReceive.get(), false);
        show(m_pBtnGoto.get(), false);
        show(m_pNodeComplate.get(), true);
        break;
    // Status 1 is shown exactly like a task in progress.
    case 1:
    case ZRN_TaskData::kInProgress:
        show(m_pLabelProgress.get(), true);
        show(m_pNodeComplate.get(), false);
        show(m_pBtnReceive.get(), false);
        show(m_pBtnGoto.get(), true);
        break;
    // Any other status changes no visibility, so the nodes stay as the last fill or the layout
    // left them.
    default:
        break;
    }
}

// The callback receives a pointer into this row: it is valid only while the row lives, and its
// value changes with the next setData.
void ZRN_TaskNodeUnit::go()
{
    if (m_pTask && m_goCallback)
        m_goCallback(static_cast<int>(m_pTask->getFunctionType()), &m_nParam);
}

void ZRN_TaskNodeUnit::claim()
{
    if (m_pTask && m_claimCallback)
        m_claimCallback(m_pTask->getTaskID());
}

// Despite its name this handler claims the reward and does not go anywhere.
void ZRN_TaskNodeUnit::onGoaroundClicked(engine::Ref*, engine::ControlEvent)
{
    claim();
}

// Takes the way through the virtual onSkipClicked(), so a derived row that overrides that one
// changes this button too.
void ZRN_TaskNodeUnit::onGotoClicked(engine::Ref*, engine::ControlEvent)
{
    onSkipClicked();
}

void ZRN_TaskNodeUnit::onSkipClicked(engine::Ref*, engine::ControlEvent)
{
    onSkipClicked();
}

void ZRN_TaskNodeUnit::onSkipClicked()
{
    go();
}
