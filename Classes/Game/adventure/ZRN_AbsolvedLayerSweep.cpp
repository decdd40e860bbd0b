/*
 * Plays back a sweep reply round by round. RecvBattleDungeonRaids parses the body, clears the
 * running totals and starts a timer whose ticks run showSweep. A tick adds one round through
 * addRound, then redraws the labels and the icon grid; once m_nShown has reached the number of
 * rounds, the tick goes to showEnd, which stops the timer and opens the bonus window.
 * setDungeonData has to come before that, because the closing text depends on the attempts left
 * and the energy cost it stores.
 */
#include "adventure/ZRN_AbsolvedLayerSweep.h"

#include <algorithm>

#include "base/RefArray.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_RewardInfo.h"
#include "framework/windows/ZRN_IconNodeBase.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_LayerIconUnitContainer.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "player/ZRN_RoleData.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "sprites/Sprite.h"

ZRN_AbsolvedLayerSweep::ZRN_AbsolvedLayerSweep()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_AbsolvedLayerSweep::~ZRN_AbsolvedLayerSweep() = default;

bool ZRN_AbsolvedLayerSweep::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeEnd);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(name, node, m_pOver);
    ZRN_ASSIGN_MEMBER(name, node, m_pNameLabel);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelProcess);
    ZRN_ASSIGN_MEMBER(name, node, m_pCoinLabel);
    ZRN_ASSIGN_MEMBER(name, node, m_pTTFReward);
    ZRN_ASSIGN_MEMBER(name, node, m_pExpLabel);
    ZRN_ASSIGN_MEMBER(name, node, m_pSpriteReward);
    return false;
}

engine::MenuHandler ZRN_AbsolvedLayerSweep::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_AbsolvedLayerSweep, onCloseClick);
    ZRN_RESOLVE_MENU(name, ZRN_AbsolvedLayerSweep, onOverClick);
    return nullptr;
}

void ZRN_AbsolvedLayerSweep::onFinishedInitialize()
{
    // Without the container node no scroll view is made, and rebuildGrid then returns early; the
    // sums and the progress still run.
    if (m_pNodeContainer)
    {
        m_pScrollView = engine::ScrollView::create(m_pNodeContainer->getContentSize());
        m_pScrollView->setDirection(engine::ScrollView::Direction::Vertical);
        m_pNodeContainer->addChild(m_pScrollView.get());
    }
    if (m_pNodeEnd)
        m_pNodeEnd->setVisible(false);
    if (m_pOver)
        m_pOver->setVisible(false);
}

void ZRN_AbsolvedLayerSweep::setDungeonData(const std::shared_ptr<ZRN_DungeonData>& row, uint16_t leftTimes)
{
    m_pRow = row;
    m_nLeftTimes = leftTimes;
    if (m_pNameLabel && row)
        m_pNameLabel->setString(row->getName());
}

void ZRN_AbsolvedLayerSweep::RecvBattleDungeonRaids(ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    m_data.readMsgBuffer(*body);
    m_nShown = 0;
    m_nCoin = 0;
    m_nExp = 0;
    m_vRewards.clear();
    // The playback needs one call more than there are rounds, as the extra call shows the end: 3
    // rounds take 4 calls, and a reply without rounds goes to the end on its first tick.
    const auto rounds = static_cast<unsigned>(m_data.getRounds().size());
    // A second reply restarts the playback from round one instead of sharing the key with a timer
    // still running.
    unschedule(kShowKey);
    schedule([this](float) { showSweep(); }, 1.0f, rounds, 1.0f, kShowKey);
}

void ZRN_AbsolvedLayerSweep::showSweep()
{
    const engine::RefVector<ZRN_RewardInfo>& rounds = m_data.getRounds();
    if (m_nShown >= rounds.size())
    {
        showEnd();
        return;
    }
    addRound(*rounds.at(m_nShown));
    ++m_nShown;
    if (m_pCoinLabel)
        m_pCoinLabel->setString(formatString("%u", m_nCoin));
    if (m_pExpLabel)
        m_pExpLabel->setString(formatString("%u", m_nExp));
    if (m_pLabelProcess)
        m_pLabelProcess->setString(formatString("%zu/%zu", m_nShown, rounds.size()));
    rebuildGrid();
}

