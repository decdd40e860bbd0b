/*
 * Shows one of two lists in the same window, depending on which setter is called after create().
 * Both setters switch the two list areas and hand buildList a function that makes the rows, which
 * it stacks in a new vertical scroll view. The rank-reward setter also fills the rank label and
 * the three reward slots, using the rank held by the registered draw function.
 */
#include "activities/ZRN_QixiaLayerRewardView.h"

#include "activities/ZRN_ActivityQixiaProtocol.h"
#include "activities/ZRN_ActivityQixiaRankData.h"
#include "activities/ZRN_FunctionQixia.h"
#include "activities/ZRN_QixiaInfo.h"
#include "activities/ZRN_QixiaRewardUnit.h"
#include "arena/ZRN_BossDamageRankUnit.h"
#include "framework/windows/NSGameHelper.h"
#include "player/ZRN_RoleData.h"
#include "scene/Layer.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

namespace
{
// A member the layout did not bind is null and is skipped.
void show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}
} // namespace

ZRN_QixiaLayerRewardView::ZRN_QixiaLayerRewardView()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerAllButBottom;
}

ZRN_QixiaLayerRewardView::~ZRN_QixiaLayerRewardView() = default;

ZRN_QixiaLayerRewardView* ZRN_QixiaLayerRewardView::create()
{
    return initialised(new ZRN_QixiaLayerRewardView());
}

bool ZRN_QixiaLayerRewardView::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pLostInfo);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeList);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelTitle);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelRank);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeReward1);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeReward2);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeReward3);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeJifenList);
    return false;
}

engine::MenuHandler ZRN_QixiaLayerRewardView::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_QixiaLayerRewardView, onCloseClick);
    return nullptr;
}

void ZRN_QixiaLayerRewardView::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(m_pNodeList.get(), 1.0f);
    NSGameHelper::adjustScrollNode(m_pNodeJifenList.get(), 1.0f);
}

engine::Node* ZRN_QixiaLayerRewardView::getNodeReward(int index) const
{
    engine::Node* const slots[] = {m_pNodeReward1.get(), m_pNodeReward2.get(), m_pNodeReward3.get()};
    // The index counts from 0, so 2 gives m_pNodeReward3 and 3 gives null.
    return index >= 0 && index < 3 ? slots[index] : nullptr;
}

void ZRN_QixiaLayerRewardView::onCloseClick(engine::Ref*)
{
    popWindow();
}

void ZRN_QixiaLayerRewardView::buildList(engine::Node* listNode, size_t n, const engine::Size& rowSize,
                                         const std::function<engine::Node*(size_t, bool)>& makeRow)
{
    // With no rows the function leaves before the removal below, so a view built earlier stays in
    // place.
    if (!listNode || n == 0)
        return;
    listNode->removeChildByTag(kListTag);
    const engine::Size viewSize = listNode->getContentSize();
    engine::ScrollView* view = engine::ScrollView::create(viewSize);
    if (!view)
        return;
    view->setDirection(engine::ScrollView::Direction::Vertical);
    view->setDelegate(this);
    listNode->addChild(view, 1, kListTag);
    engine::Layer* layer = engine::Layer::create();
    for (size_t i = 0; i < n; ++i)
    {
        // The flag is true for rows 0, 2, 4 and so on, which makes the row backgrounds alternate
        // from the first row.
        engine::Node* row = makeRow(i, i % 2 == 0);
        if (!row)
            continue;
        // y grows upwards, so the first row gets the highest position. With three rows of height
        // 100, rows 0, 1 and 2 sit at y = 250, 150 and 50. A row that could not be made still uses
        // up its index and leaves a gap.
        row->setPosition(engine::Vec2(rowSize.width / 2,
                                      rowSize.height / 2 + static_cast<float>(n - 1 - i) * rowSize.height));
        layer->addChild(row);
    }
    const float height = static_cast<float>(n) * rowSize.height;
    layer->setContentSize(engine::Size(rowSize.width, height));
    view->setContainer(layer);
    // Lines up the top of the content with the top of the view. A view of height 400 over content
    // of 1000 gives -600; content of only 300 gives 100, so a short list hangs from the top edge.
    view->setContentOffset(engine::Vec2(0, viewSize.height - height));
}

void ZRN_QixiaLayerRewardView::setRewadView(const engine::RefVector<ZRN_ActivityQixiaProtocol>& tiers)
{
    if (m_pLabelTitle)
        m_pLabelTitle->setString("招募奖励");
    if (m_pLabelName && ZRN_RoleData::getInstance())
        m_pLabelName->setString(ZRN_RoleData::getInstance()->getRoleName());
    show(m_pNodeList.get(), true);
    show(m_pNodeJifenList.get(), false);
    // The tiers are captured by reference, which holds because buildList calls the function only
    // before it returns and does not keep it.
    buildList(m_pNodeList.get(), tiers.size(), ZRN_QixiaRewardUnit::getUnitSize(), [&tiers](size_t i, bool bg) {
        ZRN_QixiaRewardUnit* row = ZRN_QixiaRewardUnit::create();
        if (row)
        {
            row->setViewReward(tiers.at(i));
            row->setShowBG(bg);
        }
        return row;
    });

    const ZRN_FunctionQixia* qixia = ZRN_FunctionQixia::registered();
    if (!qixia)
        return;
    const uint16_t rank = qixia->getInfoQXLX()->getRank();
    // Rank 0 leaves the label's text as it was; the tier search below still runs with 0.
    if (rank != 0 && m_pLabelRank)
        m_pLabelRank->setString(formatString("%d", rank));
    engine::Node* const slots[ZRN_QixiaRewardUnit::kSlots] = {m_pNodeReward1.get(), m_pNodeReward2.get(),
                                                             m_pNodeReward3.get()};
    for (ZRN_ActivityQixiaProtocol* tier : tiers)
    {
        // Both ends of the range count: rank 5 matches a tier of 4 to 10 but not one of 1 to 3.
        if (!tier || tier->getRankStart() > rank || rank > tier->getRankEnd())
            continue;
        // A matching tier without a reward ends the search. After a fill the loop goes on, so if
        // ranges overlap, the later tier overwrites the slots it uses.
        if (!tier->getMailReward())
            break;
        ZRN_QixiaRewardUnit::fillRewardSlots(tier->getMailReward(), slots);
    }
}

// Leaves the name, the rank and the reward slots untouched; only the title and the list areas
// change.
void ZRN_QixiaLayerRewardView::setIntegrateRank(const engine::RefVector<ZRN_ActivityQixiaRankData>& ranking)
{
    if (m_pLabelTitle)
        m_pLabelTitle->setString("积分排名");
    show(m_pNodeList.get(), false);
    show(m_pNodeJifenList.get(), true);
    buildList(m_pNodeJifenList.get(), ranking.size(), ZRN_BossDamageRankUnit::getUnitSize(),
              [&ranking](size_t i, bool bg) {
                  ZRN_BossDamageRankUnit* row = ZRN_BossDamageRankUnit::create();
                  if (row)
                  {
                      row->setQixiRankData(ranking.at(i));
                      row->setShowBG(bg);
                  }
                  return row;
              });
}
