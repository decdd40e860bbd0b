/*
 * Plays an upgrade effect and then removes it. A single effect goes from setAnimation through
 * runTimeline to AnimationOverCallback on completion. A chain keeps its gains in m_vGains, and a
 * one-second timer calls NextAnimationCallback to add a gain and start the next timeline.
 * m_bEnding lets the end run only once, whichever path reaches it first.
 */
#include "items/ZRN_StrengthEquipDone.h"

#include "actions/CallFunc.h"
#include "actions/RemoveSelf.h"
#include "actions/Sequence.h"
#include "items/ZRN_EquipNodeStrengthen.h"
#include "layout/AnimationManager.h"

using namespace engine;

ZRN_StrengthEquipDone::ZRN_StrengthEquipDone()
    : m_nPosition(0)
    , m_nLevel(0)
    , m_pOwner(nullptr)
    , m_bEnding(false)
{
    m_szResPath = kLayout;
}

ZRN_StrengthEquipDone::~ZRN_StrengthEquipDone()
{
    // The callback points at this node, so it is dropped before the node is gone.
    if (AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback(nullptr);
}

ZRN_StrengthEquipDone* ZRN_StrengthEquipDone::create()
{
    return initialised(new ZRN_StrengthEquipDone());
}

std::string ZRN_StrengthEquipDone::strengthTimeline(int gain)
{
    return formatString("Hecheng－%d", gain);
}

bool ZRN_StrengthEquipDone::runTimeline(const std::string& name, bool ends)
{
    AnimationManager* timelines = getAnimationManager();
    if (!timelines)
        return false;
    // Set before the timeline starts, so its completion is not missed. Timelines within a chain
    // pass false, so they do not set it.
    if (ends)
        timelines->setAnimationCompletedCallback(this, &ZRN_StrengthEquipDone::AnimationOverCallback);
    return timelines->runAnimationsForSequenceNamed(name);
}

void ZRN_StrengthEquipDone::setAnimation(const std::string& name)
{
    if (!runTimeline(name, true))
        AnimationOverCallback();
}

void ZRN_StrengthEquipDone::setAnimationFast(const std::string& name)
{
    // The chain's last timeline ends the effect from its start, whatever its length.
    const bool last = m_nPosition + 1 >= m_vGains.size();
    if (!runTimeline(name, last) && last)
        AnimationOverCallback();
    // A single gain whose timeline is missing has already ended the effect above; scheduling then
    // would restart the timer that stopChain removed.
    if (!m_bEnding)
        schedule(ENGINE_SCHEDULE_SELECTOR(ZRN_StrengthEquipDone::NextAnimationCallback), 1.0f);
}

void ZRN_StrengthEquipDone::runAnimationStrength(int gain)
{
    setAnimation(strengthTimeline(gain));
}

void ZRN_StrengthEquipDone::runAnimationOnKeyStrength(uint16_t startLevel, const std::vector<uint16_t>& gains)
{
    if (gains.empty())
        return;
    m_nLevel = startLevel;
    m_vGains = gains;
    // Gains and position must be set before the call below, which uses them to tell whether the
    // first timeline is also the last.
    m_nPosition = 0;
    setAnimationFast(strengthTimeline(m_vGains.front()));
}

void ZRN_StrengthEquipDone::runAnimationEnhance()
{
    setAnimation("Hecheng-JLCG");
}

void ZRN_StrengthEquipDone::runComposeOK()
{
    setAnimation("Hecheng-HCCG");
}

void ZRN_StrengthEquipDone::runComposeLose()
{
    setAnimation("Hecheng-HCSB");
}

void ZRN_StrengthEquipDone::runAnimationCardLevelUp()
{
    setAnimation("Hecheng-SJCG");
}

void ZRN_StrengthEquipDone::runAnimationPolish()
{
    setAnimation("Hecheng-TMSJ");
}

void ZRN_StrengthEquipDone::NextAnimationCallback(float)
{
    if (m_vGains.empty())
        return;
    // A gain counts once its second is over. From level 10 with gains 3 and 2, the first tick
    // shows 13 and starts the second timeline; the next shows 15 and stops the chain.
    m_nLevel = static_cast<uint16_t>(m_nLevel + m_vGains[m_nPosition]);
    if (m_pOwner)
        m_pOwner->setAnimationEquipData(m_nLevel);
    ++m_nPosition;
    if (m_nPosition >= m_vGains.size())
    {
        stopChain();
        return;
    }
    const bool last = m_nPosition + 1 >= m_vGains.size();
    if (!runTimeline(strengthTimeline(m_vGains[m_nPosition]), last) && last)
        AnimationOverCallback();
}

void ZRN_StrengthEquipDone::stopChain()
{
    m_nLevel = 0;
    m_vGains.clear();
    m_nPosition = 0;
    unschedule(ENGINE_SCHEDULE_SELECTOR(ZRN_StrengthEquipDone::NextAnimationCallback));
}

void ZRN_StrengthEquipDone::AnimationOverCallback()
{
    if (m_bEnding)
        return;
    // Set before the end callback runs, so a call back into this method returns at once.
    m_bEnding = true;
    if (AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback(nullptr);
    if (!m_vGains.empty())
    {
        // The last timeline ended before the chain's last step: show where it ends.
        for (size_t i = m_nPosition; i < m_vGains.size(); ++i)
            m_nLevel = static_cast<uint16_t>(m_nLevel + m_vGains[i]);
        if (m_pOwner)
            m_pOwner->setAnimationEquipData(m_nLevel);
        stopChain();
    }
    if (m_endCallback)
        m_endCallback();
    // Removal is left to an action, so the node is not detached while its own callback is still
    // running.
    runAction(RemoveSelf::create());
}
