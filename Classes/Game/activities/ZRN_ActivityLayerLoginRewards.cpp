/*
 * Shows the login rewards as a table whose cells are filled from the login controller.
 * setLoginFunction turns the reward count into a list of day indexes, and the table asks
 * createUnit and resetUnit for the rows. A claim goes from a row through onSignClicked to the
 * controller, and the reply ends in recvDrawReward, which reloads the table. Indexes count from 0
 * here, while the rows and the reply count days from 1.
 */
#include "activities/ZRN_ActivityLayerLoginRewards.h"

#include "activities/NSActivityPane.h"
#include "activities/ZRN_ActivityNodeLogin.h"
#include "activities/ZRN_DayRewardList.h"
#include "activities/ZRN_FunctionLoginReward.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/NSGameHelper.h"
#include "social/ZRN_MailReward.h"
#include "sprites/NineSliceSprite.h"
#include "ui/TableView.h"

#include <string>

ZRN_ActivityLayerLoginRewards::ZRN_ActivityLayerLoginRewards()
{
    m_szResPath = kLayout;
    msgRegister(ZRN_FunctionLoginReward::kDrawReply);
}

ZRN_ActivityLayerLoginRewards::~ZRN_ActivityLayerLoginRewards()
{
    // The data source is a member of this window, but the table is reference-counted and may
    // outlive it, so the link is cut here.
    if (m_pTableView)
        m_pTableView->setDataSource(nullptr);
}

ZRN_ActivityLayerLoginRewards* ZRN_ActivityLayerLoginRewards::create()
{
    return initialised(new ZRN_ActivityLayerLoginRewards());
}

bool ZRN_ActivityLayerLoginRewards::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, scale9sprite);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    return false;
}

void ZRN_ActivityLayerLoginRewards::onFinishedInitialize()
{
    m_pTableView = NSActivityPane::createTable(m_pNodeContainer.get(), &m_dataSource,
                                               engine::TableView::VerticalFillOrder::BottomUp);
    m_rowSize = ZRN_ActivityNode::getNodeSize();
    // Goes with the bottom-up fill order above: the reversed list is what puts day 1 on top.
    m_dataSource.setReverse(true);
    m_dataSource.setUnitSize(m_rowSize);
    m_dataSource.m_nUnitTag = kCellTag;
    m_dataSource.setUnitProc(
        nullptr, [this](int& index, int) { return createUnit(index); },
        [this](engine::Node* node, int& index, int) { resetUnit(node, index); });
}

void ZRN_ActivityLayerLoginRewards::setLoginFunction(ZRN_FunctionLoginReward* function)
{
    m_pLogin = function;
    std::list<int> days;
    // The controller is tested in the loop condition, so a null one gives an empty list. A count
    // of 7 gives the indexes 0 to 6.
    for (size_t i = 0; m_pLogin && i < m_pLogin->getRewardCount(); ++i)
        days.push_back(static_cast<int>(i));
    m_dataSource.setGroupData(days);
    dirtyWindow();
}

void ZRN_ActivityLayerLoginRewards::onResetWnd()
{
    if (!m_pLogin || !m_pTableView)
        return;
    NSActivityPane::scrollToRow(m_pTableView.get(), m_pLogin->getVisibleIndex(), m_rowSize.height);
}

engine::Node* ZRN_ActivityLayerLoginRewards::createUnit(int index)
{
    engine::Node* node = ZRN_ActivityNodeLogin::create();
    // The table still gets a node when the row cannot be created; resetUnit then fails its cast
    // and leaves that node blank.
    if (!node)
        node = engine::Node::create();
    resetUnit(node, index);
    node->setPosition(engine::Vec2(m_rowSize.width / 2.f, m_rowSize.height / 2.f));
    return node;
}

void ZRN_ActivityLayerLoginRewards::resetUnit(engine::Node* node, int index)
{
    auto* row = dynamic_cast<ZRN_ActivityNodeLogin*>(node);
    if (!row || !m_pLogin || index < 0)
        return;
    uint8_t status = 0;
    const ZRN_MailReward* reward = m_pLogin->getReawrdByIndex(static_cast<size_t>(index), status);
    if (!reward)
        return;
    engine::RefVector<ZRN_RewardData> rewards;
    reward->getAllReward(rewards);
    row->setRewardData(rewards);
    // Only an open day has the claim button, and its status mark is hidden. Other days show the
    // mark, as complete when taken and as not complete for any other status.
    const bool claimable = status == ZRN_DayRewardList::kOpen;
    row->setClickVisable(claimable);
    if (claimable)
        row->hideStatus();
    else
        row->setComplate(status == ZRN_DayRewardList::kTaken);
    row->setDesc(std::to_string(index + 1).c_str());
    row->setDay(index + 1);
    row->setClickCallBack([this](void* day) { onSignClicked(day); });
}

void ZRN_ActivityLayerLoginRewards::onSignClicked(void* day)
{
    // Returns before the overlay goes up, as no reply would come to remove it.
    if (!m_pLogin || !day)
        return;
    showLoading(15, nullptr);
    m_pLogin->send_role_draw_login_reward(static_cast<uint8_t>(*static_cast<int*>(day)));
}

void ZRN_ActivityLayerLoginRewards::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (number == ZRN_FunctionLoginReward::kDrawReply)
        recvDrawReward(body);
}

// 10167 u8 result (1 claimed); when 1: u8 day, u8 new status (applied by the controller)
void ZRN_ActivityLayerLoginRewards::recvDrawReward(ZRN_MsgBuffer* body)
{
    // Comes before the body is read, so a refused or unreadable reply removes the overlay too.
    removeLoading();
    uint8_t result = 0;
    uint8_t day = 0;
    if (!body || !body->readU8(result) || result != ZRN_DayRewardList::kDone)
        showMessage("不可领取");
    else if (body->readU8(day) && m_pLogin)
    {
        uint8_t status = 0;
        // The reply's day 3 is index 2. The status is only needed to make the call and is not
        // used.
        if (const ZRN_MailReward* reward = m_pLogin->getReawrdByIndex(static_cast<uint8_t>(day - 1), status))
            ZRN_DayRewardList::showRewards(*reward, 1);
    }
    // Runs after success and failure alike, and keeps the scroll position.
    NSGameHelper::reloadTableViewNoChangePos(m_pTableView.get());
}
