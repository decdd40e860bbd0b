/*
 * Builds and fills one row of the difficulty list. The constructor only names the layout; the
 * layout's nodes then arrive by name through doAssignCCBMember, and its button is matched to
 * onEnterClicked. After that setBattleCfg writes a configuration into the nodes, passing over
 * those that were not assigned. A click is handed to the owner's callback, so the row itself knows
 * nothing of modes or requests.
 */
#include "adventure/ZRN_BattleCoinModeNode.h"

#include "adventure/ZRN_BattleCoinCfg.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "player/ZRN_RoleData.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

ZRN_BattleCoinModeNode::ZRN_BattleCoinModeNode()
{
    m_szResPath = kLayout;
}

ZRN_BattleCoinModeNode::~ZRN_BattleCoinModeNode() = default;

ZRN_BattleCoinModeNode* ZRN_BattleCoinModeNode::create()
{
    return initialised(new ZRN_BattleCoinModeNode());
}

engine::Size ZRN_BattleCoinModeNode::getNodeSize()
{
    // Static, so the measurement is shared by all later calls; the negative size marks that
    // nothing has been measured yet.
    static engine::Size cache(-1.f, -1.f);
    return measureOnce(cache, [] { return create(); },
                       [](ZRN_BattleCoinModeNode* row) { return row->m_pNodeSize.get(); });
}

void ZRN_BattleCoinModeNode::setBattleCfg(ZRN_BattleCoinCfg* cfg)
{
    if (!cfg)
        return;
    if (m_pSprIcon && !cfg->getIcon().empty())
        NSGameHelper::setSpriteFrameWithFrameCache(m_pSprIcon.get(), cfg->getIcon().c_str());
    // Fill a row once: each call adds another icon to this node and removes none.
    if (m_pNodeReward)
        if (ZRN_ItemNodeIcon* icon = ZRN_ItemNodeIcon::create())
        {
            icon->setTid(cfg->getRewardID(), 1, 0);
            icon->setCount(cfg->getRewardValue());
            m_pNodeReward->addChild(icon);
        }
    // Reaching the level exactly is enough: with a required level of 30, a level 30 player sees
    // the row open and a level 29 player sees it closed.
    const bool open = ZRN_RoleData::getInstance()->getLevel() >= cfg->getNeedLv();
    if (m_pNodeOpen)
        m_pNodeOpen->setVisible(open);
    if (m_pNodeClose)
        m_pNodeClose->setVisible(!open);
    // Only the label for the current state is written, and the other keeps the text it had.
    if (!open && m_pLabelLimit)
        m_pLabelLimit->setString(formatString("%d级开启", static_cast<int>(cfg->getNeedLv())));
    else if (open && m_pLabelFight)
        m_pLabelFight->setString(formatString("%u", static_cast<unsigned>(cfg->getFighting())));
}

void ZRN_BattleCoinModeNode::onEnterClicked(engine::Ref*, engine::ControlEvent)
{
    // An empty std::function throws when called, so a row without a callback has to ignore the
    // click.
    if (m_enterCallback)
        m_enterCallback(this);
}

bool ZRN_BattleCoinModeNode::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeReward);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeOpen);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeClose);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelFight);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLimit);
    return false;
}

engine::ControlHandler ZRN_BattleCoinModeNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_BattleCoinModeNode, onEnterClicked);
    return nullptr;
}