void ZRN_AbsolvedLayerSweep::addRound(const ZRN_RewardInfo& round)
{
    engine::RefArray* rewards = round.getRewardArray();
    for (size_t i = 0; rewards && i < rewards->count(); ++i)
    {
        // An entry of another type ends the round; what was added before it stays counted.
        auto* reward = dynamic_cast<ZRN_RewardData*>(rewards->objectAtIndex(i));
        if (!reward)
            break;
        // Coins and experience go into the sums and get no icon. Entries with a zero count or
        // flagged by getIsRepu are dropped, and the rest are merged into the grid's list.
        if (reward->getIsCoin())
            m_nCoin += reward->getCount();
        else if (reward->getIsExp())
            m_nExp += reward->getCount();
        else if (reward->getCount() > 0 && !reward->getIsRepu())
            ZRN_OnekeySweepData::mergeReward(m_vRewards, *reward);
    }
}

void ZRN_AbsolvedLayerSweep::rebuildGrid()
{
    if (!m_pScrollView)
        return;
    const engine::Size unit = ZRN_IconNodeBase::getNodeSize();
    const engine::Size view = m_pScrollView->getViewSize();
    // Rounds up to whole rows: 5 rewards give (5 + 3) / 4 = 2, and none give 0.
    const size_t rows = (m_vRewards.size() + kIconsPerRow - 1) / kIconsPerRow;
    engine::Node* grid = engine::Node::create();
    // The grid is at least as tall as the view, so a few icons sit at the top rather than at the
    // bottom.
    const float height = std::max(view.height, static_cast<float>(rows) * unit.height);
    grid->setContentSize(engine::Size(view.width, height));
    const float column = view.width / kIconsPerRow;
    for (size_t i = 0; i < m_vRewards.size(); ++i)
    {
        engine::Node* icon = ZRN_LayerIconUnitContainer::createRewardIcon(m_vRewards.at(i));
        const auto row = static_cast<float>(i / kIconsPerRow);
        const auto col = static_cast<float>(i % kIconsPerRow);
        // Icons sit at their cell's centre, counted down from the top edge: with a height of 300
        // and a unit of 100, row 0 lies at 250 and row 2 at 50.
        icon->setPosition(column * (col + 0.5f), height - unit.height * (row + 0.5f));
        grid->addChild(icon);
    }
    m_pScrollView->setContainer(grid);
    // Shows the top of the grid: a view of 200 over a grid of 500 needs the offset -300. Each new
    // round therefore scrolls back to the top.
    m_pScrollView->setContentOffset(engine::Vec2(0.f, view.height - height), false);
}

void ZRN_AbsolvedLayerSweep::showEnd()
{
    unschedule(kShowKey);
    if (m_pNodeEnd)
        m_pNodeEnd->setVisible(true);
    if (m_pOver)
    {
        m_pOver->setVisible(true);
        const uint32_t energy = ZRN_RoleData::getInstance()->getEnergy();
        // Used-up attempts take precedence over missing energy, which is considered only for a
        // sweep of fewer than 10 rounds. In other cases the label keeps the text it already has.
        if (m_nLeftTimes == 0)
            m_pOver->setString("此关卡已达到今日挑战上限");
        else if (m_data.getRounds().size() < 10 && m_pRow && energy < m_pRow->getCostEnergy())
            m_pOver->setString("体力不足，扫荡结束");
    }
    if (ZRN_LayerIconRewardMore* more = ZRN_LayerIconRewardMore::createWithGivenRewards(m_data.getBonus()))
    {
        more->setTitle("天降奇遇");
        pushDetailWindow(more);
    }
}

void ZRN_AbsolvedLayerSweep::onCloseClick(engine::Ref*)
{
    popWindow();
}

void ZRN_AbsolvedLayerSweep::onOverClick(engine::Ref*)
{
    popWindow();
}
