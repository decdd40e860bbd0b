/*
 * Builds a scrolling list of rank rewards and shows the player's own rank and reward beside it,
 * for either the arena or the world boss. The list comes from the rewards handed to setData, while
 * the player's part is read by onResetWnd from the controller that the show type selects. The show
 * type must therefore be set before setData, which ends with that redraw; without it the rank and
 * icons stay untouched. Later rank replies repeat the player's part and leave the list alone.
 */
#include "arena/ZRN_WorldBossLayerRewardView.h"

#include "arena/ZRN_BossRewardUnit.h"
#include "arena/ZRN_FunctionPvp.h"
#include "arena/ZRN_FunctionWorldBoss.h"
#include "arena/ZRN_RankBoosReward.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/NSGameHelper.h"
#include "player/ZRN_RoleData.h"
#include "framework/tables/ZRN_RewardData.h"
#include "social/ZRN_MailReward.h"
#include "ui/Label.h"
#include "scene/Layer.h"
#include "ui/ScrollView.h"

#include <algorithm>
#include <string>
#include <vector>

ZRN_WorldBossLayerRewardView::ZRN_WorldBossLayerRewardView()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
    // Both replies are registered because the show type is not known yet during construction.
    msgRegister(kBossRankReply);
    msgRegister(kArenaRankReply);
}

ZRN_WorldBossLayerRewardView::~ZRN_WorldBossLayerRewardView() = default;

ZRN_WorldBossLayerRewardView* ZRN_WorldBossLayerRewardView::create()
{
    return initialised(new ZRN_WorldBossLayerRewardView());
}

bool ZRN_WorldBossLayerRewardView::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pLostInfo);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeList);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelRank);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeReward1);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeReward2);
    return false;
}

engine::MenuHandler ZRN_WorldBossLayerRewardView::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                 const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_WorldBossLayerRewardView, onCloseClick);
    return nullptr;
}

void ZRN_WorldBossLayerRewardView::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(m_pNodeList.get(), 1);
    // The name does not depend on the show type and can be set here; the rank has to wait for
    // onResetWnd.
    if (m_pLabelName)
        m_pLabelName->setString(ZRN_RoleData::getInstance()->getRoleName());
}

void ZRN_WorldBossLayerRewardView::onCloseClick(engine::Ref*)
{
    popWindow();
}

void ZRN_WorldBossLayerRewardView::onMsgDeliver(int number, ZRN_MsgBuffer*)
{
    // The number only triggers the redraw. Whose rank is shown depends on the show type, not on
    // which reply came.
    if (number == kArenaRankReply || number == kBossRankReply)
        onResetWnd();
}

void ZRN_WorldBossLayerRewardView::setData(ZRN_MailReward* top, const engine::RefVector<ZRN_RankBoosReward>& ranges,
                                           ZRN_MailReward* others)
{
    if (!m_pNodeList)
        return;
    // Removing the old list by its tag lets setData be called again without stacking a second list
    // on the first.
    m_pNodeList->removeChildByTag(kListTag);
    const engine::Size viewSize = m_pNodeList->getContentSize();
    engine::ScrollView* view = engine::ScrollView::create(viewSize);
    view->setDirection(engine::ScrollView::Direction::Vertical);
    view->setDelegate(this);
    m_pNodeList->addChild(view, 1, kListTag);
    engine::Layer* layer = engine::Layer::create();

    std::vector<ZRN_BossRewardUnit*> rows;
    // Rows that could not be created are left out, so the vector has no gaps and an index serves
    // as both position and tag.
    const auto add = [&rows](ZRN_BossRewardUnit* row) {
        if (row)
            rows.push_back(row);
        return row;
    };
    if (top)
        if (ZRN_BossRewardUnit* row = add(ZRN_BossRewardUnit::create()))
        {
            row->setMailReward(0, top);
            row->setShowBG(true);
        }
    int largestLast = 0;
    for (ZRN_RankBoosReward* range : ranges)
    {
        if (!range)
            continue;
        // Taken before the new row is added, so it tests that row's own index. With a top row at
        // index 0, the first range gets no background and the second does.
        const bool even = rows.size() % 2 == 0;
        if (ZRN_BossRewardUnit* row = add(ZRN_BossRewardUnit::create()))
        {
            row->setRankReward(range);
            row->setShowBG(even);
        }
        // Counted even if the row could not be made, so the others row still starts in the right
        // place: ranges ending at 10, 50 and 100 make it 101, and no ranges make it 1.
        largestLast = std::max<int>(largestLast, range->getLastRank());
    }
    if (others)
    {
        const bool even = rows.size() % 2 == 0;
        if (ZRN_BossRewardUnit* row = add(ZRN_BossRewardUnit::create()))
        {
            row->setMailReward(largestLast + 1, others);
            row->setShowBG(even);
        }
    }
    const engine::Size unit = ZRN_BossRewardUnit::getUnitSize();
    const auto count = static_cast<float>(rows.size());
    for (size_t tag = 0; tag < rows.size(); ++tag)
    {
        // Heights grow upwards and positions are row centres, so the first row gets the largest:
        // three rows of height 100 sit at 250, 150 and 50.
        rows[tag]->setPosition(engine::Vec2(unit.width / 2, unit.height * (count - static_cast<float>(tag) - 0.5f)));
        layer->addChild(rows[tag], 0, static_cast<int>(tag));
    }
    layer->setContentSize(engine::Size(unit.width, count * unit.height));
    view->setContainer(layer);
    // Scrolls to the first row: a view of 400 with 1000 of content starts at -600. A shorter list
    // of 300 gets +100 and so hangs from the top edge.
    view->setContentOffset(engine::Vec2(0, viewSize.height - count * unit.height));
    onResetWnd();
}

void ZRN_WorldBossLayerRewardView::onResetWnd()
{
    uint32_t rank = 0;
    ZRN_MailReward* reward = nullptr;
    ZRN_FunctionManager* manager = ZRN_FunctionManager::getInstance();
    // If the controller is absent or of another type, the method returns before touching the label
    // or the icons, and they keep what they showed.
    if (m_nShowType == kShowArena)
    {
        auto* arena = manager ? dynamic_cast<ZRN_FunctionPvp*>(manager->queryFunctionByType(ZRN_FunctionPvp::kFunctionType))
                              : nullptr;
        if (!arena)
            return;
        rank = arena->getMyCurRank();
        reward = arena->getDataByRank(static_cast<uint16_t>(rank));
    }
    else if (m_nShowType == kShowWorldBoss)
    {
        auto* boss = manager ? dynamic_cast<ZRN_FunctionWorldBoss*>(
                                   manager->queryFunctionByType(ZRN_FunctionWorldBoss::kFunctionType))
                             : nullptr;
        if (!boss)
            return;
        rank = boss->getMyRank();
        reward = boss->getDataByRank(static_cast<uint16_t>(rank));
    }
    else
        return;
    // Rank 0 stands for not ranked and is shown as a text instead of a number.
    if (m_pLabelRank)
        m_pLabelRank->setString(rank == 0 ? std::string(kUnranked) : std::to_string(rank));
    // A rank without a reward shows none, not the icons of the rank shown before.
    ZRN_BossRewardUnit::showRewards(reward, m_pNodeReward1.get(), m_pNodeReward2.get());
}
