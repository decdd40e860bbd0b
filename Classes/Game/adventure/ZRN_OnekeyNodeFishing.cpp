/*
 * Fills one row of the explore results from a round. The layout loader binds the nodes by name
 * through doAssignCCBMember, then setData stores the round and redraws at once. Drawing checks
 * each bound node for null, so a layout may leave some out. The row can be redrawn with another
 * round, because its marks are set anew and its icon holders emptied each time.
 */
#include "adventure/ZRN_OnekeyNodeFishing.h"

#include "adventure/ZRN_FishingUpdate.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_LayerIconUnitContainer.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "ui/Label.h"

#include <string>

namespace
{
// The critical factor of each mark.
constexpr uint8_t kCritOfMark[ZRN_OnekeyNodeFishing::kSlots] = {2, 4, 8};
} // namespace

ZRN_OnekeyNodeFishing::ZRN_OnekeyNodeFishing(const char* layout)
{
    // The path has to be in place before create initialises the row, as the constructor is the
    // only place that sets it; a derived row passes its own.
    m_szResPath = layout;
}

ZRN_OnekeyNodeFishing::~ZRN_OnekeyNodeFishing() = default;

ZRN_OnekeyNodeFishing* ZRN_OnekeyNodeFishing::create()
{
    return initialised(new ZRN_OnekeyNodeFishing());
}

engine::Size ZRN_OnekeyNodeFishing::getNodeSize()
{
    // The negative size marks the cache as not yet measured; it is static, so all callers share
    // one measurement.
    static engine::Size cache(-1.f, -1.f);
    return measureOnce(cache, [] { return create(); },
                       [](ZRN_OnekeyNodeFishing* row) { return row->m_pNodeSize.get(); });
}

void ZRN_OnekeyNodeFishing::setData(ZRN_FishingUpdate* update, int round)
{
    // The pointer is read again at each redraw, so the round must outlive the row or be replaced
    // first.
    m_pUpdate = update;
    m_nRound = round;
    onResetWnd();
}

void ZRN_OnekeyNodeFishing::onFinishedInitialize()
{
    if (m_pLabelTitle)
        NSGameHelper::setLabelOutLineColor(m_pLabelTitle.get(), 1, 2);
}

void ZRN_OnekeyNodeFishing::onResetWnd()
{
    if (!m_pUpdate)
        return;
    if (m_pLabelTitle)
        m_pLabelTitle->setString(formatString("培养第%d次", m_nRound));
    if (m_pLabelMoney)
        m_pLabelMoney->setString(formatString("%u", static_cast<unsigned>(m_pUpdate->getCoin())));
    if (m_pLabelExp)
        m_pLabelExp->setString(formatString("%u", static_cast<unsigned>(m_pUpdate->getRoleExp())));
    for (int i = 0; i < kSlots; ++i)
    {
        // Shows at most one mark: a factor of 4 shows only the second, and a factor that is not 2,
        // 4 or 8 hides all three.
        if (m_pSprReward[i])
            m_pSprReward[i]->setVisible(m_pUpdate->getCrit() == kCritOfMark[i]);
        // Icons from an earlier round would otherwise stay beneath the new ones.
        if (m_pNodeReward[i])
            m_pNodeReward[i]->removeAllChildren();
    }
    // Counts the icon places used, not the rewards seen. With a coin reward, an item and a
    // partner, the coin is passed over and the other two take slots 0 and 1.
    int slot = 0;
    for (ZRN_RewardData* reward : m_pUpdate->getRewards())
    {
        if (slot >= kSlots)
            break;
        if (reward->getType() != ZRN_RewardData::kKindItem && reward->getType() != ZRN_RewardData::kKindPartner)
            continue;
        if (m_pNodeReward[slot])
            m_pNodeReward[slot]->addChild(ZRN_LayerIconUnitContainer::createRewardIcon(reward));
        // The place counts as used even if the layout has no holder for it, so later icons keep
        // their positions.
        ++slot;
    }
}

bool ZRN_OnekeyNodeFishing::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    // Names are matched only for nodes meant for this row; false tells the caller that nothing was
    // bound.
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeMoney);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelMoney);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeExp);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelExp);
    const std::string name = memberName;
    for (int i = 0; i < kSlots; ++i)
    {
        // Layout names count from 1 and the arrays from 0, so "m_pNodeReward1" goes to index 0.
        const std::string n = std::to_string(i + 1);
        if (name == "m_pNodeReward" + n)
            return assignMember(m_pNodeReward[i], node, memberName, __FILE__, __func__, __LINE__);
        if (name == "m_pSprReward" + n)
            return assignMember(m_pSprReward[i], node, memberName, __FILE__, __func__, __LINE__);
    }
    return false;
}
