/*
 * Once the layout is loaded, starts its timeline and takes the end of it as the signal to remove
 * the node; setSkillName has an effect only after the label is bound.
 */
#include "battle/ZRN_BattleNodeSkillName.h"

#include "ui/Label.h"

ZRN_BattleNodeSkillName::ZRN_BattleNodeSkillName()
{
    m_szResPath = kLayoutFile;
}

bool ZRN_BattleNodeSkillName::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelSKillName);
    return false;
}

void ZRN_BattleNodeSkillName::onFinishedInitialize()
{
    engine::AnimationManager* timelines = getAnimationManager();
    if (!timelines)
        return;
    // Registered before the sequence starts, so its end cannot be missed.
    timelines->setAnimationCompletedCallback(this, &ZRN_BattleNodeSkillName::onAnimationCallBack);
    timelines->runAnimationsForSequenceNamed("show");
}

void ZRN_BattleNodeSkillName::setSkillName(const std::string& name)
{
    if (m_pLabelSKillName)
        m_pLabelSKillName->setString(name);
}

void ZRN_BattleNodeSkillName::onAnimationCallBack()
{
    if (engine::AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback(nullptr);
    // Last step, because losing the parent can delete this node.
    removeFromParent();
}
