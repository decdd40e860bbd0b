/*
 * Fills one row of a reward list from a rank span and its rewards. setMailReward and setRankReward
 * store the first rank, the last rank and the reward, then call onResetWnd, which rebuilds the row
 * from those three values. The row shows either a medal or a rank text, with up to two icons from
 * the static showRewards. The reward is held as a plain pointer, so it must stay alive as long as
 * the row can be reset.
 */
#include "arena/ZRN_BossRewardUnit.h"

#include "arena/ZRN_RankBoosReward.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "partners/ZRN_NodeRewardPartner.h"
#include "social/ZRN_MailReward.h"
#include "sprites/NineSliceSprite.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

#include <string>

namespace
{
// A negative width means not measured yet; getUnitSize tries again on each call until a row with
// its size node could be built.
engine::Size s_unitSize(-1, -1);
constexpr float kPartnerScale = 0.8f;

void show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}
} // namespace

// The reward must not be null, as its type is read at once. The result is null when the cell or
// icon could not be created, which showRewards checks before placing it.
engine::Node* ZRN_BossRewardUnit::createRewardIcon(ZRN_RewardData* reward)
{
    if (reward->getType() == ZRN_RewardData::kKindPartner)
    {
        ZRN_NodeRewardPartner* cell = ZRN_NodeRewardPartner::create(reward);
        if (cell)
            cell->setPartnerUnitScale(kPartnerScale);
        return cell;
    }
    ZRN_ItemNodeIcon* icon = ZRN_ItemNodeIcon::create();
    if (icon)
    {
        icon->setTid(reward->getValue(), 1, 0);
        icon->setCount(reward->getCount());
    }
    return icon;
}

ZRN_BossRewardUnit::ZRN_BossRewardUnit()
{
    m_szResPath = kLayout;
}

ZRN_BossRewardUnit::~ZRN_BossRewardUnit() = default;

ZRN_BossRewardUnit* ZRN_BossRewardUnit::create()
{
    return initialised(new ZRN_BossRewardUnit());
}

engine::Size ZRN_BossRewardUnit::getUnitSize()
{
    if (s_unitSize.width < 0)
    {
        engine::RefPtr<ZRN_BossRewardUnit> row = create();
        if (row && row->m_pNodeSize)
            s_unitSize = row->m_pNodeSize->getContentSize();
    }
    return s_unitSize;
}

bool ZRN_BossRewardUnit::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelRankNum);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeRank123);
    ZRN_ASSIGN_MEMBER(name, node, m_pRankNum0);
    ZRN_ASSIGN_MEMBER(name, node, m_pRankNum1);
    ZRN_ASSIGN_MEMBER(name, node, m_pRankNum2);
    ZRN_ASSIGN_MEMBER(name, node, m_pRankNum3);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeReward1);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeReward2);
    ZRN_ASSIGN_MEMBER(name, node, m_pSprBG);
    return false;
}

// Gives null outside 0 to 3; show accepts null, so onResetWnd needs no check of its own.
engine::Sprite* ZRN_BossRewardUnit::getRankNum(int medal) const
{
    engine::Sprite* const medals[] = {m_pRankNum0.get(), m_pRankNum1.get(), m_pRankNum2.get(), m_pRankNum3.get()};
    return medal >= 0 && medal < 4 ? medals[medal] : nullptr;
}

void ZRN_BossRewardUnit::setShowBG(bool visible)
{
    show(m_pSprBG.get(), visible);
}

void ZRN_BossRewardUnit::setMailReward(int first, ZRN_MailReward* reward)
{
    m_nFirstRank = first;
    m_nLastRank = -1;
    m_pReward = reward;
    onResetWnd();
}

void ZRN_BossRewardUnit::setRankReward(ZRN_RankBoosReward* range)
{
    m_nFirstRank = range ? range->getFirstRank() : 0;
    m_nLastRank = range ? range->getLastRank() : -1;
    m_pReward = range ? range->getReward() : nullptr;
    onResetWnd();
}

float ZRN_BossRewardUnit::getFontSizeByLength(engine::Label* label, size_t length)
{
    float size = 24.f;
    if (length < 5)
        size = 48.f;
    else if (length <= 6)
        size = 36.f;
    else if (length <= 10)
        size = 30.f;
    if (label)
        label->setSystemFontSize(size);
    return size;
}

void ZRN_BossRewardUnit::showRewards(const ZRN_MailReward* reward, engine::Node* first, engine::Node* second)
{
    engine::Node* nodes[] = {first, second};
    // Old icons go first, even without a reward, so a row that is filled again does not stack new
    // icons on the ones before.
    for (engine::Node* node : nodes)
        if (node)
            node->removeAllChildren();
    if (!reward)
        return;
    engine::RefVector<ZRN_RewardData> rewards;
    reward->getAllReward(rewards);
    for (size_t i = 0; i < 2 && i < rewards.size(); ++i)
    {
        if (!nodes[i])
            continue;
        if (engine::Node* icon = createRewardIcon(rewards.at(i)))
        {
            const engine::Size size = nodes[i]->getContentSize();
            icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            nodes[i]->addChild(icon);
        }
    }
}

void ZRN_BossRewardUnit::onResetWnd()
{
    if (!m_pReward)
        return;
    showRewards(m_pReward, m_pNodeReward1.get(), m_pNodeReward2.get());
    if (m_pLabelRankNum)
        m_pLabelRankNum->setString("");
    show(m_pNodeRank123.get(), false);
    // The branches below just switch on what they need; without this a row reused for rank 5 would
    // keep the medal of rank 2.
    for (int medal = 0; medal <= 3; ++medal)
        show(getRankNum(medal), false);
    std::string text;
    // The open end has to be tested before the range, or first 11 with last -1 would come out as
    // "11--1".
    if (m_nLastRank == -1)
    {
        if (m_nFirstRank == 0)
        {
            show(m_pNodeRank123.get(), true);
            show(m_pRankNum0.get(), true);
            return;
        }
        text = std::to_string(m_nFirstRank) + "~    ";
        // The length is fixed at 6, so an open row is set in size 36 however many digits the rank
        // has; rank 11 gives 7 characters and would otherwise drop to 30.
        getFontSizeByLength(m_pLabelRankNum.get(), 6);
    }
    else if (m_nFirstRank != m_nLastRank)
    {
        // For example 4 to 10 gives "4-10", 4 characters at size 48, and 101 to 200 gives
        // "101-200", 7 characters at size 30.
        text = std::to_string(m_nFirstRank) + "-" + std::to_string(m_nLastRank);
        getFontSizeByLength(m_pLabelRankNum.get(), text.size());
    }
    else if (m_nFirstRank >= 1 && m_nFirstRank <= 3)
    {
        show(m_pNodeRank123.get(), true);
        show(getRankNum(m_nFirstRank), true);
        return;
    }
    else
    {
        text = std::to_string(m_nFirstRank);
        getFontSizeByLength(m_pLabelRankNum.get(), text.size());
    }
    if (m_pLabelRankNum)
        m_pLabelRankNum->setString(text);
}
