/*
 * Serves as the common base of the gift panes: it lists the tiers of one gift type and sends
 * claims, while a subclass supplies the row through createRow. The table draws from m_dataSource,
 * which holds the pane's own list of tiers and calls createNode and resetNode to fill the rows.
 */
#include "activities/ZRN_ActivityLayerGiftRewards.h"

#include "activities/NSActivityPane.h"
#include "activities/ZRN_ActivityNode.h"
#include "activities/ZRN_ActivityNodeGiftRewards.h"
#include "activities/ZRN_DailyRewrdInfo.h"
#include "activities/ZRN_FunctionGift.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/NSGameHelper.h"
#include "sprites/NineSliceSprite.h"
#include "ui/TableView.h"

ZRN_ActivityLayerGiftRewards::ZRN_ActivityLayerGiftRewards(uint8_t giftType, const char* layout)
    : m_nGiftType(giftType)
{
    m_szResPath = layout;
    msgRegister(ZRN_FunctionGift::kClaimReply);
}

ZRN_ActivityLayerGiftRewards::~ZRN_ActivityLayerGiftRewards()
{
    // Members are destroyed in reverse order, so m_dataSource goes before m_pTableView is
    // released. Unlinking it here keeps the table from using a source that no longer exists.
    if (m_pTableView)
        m_pTableView->setDataSource(nullptr);
}

bool ZRN_ActivityLayerGiftRewards::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, scale9sprite);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    return false;
}

void ZRN_ActivityLayerGiftRewards::onFinishedInitialize()
{
    m_pTableView = NSActivityPane::createTable(m_pNodeContainer.get(), &m_dataSource,
                                               engine::TableView::VerticalFillOrder::BottomUp);
    if (!m_pTableView)
        return;
    m_pGift = dynamic_cast<ZRN_FunctionGift*>(
        ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionGift::kFunctionType));
    if (!m_pGift)
        return;
    // Replaces the whole data source, so it has to come before the settings below, which it would
    // otherwise overwrite. The table's pointer stays valid because the member's address does not
    // change. An unknown gift type leaves the list empty.
    if (const ZRN_DailyRewrdInfo* group = m_pGift->getInfoByType(m_nGiftType))
        m_dataSource = ZRN_TableViewSmartPointDataSource<Tier>(group->getRewards());
    m_rowSize = ZRN_ActivityNode::getNodeSize();
    m_dataSource.setUnitSize(m_rowSize);
    m_dataSource.m_nUnitTag = kCellTag;
    // Works together with the bottom-up fill order chosen above: of three tiers, the third takes
    // the lowest row and the first ends up on top.
    m_dataSource.setReverse(true);
    m_dataSource.setUnitProc(
        nullptr, [this](Tier& tier, int index) { return createNode(tier, index); },
        [this](engine::Node* node, Tier& tier, int) { resetNode(node, tier); });
    // The rows must be laid out before onResetWnd scrolls to one of them.
    m_pTableView->reloadData();
    onResetWnd();
}

void ZRN_ActivityLayerGiftRewards::onResetWnd()
{
    if (!m_pGift || !m_pTableView)
        return;
    NSActivityPane::scrollToRow(m_pTableView.get(), static_cast<size_t>(m_pGift->getVisibleIndex(m_nGiftType)),
                                m_rowSize.height);
}

engine::Node* ZRN_ActivityLayerGiftRewards::createNode(Tier& tier, int)
{
    engine::Node* node = createRow();
    // A plain node stands in for a row that could not be made, so the table still gets a node; the
    // cast in resetNode then passes over it.
    if (!node)
        node = engine::Node::create();
    resetNode(node, tier);
    node->setPosition(engine::Vec2(m_rowSize.width / 2.f, m_rowSize.height / 2.f));
    return node;
}

void ZRN_ActivityLayerGiftRewards::resetNode(engine::Node* node, Tier& tier)
{
    auto* row = dynamic_cast<ZRN_ActivityNodeGiftRewards*>(node);
    if (!row)
        return;
    row->setDailyReward(tier.get());
    // The row hands its tier back as void*, so the pointer it passes must be exactly the
    // ZRN_DailyRewrd* given to setDailyReward.
    row->setClickCallBack([this](void* clicked) { onDrawClciked(static_cast<ZRN_DailyRewrd*>(clicked)); });
}

void ZRN_ActivityLayerGiftRewards::onDrawClciked(ZRN_DailyRewrd* tier)
{
    if (!m_pGift || !tier)
        return;
    showLoading(15, nullptr);
    // The type and the needed value together tell the controller which tier is claimed.
    m_pGift->SendDailyRewardGet(tier->getType(), tier->getNeedValue());
}

void ZRN_ActivityLayerGiftRewards::onMsgDeliver(int number, ZRN_MsgBuffer*)
{
    if (number != ZRN_FunctionGift::kClaimReply)
        return;
    removeLoading();
    // The reply's body is not read; the rows are refreshed from their tiers whether or not the
    // claim succeeded.
    NSGameHelper::reloadTableViewNoChangePos(m_pTableView.get());
}
