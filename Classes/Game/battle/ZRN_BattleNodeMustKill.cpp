/*
 * Loading the layout binds its nodes, then styles the name and hooks the end of the timeline;
 * after that, setTemplate can put in the partner's picture and text.
 */
#include "battle/ZRN_BattleNodeMustKill.h"

#include "framework/windows/NSGameHelper.h"
#include "partners/ZRN_PartnerTemplate.h"

#include "sprites/Sprite.h"
#include "ui/Label.h"

ZRN_BattleNodeMustKill::ZRN_BattleNodeMustKill()
{
    m_szResPath = kLayoutFile;
}

bool ZRN_BattleNodeMustKill::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeRoot);
    ZRN_ASSIGN_MEMBER(memberName, node, mpcover);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteCard1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTTFName2);
    return false;
}

void ZRN_BattleNodeMustKill::onFinishedInitialize()
{
    if (m_pTTFName2)
        m_pTTFName2->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(2, -2), 0);
    // No sequence is started here, and without an animation manager nothing in this class removes
    // the node.
    if (engine::AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback([this] {
            if (engine::AnimationManager* own = getAnimationManager())
                own->setAnimationCompletedCallback(nullptr);
            // Kept last, since losing the parent can drop the last reference and delete this node.
            removeFromParent();
        });
}

// Call it after the layout has loaded: a sprite or label still null is passed over silently.
void ZRN_BattleNodeMustKill::setTemplate(const ZRN_PartnerTemplate* partner, uint8_t)
{
    if (!partner)
        return;
    if (m_pSpriteCard1)
        NSGameHelper::setSpriteFrameWithPvrFile(m_pSpriteCard1.get(), partner->getPartnerCard(0).c_str());
    if (m_pTTFName2)
        m_pTTFName2->setString(partner->getMustKillName());
}
