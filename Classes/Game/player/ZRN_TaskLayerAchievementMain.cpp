/*
 * Keeps a sorted list of achievements, shows it in a table and sends the claim for a row.
 * onFinishedInitialize ties the cell source's callbacks to this window and builds the table;
 * refresh then refills m_achievements, which the source reads directly. A row's click comes back
 * through onRewardClicked, which puts up the loading overlay and sends the request, and the answer
 * arrives in onMsgDeliver. The task function is reached through tasks(), whose result can be null.
 */
#include "player/ZRN_TaskLayerAchievementMain.h"

#include "framework/windows/ZRN_LayerIconRewardMore.h"

#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/NSGameHelper.h"
#include "player/ZRN_FunctionHome.h"
#include "player/ZRN_FunctionTask.h"
#include "player/ZRN_RoleLayerDetail4.h"
#include "player/ZRN_TaskClaimReply.h"
#include "player/ZRN_TaskNodeAchievementUnit.h"
#include "ui/MenuItem.h"
#include "ui/TableView.h"

namespace
{
constexpr int kLoadingSeconds = 15;
}

ZRN_TaskLayerAchievementMain::ZRN_TaskLayerAchievementMain()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerAllButBottom;
    // onMsgDeliver has a case for each of these numbers; a new case there needs its number added
    // here too.
    for (int number : {20104, 20106, 20107, 20108})
        msgRegister(number);
}

ZRN_TaskLayerAchievementMain::~ZRN_TaskLayerAchievementMain() = default;

ZRN_TaskLayerAchievementMain* ZRN_TaskLayerAchievementMain::create(ZRN_FunctionTask* function)
{
    auto* window = new ZRN_TaskLayerAchievementMain();
    // Bound before initialised(), so that tasks() has its pointer by the time the first refresh
    // asks for the achievements.
    window->setFunctionInterface(function);
    return initialised(window);
}

bool ZRN_TaskLayerAchievementMain::setFunctionInterface(ZRN_Function* function)
{
    // A function of another type becomes null here; refresh() then shows an empty list.
    m_pTasks = dynamic_cast<ZRN_FunctionTask*>(function);
    return ZRN_FunctionWindow::setFunctionInterface(function);
}

// m_pTasks is a raw pointer and keeps nothing alive, so callers come through here at each use and
// test for null. Once cleared, it stays null until setFunctionInterface binds a function again.
ZRN_FunctionTask* ZRN_TaskLayerAchievementMain::tasks()
{
    // The manager deletes its controllers at logout, while this window may still be shown.
    if (!ZRN_FunctionTask::isRegistered(m_pTasks))
        m_pTasks = nullptr;
    return m_pTasks;
}

bool ZRN_TaskLayerAchievementMain::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuAchievement);
    // The layout's name differs from the member's, so it is compared by hand instead of through
    // the macro.
    if (std::strcmp(name, "scale9sprite") == 0)
        return assignMember(m_pScale9Sprite, node, name, __FILE__, __func__, __LINE__);
    return false;
}

engine::MenuHandler ZRN_TaskLayerAchievementMain::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                   const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_TaskLayerAchievementMain, onCloseClicked);
    ZRN_RESOLVE_MENU(name, ZRN_TaskLayerAchievementMain, onUncomplateClicked);
    ZRN_RESOLVE_MENU(name, ZRN_TaskLayerAchievementMain, onComplateClicked);
    return nullptr;
}

