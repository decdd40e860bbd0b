/*
 * Draws one stage of the road and decides what a click on it does. setHeadList picks the name and
 * the card, while setStatus picks between card and placeholder figure and sets the grey filter.
 * The two may come in either order: the status, current and grey flags are stored, and setCard
 * applies them when it creates the card late.
 */
#include "adventure/ZRN_TrainerRoadNodePass.h"

#include "adventure/ZRN_Road_HeadList.h"
#include "adventure/ZRN_TrainerRoadDungeon.h"
#include "adventure/ZRN_TrainerRoadProcess.h"
#include "framework/windows/FilterSprite.h"
#include "framework/windows/NSGameHelper.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItemImage.h"

ZRN_TrainerRoadNodePass::ZRN_TrainerRoadNodePass(ZRN_TrainerRoadDungeon* stage) : m_pStage(stage)
{
    m_szResPath = kLayout;
    m_bForceTutorial = false;
}

ZRN_TrainerRoadNodePass::~ZRN_TrainerRoadNodePass() = default;

ZRN_TrainerRoadNodePass* ZRN_TrainerRoadNodePass::create(ZRN_TrainerRoadDungeon* stage)
{
    return initialised(new ZRN_TrainerRoadNodePass(stage));
}

bool ZRN_TrainerRoadNodePass::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeMenu);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuItemIcon);
    ZRN_ASSIGN_MEMBER(name, node, m_pName);
    ZRN_ASSIGN_MEMBER(name, node, m_pForTest);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeCard);
    ZRN_ASSIGN_MEMBER(name, node, m_pSprRole1);
    ZRN_ASSIGN_MEMBER(name, node, m_pSprRole2);
    return false;
}

engine::MenuHandler ZRN_TrainerRoadNodePass::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_TrainerRoadNodePass, onDungeonClicked);
    return nullptr;
}

void ZRN_TrainerRoadNodePass::onFinishedInitialize()
{
    // The map scrolls under the node.
    if (m_pNodeMenu)
        m_pNodeMenu->setTouchesSwallows(false);
}

// Undoes the pass-through set in onFinishedInitialize, so a touch on the highlighted stage no
// longer reaches the scrolling map as well.
void ZRN_TrainerRoadNodePass::raiseTutroialNodes()
{
    if (m_pNodeMenu)
        m_pNodeMenu->setTouchesSwallows(true);
    ZRN_ResWindow::raiseTutroialNodes();
}

// A node without a stage gives 0, which the map ranks as passed whenever the current id is above
// 0.
uint16_t ZRN_TrainerRoadNodePass::getDungeonId() const
{
    return m_pStage ? m_pStage->getId() : 0;
}

bool ZRN_TrainerRoadNodePass::isCardVisible() const
{
    return m_pCard && m_pCard->isVisible();
}

void ZRN_TrainerRoadNodePass::setStatus(ERoadDungeonStatus status, bool current, int index)
{
    m_eStatus = status;
    m_bCurrent = current;
    // Ahead means neither passed, complete nor current. Such a stage hides its card and shows one
    // figure by parity: index 3 shows m_pSprRole2, index 4 m_pSprRole1.
    const bool ahead = status == ERoadDungeonNotPassed && !current;
    if (m_pSprRole1)
        m_pSprRole1->setVisible(ahead && index % 2 == 0);
    if (m_pSprRole2)
        m_pSprRole2->setVisible(ahead && index % 2 != 0);
    // Passed and complete win over current, so a completed current stage is grey. A stage ahead
    // keeps its old flag, which does not show because its card is hidden.
    if (status == ERoadDungeonPassed || status == ERoadDungeonComplete)
        m_bGray = true;
    else if (current)
        m_bGray = false;
    if (m_pCard)
    {
        m_pCard->setVisible(!ahead);
        m_pCard->setGray(m_bGray);
    }
    if (m_pForTest)
        m_pForTest->setString("");
}

void ZRN_TrainerRoadNodePass::setHolderName(const std::string& name)
{
    if (m_pName)
        m_pName->setString(name);
}

void ZRN_TrainerRoadNodePass::setCard(uint16_t partner)
{
    const ZRN_PartnerTemplate* partnerTemplate = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(partner);
    engine::SpriteFrame* frame =
        partnerTemplate ? NSGameHelper::createSpriteFrameWithPvrFile(partnerTemplate->getPartnerCard(1).c_str()) : nullptr;
    // An unknown partner or a missing picture leaves the earlier card and m_nCardPartner in place.
    if (!frame)
        return;
    // An existing card only changes its frame and keeps its filter and visibility.
    if (m_pCard)
        m_pCard->setSpriteFrame(frame);
    else if (m_pNodeCard)
    {
        m_pCard = FilterSprite::createWithSpriteFrame(frame);
        if (!m_pCard)
            return;
        // The card may be created before or after setStatus, so it takes over the stored state
        // here. Before the first setStatus the node counts as ahead and the card stays hidden.
        m_pCard->setGray(m_bGray);
        const bool ahead = m_eStatus == ERoadDungeonNotPassed && !m_bCurrent;
        m_pCard->setVisible(!ahead);
        m_pNodeCard->addChild(m_pCard.get());
    }
    m_nCardPartner = partner;
}

void ZRN_TrainerRoadNodePass::setHeadList(ZRN_Road_HeadList* holder)
{
    // A holder counts only with both a name and a partner; if either is lacking, the stage's own
    // name is used.
    if (holder && !holder->getName().empty() && holder->getPartnerId() != 0)
    {
        setHolderName(holder->getName());
        setCard(holder->getPartnerId());
        return;
    }
    if (!m_pStage)
        return;
    setHolderName(m_pStage->getName());
    if (!holder)
        return;
    // An empty holder slot shows the first monster of the stage: positions holding 0, 0, 57 give
    // card 57. If all are 0, the card stays as it was.
    for (uint8_t index = 0; index < ZRN_TrainerRoadDungeon::kMonsters; ++index)
        if (const uint16_t partner = m_pStage->getMonsterByPos(index))
        {
            setCard(partner);
            return;
        }
}

void ZRN_TrainerRoadNodePass::onDungeonClicked(engine::Ref*)
{
    if (m_eStatus == ERoadDungeonPassed)
        showMessage("已经通过该关卡");
    else if (m_eStatus != ERoadDungeonNotPassed || m_bCurrent)
    {
        if (m_pProcess && m_pProcess->m_dungeonCallback)
            m_pProcess->m_dungeonCallback(m_pStage);
    }
    else
        showMessage("通关上一关卡后激活该关卡");
}
