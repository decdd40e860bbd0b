/*
 * Plays one short coin effect and then takes itself off the screen. After create, the caller sets
 * the multiplier and the coins; the completion callback set in onFinishedInitialize starts the
 * removal when the timeline ends. That callback captures the effect itself, so the destructor
 * clears it in case the effect goes earlier.
 */
#include "shops/ZRN_MoneyDrawingEffective.h"

#include "actions/RemoveSelf.h"
#include "layout/AnimationManager.h"
#include "ui/Label.h"

ZRN_MoneyDrawingEffective::ZRN_MoneyDrawingEffective()
{
    m_szResPath = kLayout;
}

ZRN_MoneyDrawingEffective::~ZRN_MoneyDrawingEffective()
{
    if (engine::AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback(nullptr);
}

ZRN_MoneyDrawingEffective* ZRN_MoneyDrawingEffective::create()
{
    return initialised(new ZRN_MoneyDrawingEffective());
}

// The slot counts the marks from 1 and is not the multiplier: slot 3 is the x8 mark.
engine::Node* ZRN_MoneyDrawingEffective::getNodeCrit(int slot) const
{
    switch (slot)
    {
    case 1: return m_pNodeCrit1.get();
    case 2: return m_pNodeCrit2.get();
    case 3: return m_pNodeCrit3.get();
    default: return nullptr;
    }
}

// Takes the multiplier itself: 4 shows m_pNodeCrit2 and hides the other two, 1 hides all three.
void ZRN_MoneyDrawingEffective::setBounusTimes(int crit)
{
    if (m_pNodeCrit1)
        m_pNodeCrit1->setVisible(crit == 2);
    if (m_pNodeCrit2)
        m_pNodeCrit2->setVisible(crit == 4);
    if (m_pNodeCrit3)
        m_pNodeCrit3->setVisible(crit == 8);
}

void ZRN_MoneyDrawingEffective::setCoin(uint32_t coins)
{
    if (m_pTTFCoin)
        m_pTTFCoin->setString(formatString("%u", static_cast<unsigned>(coins)));
}

void ZRN_MoneyDrawingEffective::onFinishedInitialize()
{
    engine::AnimationManager* timelines = getAnimationManager();
    // The removal hangs on the timeline's end, so without an animation manager there is nothing to
    // set up.
    if (!timelines)
        return;
    timelines->setAnimationCompletedCallback([this] {
        if (engine::AnimationManager* done = getAnimationManager())
            done->setAnimationCompletedCallback(nullptr);
        // Removed on the next step: the timeline that calls here belongs to the effect.
        runAction(engine::RemoveSelf::create());
    });
}

bool ZRN_MoneyDrawingEffective::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTTFCoin);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCrit1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCrit2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCrit3);
    return false;
}
