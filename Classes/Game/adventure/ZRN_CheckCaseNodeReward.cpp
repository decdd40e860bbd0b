/*
 * Shows one attempt's gains and takes itself off the screen. onResetWnd fills the labels, marks
 * and item row from the record, then plays the timeline, whose completion calls closeSelf. The
 * completion callback captures this, so both closeSelf and the destructor clear it.
 */
#include "adventure/ZRN_CheckCaseNodeReward.h"

#include "actions/RemoveSelf.h"
#include "base/RefArray.h"
#include "framework/windows/ZRN_LayerIconUnitContainer.h"
#include "ui/Label.h"

#include <string>

namespace
{
// Indexed like m_pNodeCrit: a crit of 4 shows only entry 1, the node named m_pNodeCrit2, and a
// value not listed here, such as 1, hides all three.
constexpr uint8_t kCritOfMark[ZRN_CheckCaseNodeReward::kMarks] = {2, 4, 8};
} // namespace

ZRN_CheckCaseNodeReward::ZRN_CheckCaseNodeReward(ZRN_CheckCaseRewardData* gains)
    : m_pData(gains)
{
    m_szResPath = kLayout;
}

ZRN_CheckCaseNodeReward::~ZRN_CheckCaseNodeReward()
{
    // The callback holds a bare this, which must not be called once the node is gone.
    if (engine::AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback(nullptr);
}

ZRN_CheckCaseNodeReward* ZRN_CheckCaseNodeReward::create(ZRN_CheckCaseRewardData* gains)
{
    return initialised(new ZRN_CheckCaseNodeReward(gains));
}

void ZRN_CheckCaseNodeReward::onResetWnd()
{
    if (!m_pData)
        return;
    if (m_pTTFCoin)
        m_pTTFCoin->setString(formatString("%u", static_cast<unsigned>(m_pData->getCoin())));
    if (m_pTTFExp)
        m_pTTFExp->setString(formatString("%u", static_cast<unsigned>(m_pData->getRoleExp())));
    for (int i = 0; i < kMarks; ++i)
        if (m_pNodeCrit[i])
            m_pNodeCrit[i]->setVisible(m_pData->getCrit() == kCritOfMark[i]);
    if (m_pNodeItem)
    {
        // Emptied first so that a second reset replaces the item row and does not stack another on
        // top.
        m_pNodeItem->removeAllChildren();
        engine::RefArray* rewards = engine::RefArray::create();
        for (ZRN_RewardData* reward : m_pData->getRewards())
            rewards->addObject(reward);
        if (ZRN_LayerIconUnitContainer* row = ZRN_LayerIconUnitContainer::create(rewards))
            m_pNodeItem->addChild(row);
    }
    if (m_pNodeGotItem)
        m_pNodeGotItem->setVisible(m_pData->hasRewards());
    engine::AnimationManager* timelines = getAnimationManager();
    // If the timeline cannot run, no completion would ever come, so the node is closed at once.
    if (timelines && timelines->runAnimationsForSequenceNamed(kTimeline))
        timelines->setAnimationCompletedCallback([this] { closeSelf(); });
    else
        closeSelf();
}

void ZRN_CheckCaseNodeReward::closeSelf()
{
    if (engine::AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback(nullptr);
    // Removed on the next step: the timeline that calls here belongs to the node.
    runAction(engine::RemoveSelf::create());
}

bool ZRN_CheckCaseNodeReward::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTTFExp);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTTFCoin);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeGotItem);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeItem);
    const std::string name = memberName;
    // Layout names count from 1 and the array from 0, so "m_pNodeCrit1" goes to element 0. The
    // elements have no field name of their own to match, hence the direct assignMember call.
    for (int i = 0; i < kMarks; ++i)
        if (name == "m_pNodeCrit" + std::to_string(i + 1))
            return assignMember(m_pNodeCrit[i], node, memberName, __FILE__, __func__, __LINE__);
    return false;
}