void ZRN_TaskLayerAchievementMain::onFinishedInitialize()
{
    if (ZRN_RoleLayerDetail4* strip = ZRN_RoleLayerDetail4::create())
        pushWindow(strip);
    if (m_pMenuAchievement)
    {
        m_pMenuAchievement->setActivationStyle(0);
        m_pMenuAchievement->setEnabled(false);
    }
    m_cellSize = ZRN_TaskNodeAchievementUnit::getNodeSize();
    // createNode also places cells by this size, so it must be known before the table asks for its
    // first cell.
    m_source.setCellSize(m_cellSize);
    // The explicit return type hands out a reference to the list itself. Without it the lambda
    // would return a copy, and the source would not see what refresh() changes.
    m_source.setItems([this]() -> const std::vector<ZRN_TaskData*>& { return m_achievements.data(); });
    m_source.setCreate([this](ZRN_TaskData* task, int index) { return createNode(task, index); });
    m_source.setReset([this](engine::Node* node, ZRN_TaskData* task, int index) { resetNode(node, task, index); });
    NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1);
    if (m_pNodeContainer)
    {
        // The table is given the address of the member m_source, so its rows come from this window
        // and not from the task function.
        m_pTableView = engine::TableView::create(&m_source, m_pNodeContainer->getContentSize());
        m_pNodeContainer->addChild(m_pTableView.get());
    }
    // The first fill comes after the table exists, so that refresh() can reload it.
    switch2Page(1);
    schedule([this](float dt) { check(dt); }, "check");
}

void ZRN_TaskLayerAchievementMain::dirtyWindow()
{
    m_bDirty = true;
}

void ZRN_TaskLayerAchievementMain::switch2Page(uint8_t page)
{
    m_nPage = page;
    refresh();
}

// Sorting comes before reloadData, so the rows appear in their final order. Without a task
// function the table is reloaded from an empty list.
void ZRN_TaskLayerAchievementMain::refresh()
{
    m_achievements.clear();
    if (tasks())
        tasks()->getAllAchievement(m_achievements);
    ZRN_FunctionTask::sortAchievements(m_achievements);
    if (m_pTableView)
        m_pTableView->reloadData();
}

void ZRN_TaskLayerAchievementMain::onResetWnd()
{
    refresh();
}

engine::Node* ZRN_TaskLayerAchievementMain::createNode(ZRN_TaskData* task, int index)
{
    ZRN_TaskNodeAchievementUnit* cell = ZRN_TaskNodeAchievementUnit::create();
    if (!cell)
        return nullptr;
    // The middle of the cell area: a cell size of 600 by 120 gives (300, 60).
    cell->setPosition(engine::Vec2(m_cellSize.width / 2, m_cellSize.height / 2));
    // New and reused cells are filled by the same method, so both end up with the same data and
    // callback.
    resetNode(cell, task, index);
    return cell;
}

void ZRN_TaskLayerAchievementMain::resetNode(engine::Node* node, ZRN_TaskData* task, int)
{
    auto* cell = dynamic_cast<ZRN_TaskNodeAchievementUnit*>(node);
    if (!cell)
        return;
    cell->setTaskData(task);
    // The row passes the id of the record it holds when clicked, so the callback stays right after
    // the row is reused for another task.
    cell->setRewardClicked([this](uint32_t id) { onRewardClicked(id); });
}

void ZRN_TaskLayerAchievementMain::onRewardClicked(uint32_t id)
{
    if (!tasks())
        return;
    showLoading(kLoadingSeconds, nullptr);
    tasks()->send_task_operat(ZRN_FunctionTask::kOpClaim, id);
}

void ZRN_TaskLayerAchievementMain::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    removeLoading();
    switch (number)
    {
    case 20104:
    case 20108:
        dirtyWindow();
        break;
    case 20106:
        // createWithRewards can give null, and then nothing is added.
        if (ZRN_LayerIconRewardMore* popUp = ZRN_LayerIconRewardMore::createWithRewards(ZRN_TaskClaimReply::readRewards(*body, false)))
            addChild(popUp);
        break;
    case 20107:
        ZRN_TaskClaimReply::showError(*body, "成就不存在");
        break;
    default:
        break;
    }
}

void ZRN_TaskLayerAchievementMain::onCloseClicked(engine::Ref*)
{
    // Closing means entering the home function; the window does not remove itself here.
    ZRN_FunctionManager::getInstance()->enterFunction(ZRN_FunctionHome::kFunctionType, nullptr, nullptr, nullptr,
                                                      true);
}

void ZRN_TaskLayerAchievementMain::onUncomplateClicked(engine::Ref*)
{
    switch2Page(1);
}

void ZRN_TaskLayerAchievementMain::onComplateClicked(engine::Ref*)
{
    switch2Page(2);
}
