/*
 * Shows one claimable draw as a list row: its description, its reward icons and one of the claim
 * button, the recharge button or the completed mark. setActivityIDAndType must come before
 * setActivityData, because the latter redraws at once and showDataByTpye chooses by m_nType. A
 * claim goes out through the controller, whose total gold also decides the state of recharge rows.
 */
#include "activities/ZRN_MerryOpenServiceNode.h"

#include "activities/ZRN_ActivityDraw.h"
#include "activities/ZRN_FunctionMerryOpenService.h"
#include "activities/ZRN_MerryActivityDraw.h"
#include "base/RefArray.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/tables/ZRN_DataConfigure.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_RewardInfo.h"
#include "framework/windows/NSGameHelper.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

namespace
{
constexpr int kRechargeFunction = 304;
// Gold per unit of recharged money.
constexpr uint32_t kGoldPerMoney = 10;

void show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}
} // namespace

ZRN_MerryOpenServiceNode* ZRN_MerryOpenServiceNode::create()
{
    return initialised(new ZRN_MerryOpenServiceNode());
}

engine::Size ZRN_MerryOpenServiceNode::getNodeSize()
{
    return measure<ZRN_MerryOpenServiceNode>();
}

void ZRN_MerryOpenServiceNode::setActivityIDAndType(uint16_t activityId, uint8_t type)
{
    m_nActivityID = activityId;
    m_nType = type;
}

void ZRN_MerryOpenServiceNode::setActivityData(ZRN_ActivityDraw* draw)
{
    m_pDraw = draw;
    onResetWnd();
}

void ZRN_MerryOpenServiceNode::onResetWnd()
{
    if (!m_pDraw)
        return;
    if (m_pMutilCollect)
        m_pMutilCollect->setString(m_pDraw->getDescription());
    engine::RefArray* rewards = m_pDraw->getRewardInfo()->getRewardArray();
    // Position and slot stay paired: a reward of amount 0 at position 1 leaves slot 1 unfilled,
    // and the one at position 2 still goes to slot 2. Rewards beyond kSlotCount are not shown.
    for (int position = 0; position < kSlotCount && static_cast<std::size_t>(position) < rewards->count(); ++position)
    {
        auto* reward = dynamic_cast<ZRN_RewardData*>(rewards->objectAtIndex(static_cast<std::size_t>(position)));
        if (reward && reward->getCount() != 0)
            addItem(reward, slotAt(position));
    }
    if (ZRN_FunctionMerryOpenService* controller = carnival())
        m_nTotalGold = controller->getTotalGold();
    showDataByTpye();
}

void ZRN_MerryOpenServiceNode::showDataByTpye()
{
    show(m_pNodeComplate.get(), false);
    if (m_pLabelProgress)
        m_pLabelProgress->setString("");
    if (!m_pDraw)
        return;
    const bool claimable = m_pDraw->getCanDrawTimes() != 0;
    if (m_nType == ZRN_MerryActivityDraw::kTypePlain)
    {
        show(m_pCollectBt.get(), claimable);
        show(m_pGotoBtn.get(), false);
        show(m_pNodeComplate.get(), !claimable);
        return;
    }
    if (m_nType != ZRN_MerryActivityDraw::kTypeRecharge)
        return;
    ZRN_RewardData* cost = m_pDraw->getFirstCost();
    // The target is taken from the first cost only when that cost is the gold item.
    if (cost && ZRN_DataConfigure::hasInstance() && cost->getValue() == ZRN_DataConfigure::getInstance()->getItemGoldID())
        m_nTargetGold = cost->getCount();
    // Progress is shown in money but decided in gold. With 599 of 600 gold the row shows 59 of 60
    // and offers the recharge button; at 600 it offers the claim, or the completed mark if no
    // draws are left.
    showProgress(m_nTotalGold / kGoldPerMoney, m_nTargetGold / kGoldPerMoney);
    if (m_nTotalGold >= m_nTargetGold)
    {
        show(m_pCollectBt.get(), claimable);
        show(m_pNodeComplate.get(), !claimable);
        show(m_pGotoBtn.get(), false);
        return;
    }
    if (m_pGotoBtn)
    {
        NSGameHelper::setControlButtonTitleAllState(m_pGotoBtn.get(), "去充值");
        m_pGotoBtn->setVisible(true);
    }
    show(m_pCollectBt.get(), false);
}

void ZRN_MerryOpenServiceNode::onClickCollect(engine::Ref*, engine::ControlEvent)
{
    ZRN_FunctionMerryOpenService* controller = carnival();
    if (!controller || !m_pDraw)
        return;
    showLoading(15, nullptr);
    controller->sendRevelryDraw(m_nDay, m_nActivityID, m_pDraw->getDrawID());
    // The 20415 reply carries just a result, so the controller remembers the day and draw here;
    // the window's recvRevelryDraw uses them to show the rewards.
    controller->setActivityData(m_nDay, m_pDraw.get());
}

void ZRN_MerryOpenServiceNode::onGotoClick(engine::Ref*, engine::ControlEvent)
{
    // Repeats the condition under which showDataByTpye shows this button, so a row that has
    // reached its target opens nothing.
    if (m_nType != ZRN_MerryActivityDraw::kTypeRecharge || m_nTotalGold >= m_nTargetGold)
        return;
    ZRN_FunctionManager::getInstance()->enterFunction(kRechargeFunction, this, nullptr, nullptr, true);
}
