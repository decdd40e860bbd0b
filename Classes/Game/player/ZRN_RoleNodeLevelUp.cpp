#include "player/ZRN_RoleNodeLevelUp.h"

#include "framework/windows/NSGameHelper.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleLevelItem.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

ZRN_RoleNodeLevelUp::ZRN_RoleNodeLevelUp()
{
    m_szResPath = kLayout;
}

ZRN_RoleNodeLevelUp::~ZRN_RoleNodeLevelUp() = default;

ZRN_RoleNodeLevelUp* ZRN_RoleNodeLevelUp::create()
{
    return initialised(new ZRN_RoleNodeLevelUp());
}

bool ZRN_RoleNodeLevelUp::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pSpIcon);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelDesc);
    ZRN_ASSIGN_MEMBER(name, node, m_pBtnReceive);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeEnable);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeExplore);
    return false;
}

engine::ControlHandler ZRN_RoleNodeLevelUp::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_RoleNodeLevelUp, onEnterClicked);
    return nullptr;
}

void ZRN_RoleNodeLevelUp::setData(ZRN_RoleLevelItem* row)
{
    if (row == m_pRow)
        return;
    m_pRow = row;
    dirtyWindow();
}

void ZRN_RoleNodeLevelUp::onResetWnd()
{
    if (!m_pRow)
        return;
    NSGameHelper::setSpriteFrameWithPvrFile(m_pSpIcon.get(), m_pRow->getIcon().c_str());
    if (m_pLabelName)
        m_pLabelName->setString(m_pRow->getName());
    if (m_pLabelDesc)
        m_pLabelDesc->setString(m_pRow->getDesc());
    const uint32_t level = ZRN_RoleData::getInstance()->getLevel();
    if (level < m_pRow->getLevel())
    {
        if (m_pBtnReceive)
            m_pBtnReceive->setVisible(false);
        if (m_pNodeEnable)
        {
            m_pNodeEnable->setVisible(true);
            m_pNodeEnable->setString(formatString("%u级开启", m_pRow->getLevel()));
            NSGameHelper::setLabelColor(m_pNodeEnable.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_TEXT, 4);
        }
        return;
    }
    if (m_pBtnReceive)
        m_pBtnReceive->setVisible(m_pRow->isShowEnter());
    if (m_pNodeEnable)
    {
        m_pNodeEnable->setVisible(m_pRow->isShowEnable());
        m_pNodeEnable->setString("已开启");
        NSGameHelper::setLabelColor(m_pNodeEnable.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_TEXT, 3);
    }
    if (level == m_pRow->getLevel())
        if (engine::AnimationManager* animation = getAnimationManager())
            animation->runAnimationsForSequenceNamed("enable");
}

void ZRN_RoleNodeLevelUp::onEnterClicked(engine::Ref*, engine::ControlEvent)
{
    if (m_pRow && m_enterCallBack)
        m_enterCallBack(m_pRow);
}
