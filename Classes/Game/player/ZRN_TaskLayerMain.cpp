/*
 * Runs the daily and weekly task pages over one shared table, with the activity points and their
 * boxes on the daily page. switch2Page swaps the table's data source, both sources belonging to
 * the task function, and resizes the list; onRefresh fills in the points and boxes. A box click
 * sends a claim, and the messages that come back mark the window dirty so that onResetWnd can sort
 * and reload the current page. Every access to the task function goes through tasks(), which also
 * detaches the table once that function is gone.
 */
#include "player/ZRN_TaskLayerMain.h"

#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_PushDetailWindow.h"

#include <string>

#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/FilterSprite.h"
#include "framework/windows/NSGameHelper.h"
#include "player/ZRN_FunctionHome.h"
#include "player/ZRN_FunctionTask.h"
#include "player/ZRN_RoleLayerDetail1.h"
#include "player/ZRN_TaskClaimReply.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/MenuItemImage.h"
#include "ui/ProgressTimer.h"
#include "ui/TableView.h"

namespace
{
constexpr int kLoadingSeconds = 15;
// Pages count from 1 because m_nPage starts at 0: the first switch2Page(kPageDaily) must not be
// taken for a repeat.
constexpr int kPageDaily = 1;
constexpr int kPageWeekly = 2;
// In these four tables entry i names the layout node of box i, so each needs kBoxes entries in the
// same order.
const char* const kBoxMenus[] = {"m_pMenuBox1", "m_pMenuBox2", "m_pMenuBox3", "m_pMenuBox4"};
const char* const kBoxSprites[] = {"m_pSprBox1", "m_pSprBox2", "m_pSprBox3", "m_pSprBox4"};
const char* const kPointNeeds[] = {"m_pLabelPointNeed1", "m_pLabelPointNeed2", "m_pLabelPointNeed3",
                                   "m_pLabelPointNeed4"};
const char* const kEffectives[] = {"m_pNodeEffective1", "m_pNodeEffective2", "m_pNodeEffective3",
                                   "m_pNodeEffective4"};

// A grey copy of the item's normal picture as its disabled picture.
void greyDisabledImage(engine::MenuItemImage* item)
{
    // The normal image may be missing or not a sprite; without a sprite frame to copy, the item
    // keeps the disabled picture it has.
    auto* normal = item ? dynamic_cast<engine::Sprite*>(item->getNormalImage()) : nullptr;
    if (!normal || !normal->getSpriteFrame())
        return;
    // A separate sprite on the same frame, so that greying it leaves the normal picture in colour.
    FilterSprite* grey = FilterSprite::createWithSpriteFrame(normal->getSpriteFrame());
    if (!grey)
        return;
    grey->setGray(true);
    item->setDisabledImage(grey);
}
}

ZRN_TaskLayerMain::ZRN_TaskLayerMain()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerAllButBottom;
    for (int number : {20108, 20104, 20106, 20102, 20107})
        msgRegister(number);
}

ZRN_TaskLayerMain::~ZRN_TaskLayerMain() = default;

ZRN_TaskLayerMain* ZRN_TaskLayerMain::create(ZRN_FunctionTask* function)
{
    auto* window = new ZRN_TaskLayerMain();
    // Must come before initialised(): onFinishedInitialize builds the table only if the task
    // function is already bound.
    window->setFunctionInterface(function);
    return initialised(window);
}

bool ZRN_TaskLayerMain::setFunctionInterface(ZRN_Function* function)
{
    m_pTasks = dynamic_cast<ZRN_FunctionTask*>(function);
    return ZRN_FunctionWindow::setFunctionInterface(function);
}

// More than a getter: when the function is gone it also changes the table, so test the result for
// null before going on.
ZRN_FunctionTask* ZRN_TaskLayerMain::tasks()
{
    if (ZRN_FunctionTask::isRegistered(m_pTasks))
        return m_pTasks;
    // The manager deletes its controllers at logout, while this window may still be shown for
    // a frame: its list must not ask the deleted data source.
    if (m_pTableView)
        m_pTableView->setDataSource(nullptr);
    m_pTasks = nullptr;
    return nullptr;
}

bool ZRN_TaskLayerMain::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    // Layout names count from 1 and the arrays from 0: "m_pMenuBox3" matches at i = 2 and goes to
    // m_pMenuBox[2].
    for (int i = 0; i < kBoxes; ++i)
    {
        if (std::strcmp(name, kBoxMenus[i]) == 0)
            return assignMember(m_pMenuBox[i], node, name, __FILE__, __func__, __LINE__);
        if (std::strcmp(name, kBoxSprites[i]) == 0)
            return assignMember(m_pSprBox[i], node, name, __FILE__, __func__, __LINE__);
        if (std::strcmp(name, kPointNeeds[i]) == 0)
            return assignMember(m_pLabelPointNeed[i], node, name, __FILE__, __func__, __LINE__);
        if (std::strcmp(name, kEffectives[i]) == 0)
            return assignMember(m_pNodeEffective[i], node, name, __FILE__, __func__, __LINE__);
    }
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelActivePoint);
    ZRN_ASSIGN_MEMBER(name, node, m_pBtnDailyTask);
    ZRN_ASSIGN_MEMBER(name, node, m_pBtnWeekTask);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeDailyBox);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeDailyBoxSize);
    ZRN_ASSIGN_MEMBER(name, node, m_pSpBarProgress);
    if (std::strcmp(name, "scale9sprite") == 0)
        return assignMember(m_pScale9Sprite, node, name, __FILE__, __func__, __LINE__);
    return false;
}

