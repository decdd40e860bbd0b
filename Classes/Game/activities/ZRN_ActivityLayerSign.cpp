/*
 * Builds the day calendar as a table whose data source, a member of the window, turns zero-based
 * day indexes into cells. The controller found in onFinishedInitialize holds the day states, and
 * resetUnit copies them into a cell whenever the table creates or refreshes one. A tap travels
 * from the cell through onSignClicked to the controller, and the answer returns through
 * onMsgDeliver, which lifts the loading overlay and reloads the rows. The bound function, null
 * inside the activity centre, decides only the close menu and the centring.
 */
#include "activities/ZRN_ActivityLayerSign.h"

#include "activities/NSActivityPane.h"
#include "activities/ZRN_DayRewardList.h"
#include "activities/ZRN_FunctionSign.h"
#include "activities/ZRN_SignNodeItemView.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/NSGameHelper.h"
#include "scene/Director.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "player/ZRN_RoleData.h"
#include "social/ZRN_MailReward.h"
#include "sprites/NineSliceSprite.h"
#include "ui/TableView.h"

#include <new>

ZRN_ActivityLayerSign::ZRN_ActivityLayerSign()
{
    m_szResPath = kLayout;
    msgRegister(ZRN_FunctionSign::kSignReply);
    msgRegister(ZRN_FunctionSign::kListReply);
}

ZRN_ActivityLayerSign::~ZRN_ActivityLayerSign()
{
    // The table holds a raw pointer to m_dataSource, which dies with this window. Detaching it
    // first keeps a table that is still retained elsewhere from calling into freed memory.
    if (m_pTableView)
        m_pTableView->setDataSource(nullptr);
}

ZRN_ActivityLayerSign* ZRN_ActivityLayerSign::create(ZRN_FunctionSign* function)
{
    auto* window = new (std::nothrow) ZRN_ActivityLayerSign();
    // Binding comes before initialised() because onFinishedInitialize asks for the target
    // function. A refused controller deletes the window, which nothing else owns yet, and create
    // returns null.
    if (window && function && !window->setFunctionInterface(function))
    {
        delete window;
        return nullptr;
    }
    // A window of its own blocks the screen below it.
    if (window && function)
        window->m_nTouchBlockerMode = kBlockerFullScreen;
    return initialised(window);
}

bool ZRN_ActivityLayerSign::setFunctionInterface(ZRN_Function* function)
{
    // The cast also yields null for a null pointer, so null is refused like a controller of
    // another type. That is why create skips this call when it was given none.
    if (!dynamic_cast<ZRN_FunctionSign*>(function))
        return false;
    return ZRN_FunctionWindow::setFunctionInterface(function);
}

bool ZRN_ActivityLayerSign::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, scale9sprite);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuClose);
    return false;
}

engine::MenuHandler ZRN_ActivityLayerSign::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_ActivityLayerSign, onCloseClicked);
    return nullptr;
}

void ZRN_ActivityLayerSign::onFinishedInitialize()
{
    // The pane of the activity centre closes with the centre.
    if (m_pMenuClose)
        m_pMenuClose->setVisible(getTargetFunction() != nullptr);
    // A window of its own sits in the middle of the screen.
    if (engine::Node* root = getTargetFunction() ? getRootNode() : nullptr)
    {
        const engine::Size screen = engine::Director::getInstance()->getWinSize();
        const engine::Size size = root->getContentSize();
        root->setPosition(engine::Vec2((screen.width - size.width) / 2.f, (screen.height - size.height) / 2.f));
    }
    // The table is given the address of m_dataSource while that is still empty. The assignment
    // below replaces the contents of the same object, so the pointer stays good.
    m_pTableView = NSActivityPane::createTable(m_pNodeContainer.get(), &m_dataSource,
                                               engine::TableView::VerticalFillOrder::TopDown);
    // Looked up by type instead of taken from getTargetFunction(), which is null when the window
    // serves as a pane.
    m_pSign = dynamic_cast<ZRN_FunctionSign*>(
        ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionSign::kFunctionType));
    if (!m_pTableView || !m_pSign)
        return;
    std::list<int> days;
    for (size_t i = 0; i < m_pSign->getDayCount(); ++i)
        days.push_back(static_cast<int>(i));
    // Assigning a fresh source overwrites the whole object, so the unit size, tag and callbacks
    // have to be set after it. With 7 days the list holds 0 to 6, shown as days 1 to 7.
    m_dataSource = ZRN_TableViewSmartPointDataSource<int>(days, 0);
    m_cellSize = ZRN_SignNodeItemView::getUnitSize();
    m_dataSource.setUnitSize(m_cellSize);
    m_dataSource.m_nUnitTag = kCellTag;
    m_dataSource.setUnitProc(
        nullptr, [this](int& index, int) { return createUnit(index); },
        [this](engine::Node* node, int& index, int) { resetUnit(node, index); });
    dirtyWindow();
}

