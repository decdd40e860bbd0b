#include "player/ZRN_RoleLayerDetailBase.h"

#include "partners/ZRN_FunctionFormation.h"

#include <string>

#include "framework/windows/NSGameHelper.h"
#include "player/ZRN_RoleData.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/ProgressTimer.h"

namespace
{
void setFraction(engine::Label* label, unsigned current, unsigned maximum)
{
    if (label)
        label->setString(std::to_string(current) + "/" + std::to_string(maximum));
}
} // namespace

ZRN_RoleLayerDetailBase::ZRN_RoleLayerDetailBase(const char* layout)
{
    m_szResPath = layout;
}

ZRN_RoleLayerDetailBase::~ZRN_RoleLayerDetailBase() = default;

bool ZRN_RoleLayerDetailBase::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCoin);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelGold);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTili);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelJingLi);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLevel);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelPower);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpExp);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeVip);
    return false;
}

void ZRN_RoleLayerDetailBase::onFinishedInitialize()
{
    if (m_pSpExp)
        m_pExpBar = NSGameHelper::makeProgressBar(m_pSpExp.get());
    dirtyWindow();
}

void ZRN_RoleLayerDetailBase::drawCoin()
{
    NSGameHelper::LabelFormatNumber(m_pLabelCoin.get(), ZRN_RoleData::getInstance()->getCoin(), false, nullptr);
}

void ZRN_RoleLayerDetailBase::drawPower()
{
    const ZRN_FunctionFormation* formation = ZRN_FunctionFormation::getInstance();
    NSGameHelper::LabelFormatNumber(m_pLabelPower.get(), formation ? formation->getFightPower() : 0, false, nullptr);
}

void ZRN_RoleLayerDetailBase::drawGold()
{
    ZRN_RoleData* role = ZRN_RoleData::getInstance();
    NSGameHelper::LabelFormatNumber(m_pLabelGold.get(),
                                    static_cast<uint64_t>(role->getGold()) + role->getGoldBonus(), false, nullptr);
}

void ZRN_RoleLayerDetailBase::drawTili()
{
    ZRN_RoleData* role = ZRN_RoleData::getInstance();
    setFraction(m_pLabelTili.get(), role->getEnergy(), role->getEnergyMax());
}

void ZRN_RoleLayerDetailBase::drawJingli()
{
    ZRN_RoleData* role = ZRN_RoleData::getInstance();
    setFraction(m_pLabelJingLi.get(), role->getDiscoveryTimes(), role->getDiscoveryTimesMax());
}

void ZRN_RoleLayerDetailBase::drawLevel()
{
    if (m_pLabelLevel)
        m_pLabelLevel->setString("Lv" + std::to_string(ZRN_RoleData::getInstance()->getLevel()));
}

void ZRN_RoleLayerDetailBase::drawExp()
{
    if (m_pExpBar)
        m_pExpBar->setPercentage(ZRN_RoleData::calcExpPrecent());
}

void ZRN_RoleLayerDetailBase::drawName()
{
    if (m_pLabelName)
        m_pLabelName->setString(ZRN_RoleData::getInstance()->getRoleName());
}

void ZRN_RoleLayerDetailBase::drawVipLevel()
{
    showVipLevel(m_pNodeVip.get(), engine::Vec2(0.f, 0.f));
}

void ZRN_RoleLayerDetailBase::showVipLevel(engine::Node* holder, const engine::Vec2& anchor)
{
    if (!holder)
        return;
    holder->removeAllChildren();
    engine::Label* digits = NSGameHelper::creatVipLevelLabelAtlas();
    if (!digits)
        return;
    digits->setString(std::to_string(ZRN_RoleData::getInstance()->getVipLevel()));
    digits->setAnchorPoint(anchor);
    holder->addChild(digits);
}
