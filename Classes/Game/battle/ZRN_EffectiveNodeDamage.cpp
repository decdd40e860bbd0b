/*
 * Shows one floating number and cleans up after itself. Once the layout is ready, onEnd is hooked
 * to the end of the animation; setData then starts the sequence and hangs the number under one of
 * two holder nodes. onEnd reports to the finished callback first and removes the node last.
 */
#include "battle/ZRN_EffectiveNodeDamage.h"

#include "framework/windows/NSGameHelper.h"

ZRN_EffectiveNodeDamage::ZRN_EffectiveNodeDamage()
{
    m_szResPath = kLayoutFile;
}

bool ZRN_EffectiveNodeDamage::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeNormal);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCrite);
    return false;
}

void ZRN_EffectiveNodeDamage::onFinishedInitialize()
{
    if (engine::AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback(this, &ZRN_EffectiveNodeDamage::onEnd);
}

void ZRN_EffectiveNodeDamage::setData(int64_t value, bool critical)
{
    if (engine::AnimationManager* timelines = getAnimationManager())
        timelines->runAnimationsForSequenceNamed("crit");
    m_pNumber = NSGameHelper::createDamageNumber(value, critical);
    // Both kinds of hit play the same sequence; the flag picks the holder and is passed on when
    // the glyphs are built.
    engine::Node* holder = critical ? m_pNodeCrite.get() : m_pNodeNormal.get();
    if (!m_pNumber || !holder)
        return;
    m_pNumber->setScale(1.2f);
    holder->addChild(m_pNumber);
}

void ZRN_EffectiveNodeDamage::onEnd()
{
    // The finished callback may drop the last outside reference, so this one keeps the object
    // alive until the removal below.
    engine::RefPtr<ZRN_EffectiveNodeDamage> keep(this);
    // A copy, so that a callback which sets a new one does not destroy the function while it is
    // running.
    const std::function<void()> finished = m_finished;
    if (finished)
        finished();
    if (engine::AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback(nullptr);
    removeFromParentAndCleanup(true);
}
