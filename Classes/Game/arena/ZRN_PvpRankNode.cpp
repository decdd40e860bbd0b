#include "arena/ZRN_PvpRankNode.h"

#include "arena/ZRN_RankPvpData.h"
#include "framework/windows/NSGameHelper.h"
#include "player/ZRN_RoleData.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

#include <string>

namespace
{
engine::Size s_unitSize(-1, -1);

void show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}
} // namespace

ZRN_PvpRankNode::ZRN_PvpRankNode()
{
    m_szResPath = kLayout;
    setForceTutorial(false);
}

ZRN_PvpRankNode::~ZRN_PvpRankNode() = default;

ZRN_PvpRankNode* ZRN_PvpRankNode::create(ZRN_RankPvpData* record)
{
    ZRN_PvpRankNode* row = initialised(new ZRN_PvpRankNode());
    if (row)
        row->SetDataPvpData(record);
    return row;
}

engine::Size ZRN_PvpRankNode::getUnitSize()
{
    if (s_unitSize.width < 0)
    {
        engine::RefPtr<ZRN_PvpRankNode> row = create(nullptr);
        if (row && row->m_pNodeSize)
            s_unitSize = row->m_pNodeSize->getContentSize();
    }
    return s_unitSize;
}

bool ZRN_PvpRankNode::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelRoleName);
    ZRN_ASSIGN_MEMBER(name, node, m_pSpriteIcon);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelLevel);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeRankNum);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeRank123);
    ZRN_ASSIGN_MEMBER(name, node, m_pRankNum1);
    ZRN_ASSIGN_MEMBER(name, node, m_pRankNum2);
    ZRN_ASSIGN_MEMBER(name, node, m_pRankNum3);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeBattle);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenu);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuFight);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelPower);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelTiaozhan);
    return false;
}

engine::MenuHandler ZRN_PvpRankNode::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_PvpRankNode, onFightClicked);
    ZRN_RESOLVE_MENU(name, ZRN_PvpRankNode, onCompareClick);
    return nullptr;
}

void ZRN_PvpRankNode::onFinishedInitialize()
{
    m_pRankLabel = NSGameHelper::creatPVPRankNum();
    if (m_pRankLabel)
    {
        m_pRankLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        if (m_pNodeRankNum)
            m_pNodeRankNum->addChild(m_pRankLabel.get());
    }
    NSGameHelper::setLabelOutLineColor(m_pLabelLevel.get(), 0, 2);
}

void ZRN_PvpRankNode::raiseTutroialNodes()
{
    ZRN_ResWindow::raiseTutroialNodes();
    if (m_pMenuFight)
        m_pMenuFight->setTouchesSwallows(true);
}

void ZRN_PvpRankNode::SetDataPvpData(ZRN_RankPvpData* record)
{
    m_pData = record;
    onResetWnd();
}

engine::Sprite* ZRN_PvpRankNode::getRankMedal(int rank) const
{
    // Ranks 1 to 3 have medals.
    engine::Sprite* const medals[] = {m_pRankNum1.get(), m_pRankNum2.get(), m_pRankNum3.get()};
    return rank >= 1 && rank <= 3 ? medals[rank - 1] : nullptr;
}

void ZRN_PvpRankNode::onResetWnd()
{
    if (!m_pData)
        return;
    ZRN_RoleData* role = ZRN_RoleData::getInstance();
    const bool own = m_pData->getRoleID() == role->getRoleID();
    if (own)
        NSGameHelper::setRoleIcon(m_pSpriteIcon.get(), m_pData->getIsMale() != 0, role->getHead(), role->getTitle());
    else
        NSGameHelper::setRoleIcon(m_pSpriteIcon.get(), m_pData->getIsMale() != 0, m_pData->getHead(),
                                  m_pData->getRoleTitle());
    if (m_pLabelPower)
        m_pLabelPower->setString(std::to_string(m_pData->getRoleFightPower()));
    if (m_pLabelLevel)
        m_pLabelLevel->setString("Lv." + std::to_string(m_pData->getRoleLevel()));
    const uint16_t rank = m_pData->getRoleRank();
    show(m_pNodeRank123.get(), rank <= 3);
    show(m_pRankLabel.get(), rank > 3);
    for (int medal = 1; medal <= 3; ++medal)
        show(getRankMedal(medal), rank == medal);
    if (rank > 3 && m_pRankLabel)
        m_pRankLabel->setString(std::to_string(rank));
    if (m_pLabelRoleName)
        m_pLabelRoleName->setString(m_pData->getRoleName());
    show(m_pNodeBattle.get(), m_pData->getCanFight() && !own);
}

void ZRN_PvpRankNode::onFightClicked(engine::Ref*)
{
    if (m_pData && m_fightCallback)
        m_fightCallback(m_pData.get());
}

void ZRN_PvpRankNode::onCompareClick(engine::Ref*)
{
    if (m_pData && m_compareCallback)
        m_compareCallback(m_pData->getRoleID());
}