void ZRN_ActivityLayerSign::onResetWnd()
{
    if (!m_pSign || !m_pTableView)
        return;
    // The row index is turned into a scroll offset with the cell height, so m_cellSize must have
    // been set by onFinishedInitialize.
    NSActivityPane::scrollToRow(m_pTableView.get(), m_pSign->getVisibleIndex(), m_cellSize.height);
}

engine::Node* ZRN_ActivityLayerSign::createUnit(int index)
{
    engine::Node* node = ZRN_SignNodeItemView::create();
    // The table gets a node even when the cell view cannot be created. resetUnit's cast then fails
    // on the plain node and leaves the row blank.
    if (!node)
        node = engine::Node::create();
    resetUnit(node, index);
    node->setPosition(engine::Vec2(m_cellSize.width / 2.f, m_cellSize.height / 2.f));
    return node;
}

void ZRN_ActivityLayerSign::resetUnit(engine::Node* node, int index)
{
    auto* cell = dynamic_cast<ZRN_SignNodeItemView*>(node);
    // The sign is tested before the index is cast to size_t, where -1 would become a huge
    // position.
    if (!cell || !m_pSign || index < 0)
        return;
    uint8_t status = 0;
    bool doubled = false;
    uint8_t vipLevel = 0;
    // Status, doubling and VIP level are filled in through references. Without a reward the cell
    // is left as it was.
    ZRN_MailReward* reward = m_pSign->getReawrdByIndex(static_cast<size_t>(index), status, doubled, vipLevel);
    if (!reward)
        return;
    cell->setDataSignData(reward, doubled, vipLevel);
    cell->setStatus(status);
    cell->setDay(index + 1);
    cell->setSignCallback([this](int day) { onSignClicked(day); });
}

void ZRN_ActivityLayerSign::onSignClicked(int day)
{
    if (!m_pSign)
        return;
    // The overlay stays up until onMsgDeliver sees either the sign reply or the list reply.
    showLoading(15, nullptr);
    // The day is 1-based here, as set by setDay, and travels as one byte, so 255 is the highest it
    // can carry.
    m_pSign->send_role_sign_reward(static_cast<uint8_t>(day));
}

void ZRN_ActivityLayerSign::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    switch (number)
    {
    case ZRN_FunctionSign::kListReply:
        removeLoading();
        dirtyWindow();
        break;
    case ZRN_FunctionSign::kSignReply:
        removeLoading();
        recv_signed_reward(body);
        break;
    default:
        break;
    }
}

// 10163 u8 result (1 signed); when 1: u8 day, u8 new status (applied by the controller)
void ZRN_ActivityLayerSign::recv_signed_reward(ZRN_MsgBuffer* body)
{
    uint8_t result = 0;
    uint8_t day = 0;
    // The tests run left to right, so a missing body, an unreadable result and a refusal all end
    // in the same message, and the day is read only after success.
    if (!body || !body->readU8(result) || result != ZRN_DayRewardList::kDone)
        showMessage("不可领取");
    else if (body->readU8(day) && m_pSign)
    {
        uint8_t status = 0;
        bool doubled = false;
        uint8_t vipLevel = 0;
        // Days count from 1 and indexes from 0, so day 1 reads index 0.
        if (const ZRN_MailReward* reward =
                m_pSign->getReawrdByIndex(static_cast<uint8_t>(day - 1), status, doubled, vipLevel))
        {
            // Doubling needs both the day's flag and the level. On a doubled day naming VIP 3, a
            // VIP 3 player sees the rewards times 2 and a VIP 2 player times 1.
            const bool vip = static_cast<int>(ZRN_RoleData::getInstance()->getVipLevel()) >= static_cast<int>(vipLevel);
            ZRN_DayRewardList::showRewards(*reward, doubled && vip ? 2 : 1);
        }
    }
    // Reloads after a refusal too, and keeps the scroll position so the player stays at the day
    // just tapped.
    NSGameHelper::reloadTableViewNoChangePos(m_pTableView.get());
}

void ZRN_ActivityLayerSign::onCloseClicked(engine::Ref*)
{
    popWindow();
}
