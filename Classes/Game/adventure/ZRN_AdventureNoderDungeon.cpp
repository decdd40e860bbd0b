/*
 * Draws one dungeon from two sources: the row gives the name, background, card and position, the
 * record gives the stars. setDetail stores both and asks for a reset, while setData and
 * setDungeonInfo only store, so their values show at the next onResetWnd. The grey state is kept
 * in a flag as well as on the cards, because a card is made only once its frame is found. A click
 * on the menu item hands the row to the stored callback.
 */
#include "adventure/ZRN_AdventureNoderDungeon.h"

#include <cstring>

#include "adventure/ZRN_Dungeon.h"
#include "framework/windows/FilterSprite.h"
#include "framework/windows/NSGameHelper.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

ZRN_AdventureNoderDungeon::ZRN_AdventureNoderDungeon()
{
    m_szResPath = kLayout;
    m_bForceTutorial = false;
}

ZRN_AdventureNoderDungeon* ZRN_AdventureNoderDungeon::create()
{
    return initialised(new ZRN_AdventureNoderDungeon());
}

bool ZRN_AdventureNoderDungeon::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeCard);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeCardBoss);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeStar);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeStar1);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeStar2);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeStar3);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuRoot);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeActive);
    ZRN_ASSIGN_MEMBER(name, node, m_pSprBG);
    ZRN_ASSIGN_MEMBER(name, node, m_pSprBossBG);
    return false;
}

engine::MenuHandler ZRN_AdventureNoderDungeon::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_AdventureNoderDungeon, onDungeonClicked);
    return nullptr;
}

void ZRN_AdventureNoderDungeon::setDetail(const std::shared_ptr<ZRN_DungeonData>& row, ZRN_Dungeon* record)
{
    m_pRow = row;
    // A plain pointer that does not keep the record alive, so the record must outlive its use
    // here; the row is shared.
    m_pRecord = record;
    dirtyWindow();
}

void ZRN_AdventureNoderDungeon::onResetWnd()
{
    if (m_pRow)
    {
        if (m_pLabelName)
        {
            m_pLabelName->setString(m_pRow->getName());
            if (m_pRow->getQuality() != 0)
                NSGameHelper::setLabelColor(m_pLabelName.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM,
                                            m_pRow->getQuality());
        }
        const bool boss = m_pRow->getIsBoss() != 0;
        if (m_pSprBG)
            m_pSprBG->setVisible(!boss);
        if (m_pSprBossBG)
            m_pSprBossBG->setVisible(boss);
        const ZRN_PartnerTemplate* partner =
            ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(m_pRow->getIconId());
        // An icon id without a partner gives no frame, and the card step is skipped.
        engine::SpriteFrame* frame =
            partner ? NSGameHelper::createSpriteFrameWithPvrFile(partner->getPartnerCard(1).c_str()) : nullptr;
        if (frame)
        {
            // A reference to the member itself, so the card made below is stored there and reused
            // at the next reset.
            engine::RefPtr<FilterSprite>& card = boss ? m_pCardBoss : m_pCard;
            engine::Node* holder = boss ? m_pNodeCardBoss.get() : m_pNodeCard.get();
            if (!card && holder)
            {
                card = FilterSprite::createWithSpriteFrame(frame);
                if (card)
                {
                    // setGray reaches only cards that exist, so a new one takes the stored state
                    // here.
                    card->setGray(m_bGray);
                    holder->addChild(card.get());
                }
            }
            else if (card)
                card->setSpriteFrame(frame);
        }
        // Covers a row without a record. The record block below may show the group again, so it
        // has to come after this.
        if (m_pNodeStar)
            m_pNodeStar->setVisible(false);
        setPosition(m_pRow->getPos());
    }
    if (m_pRecord)
    {
        // A best score of 2 shows the group with stars 1 and 2 and hides star 3; 0 hides them all.
        const uint8_t best = m_pRecord->getBestScore();
        if (m_pNodeStar)
            m_pNodeStar->setVisible(best > 0);
        if (m_pNodeStar1)
            m_pNodeStar1->setVisible(best >= 1);
        if (m_pNodeStar2)
            m_pNodeStar2->setVisible(best >= 2);
        if (m_pNodeStar3)
            m_pNodeStar3->setVisible(best >= 3);
    }
}

int ZRN_AdventureNoderDungeon::getShownStars() const
{
    // showStar hides the group without touching the single stars, so the group has to be checked
    // first.
    if (!m_pNodeStar || !m_pNodeStar->isVisible())
        return 0;
    int stars = 0;
    for (const auto& star : {m_pNodeStar1, m_pNodeStar2, m_pNodeStar3})
        if (star && star->isVisible())
            ++stars;
    return stars;
}

void ZRN_AdventureNoderDungeon::setGray(bool grey)
{
    m_bGray = grey;
    for (const auto& card : {m_pCard, m_pCardBoss})
        if (card)
            card->setGray(grey);
}

void ZRN_AdventureNoderDungeon::setSwallows(bool swallow)
{
    // The member is the menu item, while swallowing is set on the menu around it; with any other
    // parent nothing happens.
    if (auto* menu = m_pMenuRoot ? dynamic_cast<engine::Menu*>(m_pMenuRoot->getParent()) : nullptr)
        menu->setTouchesSwallows(swallow);
}

void ZRN_AdventureNoderDungeon::showStar(bool show)
{
    if (m_pNodeStar)
        m_pNodeStar->setVisible(show);
}

void ZRN_AdventureNoderDungeon::active(bool current)
{
    if (!m_pNodeActive)
        return;
    // A missing record counts as no stars, so a current dungeon without one still gets the effect,
    // while a best score of 1 removes it.
    if (!current || (m_pRecord && m_pRecord->getBestScore() != 0))
    {
        m_pNodeActive->removeAllChildren();
        return;
    }
    // An effect already there is left running instead of being loaded twice.
    if (m_pNodeActive->getChildrenCount() == 0)
        if (engine::Node* effect = loadSingleCcb(kCurrentEffect, nullptr))
            m_pNodeActive->addChild(effect);
}

bool ZRN_AdventureNoderDungeon::isActive() const
{
    return m_pNodeActive && m_pNodeActive->getChildrenCount() > 0;
}

void ZRN_AdventureNoderDungeon::onDungeonClicked(engine::Ref*)
{
    if (m_clickCallback)
        m_clickCallback(m_pRow);
}
