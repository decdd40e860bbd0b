/*
 * Shows a name and a number, then takes itself off its parent once its animation completes.
 * setRoleName and setDamage fill the nodes bound by doAssignCCBMember, while
 * leaveWhenTheTimelineEnds registers the completion callback, both after the layout is loaded and
 * on each entry to the scene.
 */
#include "arena/ZRN_WorldBossNodeDamage.h"

#include "actions/RemoveSelf.h"
#include "framework/windows/NSGameHelper.h"
#include "ui/Label.h"

ZRN_WorldBossNodeDamage::ZRN_WorldBossNodeDamage()
{
    m_szResPath = kLayout;
}

ZRN_WorldBossNodeDamage::~ZRN_WorldBossNodeDamage()
{
    // The callback captures a plain this, so it must not outlast the node; clearing it here keeps
    // a late completion from reaching a destroyed object.
    if (engine::AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback(nullptr);
}

void ZRN_WorldBossNodeDamage::onFinishedInitialize()
{
    leaveWhenTheTimelineEnds();
}

void ZRN_WorldBossNodeDamage::onEnter()
{
    ZRN_ResWindow::onEnter();
    leaveWhenTheTimelineEnds();
}

void ZRN_WorldBossNodeDamage::leaveWhenTheTimelineEnds()
{
    if (engine::AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback([this] {
            if (engine::AnimationManager* done = getAnimationManager())
                done->setAnimationCompletedCallback(nullptr);
            // Removed on the next step: the timeline that calls here belongs to the node.
            runAction(engine::RemoveSelf::create());
        });
}

bool ZRN_WorldBossNodeDamage::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeDamage);
    return false;
}

void ZRN_WorldBossNodeDamage::setRoleName(const std::string& name)
{
    if (m_pLabelName)
        m_pLabelName->setString(name);
}

void ZRN_WorldBossNodeDamage::setDamage(int64_t value)
{
    if (!m_pNodeDamage)
        return;
    // The old digits go first, so a second call replaces the number instead of drawing over it. If
    // no digits can be made, the node stays empty.
    m_pNodeDamage->removeAllChildren();
    if (engine::Node* digits = NSGameHelper::createDamageNumber(value, false))
        m_pNodeDamage->addChild(digits);
}