engine::MenuHandler ZRN_TaskLayerMain::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_TaskLayerMain, onCloseClicked);
    ZRN_RESOLVE_MENU(name, ZRN_TaskLayerMain, onBoxClicked);
    ZRN_RESOLVE_MENU(name, ZRN_TaskLayerMain, onDailyTaskClicked);
    ZRN_RESOLVE_MENU(name, ZRN_TaskLayerMain, onWeekTaskClicked);
    return nullptr;
}

void ZRN_TaskLayerMain::onFinishedInitialize()
{
    if (ZRN_RoleLayerDetail1* strip = ZRN_RoleLayerDetail1::create())
        pushWindow(strip);
    for (const auto& label : m_pLabelPointNeed)
        NSGameHelper::setLabelOutLineColor(label.get(), 0, 2);
    NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1);
    // The bar is built from the layout's sprite and stays at 0 until onRefresh sets the real
    // points.
    m_pProgress = NSGameHelper::makeProgressBar(m_pSpBarProgress.get());
    if (m_pProgress)
        m_pProgress->setPercentage(0);

    ZRN_FunctionTask* function = tasks();
    // Without the task function there is no table, and the switch2Page call below returns early as
    // well; later code therefore tests m_pTableView.
    if (m_pNodeContainer && function)
    {
        // Taken after adjustScrollNode and before a page changes the container. Both pages derive
        // their height from this value, so it must stay the daily size.
        m_dailyViewSize = m_pNodeContainer->getContentSize();
        m_pTableView = engine::TableView::create(function->getDailyTaskDataSource(), m_dailyViewSize);
        m_pNodeContainer->addChild(m_pTableView.get());
        m_pTableView->reloadData();
    }
    // This does the first sort and fills the points and boxes, so it follows the creation of the
    // table and the progress bar.
    switch2Page(kPageDaily);
    for (const auto& tab : {m_pBtnDailyTask, m_pBtnWeekTask})
        if (tab)
            tab->setActivationStyle(0);
    // The grey picture is for a box that onRefresh leaves visible but disabled, one past
    // kInProgress that is not claimable.
    for (const auto& box : m_pMenuBox)
        greyDisabledImage(box.get());
    schedule([this](float dt) { check(dt); }, "check");
}

void ZRN_TaskLayerMain::dirtyWindow()
{
    m_bDirty = true;
}

// The container and the table get the same size, so the visible area and the layout node stay in
// step. The width is always the daily one.
void ZRN_TaskLayerMain::setListHeight(float height)
{
    const engine::Size size(m_dailyViewSize.width, height);
    if (m_pNodeContainer)
        m_pNodeContainer->setContentSize(size);
    if (m_pTableView)
        m_pTableView->setViewSize(size);
}

void ZRN_TaskLayerMain::switch2Page(int page)
{
    // Without the task function m_nPage is left unchanged, so the same page can still be chosen
    // later.
    if (page == m_nPage || !tasks())
        return;
    m_nPage = page;
    if (page == kPageDaily)
    {
        // The order in each branch matters: sort, set the source, set the height, then reload, so
        // that the rows are laid out once from the right list and view size.
        tasks()->sortDailyTask();
        if (m_pTableView)
            m_pTableView->setDataSource(tasks()->getDailyTaskDataSource());
        setListHeight(m_dailyViewSize.height);
        if (m_pTableView)
            m_pTableView->reloadData();
        // Only the daily branch needs this, since the points and boxes belong to that page.
        onRefresh();
    }
    else
    {
        tasks()->sortWeekTask();
        if (m_pTableView)
            m_pTableView->setDataSource(tasks()->getWeekTaskDataSource());
        // The weekly list also takes the room of the hidden boxes: a daily height of 500 and a box
        // area of 120 give 620. Going back to the daily page sets 500 again. Without the size node
        // nothing is added.
        const float boxes = m_pNodeDailyBoxSize ? m_pNodeDailyBoxSize->getContentSize().height : 0.f;
        setListHeight(m_dailyViewSize.height + boxes);
        if (m_pTableView)
            m_pTableView->reloadData();
    }
    if (m_pNodeDailyBox)
        m_pNodeDailyBox->setVisible(page == kPageDaily);
    // The current page's button is disabled, so only the other page can be chosen.
    if (m_pBtnDailyTask)
        m_pBtnDailyTask->setEnabled(page != kPageDaily);
    if (m_pBtnWeekTask)
        m_pBtnWeekTask->setEnabled(page != kPageWeekly);
}

