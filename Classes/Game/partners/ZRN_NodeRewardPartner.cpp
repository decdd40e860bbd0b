/*
 * Shows a partner reward as a card unit with its amount. setRewardData refuses item rewards,
 * retains others and calls onResetWnd, which builds a new unit in the layout's holder. getNodeSize
 * gives containers the cell's size without needing a reward.
 */
#include "partners/ZRN_NodeRewardPartner.h"

#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "partners/ZRN_NodePartnerCardUnit.h"

ZRN_NodeRewardPartner::ZRN_NodeRewardPartner()
{
    m_szResPath = "res/reward_node_pet.ccbi";
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_NodeRewardPartner::~ZRN_NodeRewardPartner() = default;

ZRN_NodeRewardPartner* ZRN_NodeRewardPartner::create(ZRN_RewardData* reward)
{
    ZRN_NodeRewardPartner* cell = create();
    // A refused cell needs no delete, since create() returns it autoreleased.
    return cell && cell->setRewardData(reward) ? cell : nullptr;
}

bool ZRN_NodeRewardPartner::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodePartnerUnit);
    return false;
}

// The size is taken from the layout once, so the cell can be placed before it has a reward.
void ZRN_NodeRewardPartner::onFinishedInitialize()
{
    if (m_pNodeSize)
        setContentSize(m_pNodeSize->getContentSize());
}

bool ZRN_NodeRewardPartner::setRewardData(ZRN_RewardData* reward)
{
    // A refusal happens before anything changes, so an earlier reward and its card stay.
    if (!reward || reward->getType() == ZRN_RewardData::kKindItem)
        return false;
    m_pReward = reward;
    onResetWnd();
    return true;
}

void ZRN_NodeRewardPartner::onResetWnd()
{
    if (!m_pReward || !m_pNodePartnerUnit)
        return;
    // The old unit goes first, or each redraw would put another card on top.
    m_pNodePartnerUnit->removeAllChildren();
    // For these rewards the value is the partner's template id, and the count is shown as the
    // amount.
    ZRN_NodePartnerCardUnit* unit = ZRN_NodePartnerCardUnit::createByTid(m_pReward->getValue());
    if (!unit)
        return;
    unit->setDetail(1, 0, m_pReward->getCount(), ZRN_NodeIconUnit::kTextCount);
    m_pNodePartnerUnit->addChild(unit);
}

// Scales the holder rather than the unit, so the scale survives a redraw; the cell's content size
// does not change.
void ZRN_NodeRewardPartner::setPartnerUnitScale(float scale)
{
    if (m_pNodePartnerUnit)
        m_pNodePartnerUnit->setScale(scale);
}

engine::Size ZRN_NodeRewardPartner::getNodeSize()
{
    static engine::Size s_size(-1.f, -1.f);
    return measureOnce(s_size, [] { return ZRN_NodeRewardPartner::create(); },
                       [](ZRN_NodeRewardPartner* cell) { return cell->m_pNodeSize.get(); });
}
