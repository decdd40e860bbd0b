/*
 * Brings the fighters of a combined skill together on one layer and lets them act there. Loading
 * the layout records the gathering points; the caller then pushes the descriptions, sets the
 * callback and installs the avatars. The callback marks the moment when actions may start. Actions
 * find their avatar by type id in the list that installing filled, and onActionOver empties that
 * list and takes the layer down.
 */
#include "battle/ZRN_SkillLayerAnimation.h"

#include "battle/ZRN_BattleAction.h"
#include "battle/ZRN_BattleFighter.h"

#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/MoveTo.h"
#include "actions/ScaleTo.h"
#include "actions/Sequence.h"
#include "actions/Spawn.h"

ZRN_SkillLayerAnimation::ZRN_SkillLayerAnimation()
{
    // Set in the constructor, so the path is already there when create hands the object to
    // initialised.
    m_szResPath = kLayoutFile;
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_SkillLayerAnimation* ZRN_SkillLayerAnimation::create()
{
    return initialised(new ZRN_SkillLayerAnimation());
}

bool ZRN_SkillLayerAnimation::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    // Names meant for another target are declined, as the fields below belong to this layer.
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeRoot);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNode5_1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNode5_2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNode5_3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNode5_4);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNode5_5);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLayerGrey);
    return false;
}

void ZRN_SkillLayerAnimation::onFinishedInitialize()
{
    // The second set stands on the other side: the same places mirrored top to bottom in the
    // avatars' parent.
    const float height = m_pNodeRoot ? m_pNodeRoot->getContentSize().height : getContentSize().height;
    const engine::Node* holders[kPoints] = {m_pNode5_1.get(), m_pNode5_2.get(), m_pNode5_3.get(), m_pNode5_4.get(),
                                            m_pNode5_5.get()};
    for (size_t i = 0; i < kPoints; ++i)
    {
        // A holder absent from the layout leaves its point at the default in both sets.
        if (!holders[i])
            continue;
        const engine::Vec2 pos = holders[i]->getPosition();
        m_firstPoints[i].setPos(pos);
        m_firstPoints[i].setScale(holders[i]->getScale());
        // Only y is mirrored: with a height of 960, (100, 300) becomes (100, 660).
        m_secondPoints[i].setPos(engine::Vec2(pos.x, height - pos.y));
        m_secondPoints[i].setScale(holders[i]->getScale());
    }
    if (m_pLayerGrey)
        m_pLayerGrey->setVisible(false);
}

const ZRN_AvataPoint& ZRN_SkillLayerAnimation::getPoint(bool secondPoints, size_t index) const
{
    // at() throws for an index of 5 or more, so callers check against kPoints first.
    return (secondPoints ? m_secondPoints : m_firstPoints).at(index);
}

void ZRN_SkillLayerAnimation::push_avata(const ZRN_AvataDetail& detail)
{
    // The order of pushing decides the place: the first description goes to point 0.
    m_vDetails.push_back(detail);
}

void ZRN_SkillLayerAnimation::installAllAvatas(bool secondPoints)
{
    // The same fallback as for the mirroring height, so points and avatars share one coordinate
    // space.
    engine::Node* parent = m_pNodeRoot ? m_pNodeRoot.get() : this;
    for (size_t i = 0; i < m_vDetails.size(); ++i)
    {
        const ZRN_AvataDetail& detail = m_vDetails[i];
        ZRN_BattleFighter* avata = ZRN_BattleFighter::create(detail.actor.get(), true);
        // The index still moves on, so the remaining avatars keep their own points.
        if (!avata)
            continue;
        // 0 means the actor keeps its own body.
        if (detail.changedBody != 0)
            avata->changeBody(detail.changedBody);
        avata->setCurHp(detail.hp);
        avata->setCurSp(detail.sp);
        avata->setPosition(detail.position);
        avata->setScale(detail.scale);
        parent->addChild(avata);
        m_vAvatas.emplace_back(avata);
        if (i >= kPoints)
            continue;
        const ZRN_AvataPoint& point = getPoint(secondPoints, i);
        engine::FiniteTimeAction* gather = engine::Spawn::create(engine::MoveTo::create(kGatherTime, point.getPos()),
                                                                 engine::ScaleTo::create(kGatherTime, point.getScale()));
        if (detail.delayedEntry)
        {
            // The later card is raised so that it draws over siblings of lower order while it
            // moves in.
            avata->setLocalZOrder(kDelayedZOrder);
            // It waits 0.15 s and moves for 0.15 s, arriving at 0.3 s, just when the callback
            // below is due.
            avata->runAction(engine::Sequence::create(engine::DelayTime::create(kGatherTime), gather));
        }
        else
            avata->runAction(gather);
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kReadyTime), engine::CallFunc::create([this] {
        if (m_animationCallBack)
            m_animationCallBack(this);
    })));
}

ZRN_BattleFighter* ZRN_SkillLayerAnimation::getAvata(uint16_t typeId) const
{
    // When two avatars share a type id, the first one installed is returned.
    for (const engine::RefPtr<ZRN_BattleFighter>& avata : m_vAvatas)
        if (avata->getPartnerTid() == typeId)
            return avata.get();
    return nullptr;
}

void ZRN_SkillLayerAnimation::action(ZRN_BattleAction* step, uint16_t typeId, float delay)
{
    // The veil shows at once, before any delay and even when no avatar matches.
    if (m_pLayerGrey)
        m_pLayerGrey->setVisible(true);
    ZRN_BattleFighter* avata = getAvata(typeId);
    if (!avata || !step)
        return;
    // Both references travel with the lambda: onActionOver may empty the avatar list during the
    // delay, and raw pointers could then dangle.
    engine::RefPtr<ZRN_BattleAction> held(step);
    engine::RefPtr<ZRN_BattleFighter> actor(avata);
    if (delay <= 0.f)
        avata->excuteAction(step, "");
    else
        runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([held, actor] {
            actor->excuteAction(held.get(), "");
        })));
}

void ZRN_SkillLayerAnimation::onActionOver()
{
    for (const engine::RefPtr<ZRN_BattleFighter>& avata : m_vAvatas)
        avata->removeFromParent();
    m_vAvatas.clear();
    if (m_pLayerGrey)
        m_pLayerGrey->setVisible(false);
    // Has to come last: leaving the parent may drop the last reference to this layer, after which
    // no member may be touched.
    removeFromParent();
}

void ZRN_SkillLayerAnimation::hideAllPlayer()
{
    // The cards are only hidden; they stay in the list, so getAvata still finds them.
    for (const engine::RefPtr<ZRN_BattleFighter>& avata : m_vAvatas)
        avata->setVisible(false);
    if (m_pLayerGrey)
        m_pLayerGrey->setVisible(false);
}