void ZRN_TaskLayerMain::onRefresh()
{
    if (!tasks())
        return;
    NSGameHelper::reloadTableViewNoChangePos(m_pTableView.get());
    const uint16_t points = tasks()->getActivePoint();
    if (m_pLabelActivePoint)
        m_pLabelActivePoint->setString(std::to_string(points));
    // The points are used directly as a percentage: 60 points fill 60 percent of the bar.
    if (m_pProgress)
        m_pProgress->setPercentage(points);
    const ZRN_FunctionTask::Tasks& boxes = tasks()->getActiveTasks();
    // Bounded by the four slots and by the tasks there are: with three box tasks, the fourth slot
    // keeps its previous look.
    for (int i = 0; i < kBoxes && static_cast<std::size_t>(i) < boxes.size(); ++i)
    {
        const ZRN_TaskData* box = boxes.at(static_cast<std::size_t>(i));
        const uint8_t status = box->getStatus();
        // These tests rely on the numeric order of the status constants, so renumbering them
        // changes what a box shows. A claimable box shows its enabled menu item and its effect
        // node instead of the plain sprite.
        if (m_pSprBox[i])
            m_pSprBox[i]->setVisible(status < ZRN_TaskData::kClaimable);
        if (m_pMenuBox[i])
        {
            m_pMenuBox[i]->setVisible(status > ZRN_TaskData::kInProgress);
            m_pMenuBox[i]->setEnabled(status == ZRN_TaskData::kClaimable);
            // The tag carries the task id to onBoxClicked and is written on each refresh, because
            // a slot may by then stand for another task.
            m_pMenuBox[i]->setTag(static_cast<int>(box->getTaskID()));
        }
        if (m_pNodeEffective[i])
            m_pNodeEffective[i]->setVisible(status == ZRN_TaskData::kClaimable);
        if (m_pLabelPointNeed[i])
            m_pLabelPointNeed[i]->setString(box->getTaskDesc());
    }
}

// The weekly branch leaves the points and boxes alone; switch2Page runs onRefresh on the way back
// to the daily page, which brings them up to date. Before a first page is chosen, nothing happens.
void ZRN_TaskLayerMain::onResetWnd()
{
    if (!tasks())
        return;
    if (m_nPage == kPageDaily)
    {
        tasks()->sortDailyTask();
        if (m_pTableView)
            m_pTableView->reloadData();
        onRefresh();
    }
    else if (m_nPage == kPageWeekly)
    {
        tasks()->sortWeekTask();
        if (m_pTableView)
            m_pTableView->reloadData();
    }
}

void ZRN_TaskLayerMain::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    removeLoading();
    switch (number)
    {
    case 20102:
    case 20104:
    case 20108:
        dirtyWindow();
        break;
    case 20106:
        // The activity points a box gives have template id 0 and are not listed.
        pushDetailWindow(ZRN_LayerIconRewardMore::createWithRewards(ZRN_TaskClaimReply::readRewards(*body, true)));
        // A claim can change the status and order of the tasks, so the page is marked for an
        // update besides showing the rewards.
        dirtyWindow();
        showMessage("领取成功");
        break;
    case 20107:
        ZRN_TaskClaimReply::showError(*body, "任务不存在");
        break;
    default:
        break;
    }
}

void ZRN_TaskLayerMain::onCloseClicked(engine::Ref*)
{
    ZRN_FunctionManager::getInstance()->enterFunction(ZRN_FunctionHome::kFunctionType, nullptr, nullptr, nullptr,
                                                      true);
}

void ZRN_TaskLayerMain::onBoxClicked(engine::Ref* sender)
{
    auto* item = dynamic_cast<engine::Node*>(sender);
    // A tag of -1 is taken as no task, as for a box that onRefresh has not yet tagged.
    if (!item || !tasks() || item->getTag() == -1)
        return;
    // Looked up afresh by id, so a box whose task has left the list since the last refresh is
    // ignored.
    const ZRN_TaskData* box = tasks()->getActiveTaskByID(static_cast<uint32_t>(item->getTag()));
    if (!box)
        return;
    // onRefresh enables a box only while it is claimable, so these messages cover a status that
    // has changed since then.
    if (box->getStatus() == ZRN_TaskData::kClaimed)
        showMessage("已经领取过该活跃度奖励");
    else if (box->getStatus() == ZRN_TaskData::kInProgress)
        showMessage("活跃度不足，无法领取奖励");
    else
    {
        // The overlay goes up before the request is sent; onMsgDeliver takes it down with the next
        // message, whichever registered number that is.
        showLoading(kLoadingSeconds, nullptr);
        tasks()->send_task_operat(ZRN_FunctionTask::kOpClaim, box->getTaskID());
    }
}

void ZRN_TaskLayerMain::onDailyTaskClicked(engine::Ref*)
{
    switch2Page(kPageDaily);
}

void ZRN_TaskLayerMain::onWeekTaskClicked(engine::Ref*)
{
    switch2Page(kPageWeekly);
}
