/*
 * Holds the drawing steps and player lookups that several culture panels share, as free functions
 * without state of their own. Panels pass in their own nodes, and the label and sprite arguments
 * may be null, in which case that piece is skipped. rowOfType ties an attribute type to a display
 * row, so panels that index their label arrays with it agree on the order.
 */
#include "partners/NSCardCulture.h"

#include "framework/functions/ZRN_RoleLevelSource.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "items/ZRN_StrengthEquipDone.h"
#include "player/ZRN_RoleData.h"
#include "scene/Director.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

namespace NSCardCulture
{
int rowOfType(uint8_t type)
{
    // The index is the row: type 4 gives row 2, while type 3 is not listed and gives -1. Callers
    // have to check for -1 before using the result as an index.
    static constexpr uint8_t kTypes[kPropertyRows] = {2, 1, 4, 6};
    for (int row = 0; row < kPropertyRows; ++row)
        if (kTypes[row] == type)
            return row;
    return -1;
}

void placeAfter(engine::Label* label, engine::Label* anchor)
{
    // An anchor at x 100 with width 40 puts the label at x 140. The width is read now, so call
    // this after the anchor's text is set.
    if (label && anchor)
        label->setPositionX(anchor->getPositionX() + anchor->getContentSize().width);
}

// The partner must not be null; the three nodes may be. A partner without a template gets the
// colour of star 0.
void showPartner(const ZRN_PartnerData* partner, engine::Label* name, engine::Label* level, engine::Sprite* card)
{
    const ZRN_PartnerTemplate* partnerTemplate = partner->getPartnerTemplate();
    if (name)
    {
        name->setString(partner->getName());
        NSGameHelper::setLabelColor(name, NSGameHelper::LABEL_COLOR_DEEPBG_ITEM,
                                    partnerTemplate ? partnerTemplate->getStar() : 0);
    }
    if (level)
        level->setString(ZRN_ResWindow::formatString("等级:%d/%d", partner->getLevel(), ZRN_RoleLevelSource::level()));
    if (card)
        NSGameHelper::setSpriteFrameWithPvrFile(card, partner->getCard().c_str());
}

uint16_t roleMaxLevel()
{
    return ZRN_RoleData::hasInstance() ? ZRN_RoleData::getInstance()->getMaxLevel() : 0;
}

uint32_t roleCoins()
{
    return ZRN_RoleData::hasInstance() ? ZRN_RoleData::getInstance()->getCoin() : 0;
}
ZRN_StrengthEquipDone* playSuccessEffect(engine::Node* panel, bool polish)
{
    ZRN_StrengthEquipDone* effect = ZRN_StrengthEquipDone::create();
    if (!effect)
        return nullptr;
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 centre(screen.width / 2, screen.height / 2);
    // A panel that has no parent yet gets the plain screen centre, unconverted.
    effect->setPosition(panel->getParent() ? panel->getParent()->convertToNodeSpace(centre) : centre);
    panel->addChild(effect);
    if (polish)
        effect->runAnimationPolish();
    else
        effect->runAnimationCardLevelUp();
    return effect;
}
} // namespace NSCardCulture
