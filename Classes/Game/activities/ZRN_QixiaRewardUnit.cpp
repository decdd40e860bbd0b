/*
 * Draws one reward tier as a list row. setViewReward stores the tier with its ranks and calls
 * onResetWnd, which fills the reward slots and then shows the ranks as a medal or as text. The
 * slot filling is static and works on slots passed in, so a window can use it for slots of its own
 * without creating a row.
 */
#include "activities/ZRN_QixiaRewardUnit.h"

#include "activities/ZRN_ActivityQixiaProtocol.h"
#include "arena/ZRN_BossRewardUnit.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "social/ZRN_MailReward.h"
#include "ui/Label.h"

#include <string>

namespace
{
void show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

} // namespace

ZRN_QixiaRewardUnit::ZRN_QixiaRewardUnit()
{
    m_szResPath = kLayout;
}

ZRN_QixiaRewardUnit::~ZRN_QixiaRewardUnit() = default;

ZRN_QixiaRewardUnit* ZRN_QixiaRewardUnit::create()
{
    return initialised(new ZRN_QixiaRewardUnit());
}

engine::Size ZRN_QixiaRewardUnit::getUnitSize()
{
    // The static local keeps the measured size between calls; it starts with a negative size,
    // which no real row has.
    static engine::Size cache(-1.f, -1.f);
    return measureOnce(cache, [] { return create(); }, [](ZRN_QixiaRewardUnit* row) { return row->m_pNodeSize.get(); });
}

bool ZRN_QixiaRewardUnit::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelRankNum);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeRank123);
    ZRN_ASSIGN_MEMBER(name, node, m_pRankNum1);
    ZRN_ASSIGN_MEMBER(name, node, m_pRankNum2);
    ZRN_ASSIGN_MEMBER(name, node, m_pRankNum3);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeReward1);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeReward2);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeReward3);
    ZRN_ASSIGN_MEMBER(name, node, m_pSprBG);
    return false;
}

engine::Node* ZRN_QixiaRewardUnit::getRankNum(int rank) const
{
    engine::Node* const medals[] = {m_pRankNum1.get(), m_pRankNum2.get(), m_pRankNum3.get()};
    // Takes a rank, not an index: 1 gives the first medal, while 0 and 4 give null.
    return rank >= 1 && rank <= 3 ? medals[rank - 1] : nullptr;
}

engine::Node* ZRN_QixiaRewardUnit::getNodeReward(int index) const
{
    engine::Node* const slots[] = {m_pNodeReward1.get(), m_pNodeReward2.get(), m_pNodeReward3.get()};
    return index >= 0 && index < kSlots ? slots[index] : nullptr;
}

void ZRN_QixiaRewardUnit::setShowBG(bool visible)
{
    show(m_pSprBG.get(), visible);
}

// A null tier sets both ranks to 0, but onResetWnd then returns early and the row keeps what it
// last showed.
void ZRN_QixiaRewardUnit::setViewReward(ZRN_ActivityQixiaProtocol* tier)
{
    m_pTier = tier;
    m_nRankStart = tier ? tier->getRankStart() : 0;
    m_nRankEnd = tier ? tier->getRankEnd() : 0;
    onResetWnd();
}

void ZRN_QixiaRewardUnit::fillRewardSlots(const ZRN_MailReward* reward, engine::Node* const (&slots)[kSlots])
{
    if (!reward)
        return;
    engine::RefVector<ZRN_RewardData> rewards;
    reward->getAllReward(rewards);
    for (size_t i = 0; i < static_cast<size_t>(kSlots) && i < rewards.size(); ++i)
    {
        engine::Node* slot = slots[i];
        // A missing slot uses up its reward: the reward is not moved on to the next slot.
        if (!slot)
            continue;
        // Emptied before the reward's kind is checked, so a refill does not stack icons and a kind
        // without an icon does not leave the old one behind.
        slot->removeAllChildren();
        ZRN_RewardData* entry = rewards.at(i);
        const bool shown = entry->getType() == ZRN_RewardData::kKindItem || entry->getType() == ZRN_RewardData::kKindPartner;
        if (engine::Node* icon = shown ? ZRN_BossRewardUnit::createRewardIcon(entry) : nullptr)
        {
            const engine::Size size = slot->getContentSize();
            icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            slot->addChild(icon);
        }
    }
}

void ZRN_QixiaRewardUnit::onResetWnd()
{
    const ZRN_MailReward* reward = m_pTier ? m_pTier->getMailReward() : nullptr;
    // Without a reward nothing is redrawn, the rank part included.
    if (!reward)
        return;
    engine::Node* const slots[kSlots] = {m_pNodeReward1.get(), m_pNodeReward2.get(), m_pNodeReward3.get()};
    fillRewardSlots(reward, slots);
    // Text and medals are cleared first, because the branches below only turn things on; a row
    // reused for another tier would otherwise show both.
    if (m_pLabelRankNum)
        m_pLabelRankNum->setString("");
    show(m_pNodeRank123.get(), false);
    for (int rank = 1; rank <= 3; ++rank)
        show(getRankNum(rank), false);
    // Ranks 4 and 10 give "4-10", 2 and 2 give the second medal, and 5 and 5 give "5".
    if (m_nRankStart != m_nRankEnd)
    {
        if (m_pLabelRankNum)
            m_pLabelRankNum->setString(formatString("%d-%d", m_nRankStart, m_nRankEnd));
    }
    else if (m_nRankStart >= 1 && m_nRankStart <= 3)
    {
        // The medal and the node around the medals were both hidden above, and a node is drawn
        // only if its parent is visible, so both are shown again.
        show(getRankNum(m_nRankStart), true);
        show(m_pNodeRank123.get(), true);
    }
    else if (m_pLabelRankNum)
    {
        m_pLabelRankNum->setString(formatString("%d", m_nRankStart));
    }
}
