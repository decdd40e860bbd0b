/*
 * Shows one partner's picture and name on a card that its owner can hit-test and move by world
 * coordinates. setData() stores the uid and redraws at once through onResetWnd(), which fetches
 * the partner afresh, so no partner pointer is held between calls. isTouched() and
 * setWorldPostionWithDuration() convert world points into different spaces: the first into that of
 * the picture's parent, the second into that of the card's parent.
 */
#include "partners/ZRN_FormationNodeAdjustPartner.h"

#include <cstring>

#include "actions/MoveTo.h"
#include "framework/windows/NSGameHelper.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "platform/FileUtils.h"
#include "sprites/Sprite.h"
#include "textures/Texture.h"
#include "ui/Label.h"

ZRN_FormationNodeAdjustPartner::ZRN_FormationNodeAdjustPartner()
    : m_nPartnerUid(0)
    , m_nPos(0)
{
    m_szResPath = kLayout;
}

ZRN_FormationNodeAdjustPartner::~ZRN_FormationNodeAdjustPartner() = default;

ZRN_FormationNodeAdjustPartner* ZRN_FormationNodeAdjustPartner::create()
{
    return initialised(new (std::nothrow) ZRN_FormationNodeAdjustPartner());
}

bool ZRN_FormationNodeAdjustPartner::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCard);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteCard);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeDetail);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuRoot);
    // The card with name and level shares the layout; its members are not this card's.
    for (const char* cardMember : {"m_pTTFName", "m_pTTFLv", "m_pNodeInfo", "m_pSpriteBG1", "m_pSpriteBG2"})
        if (std::strcmp(memberName, cardMember) == 0)
            return true;
    return false;
}

engine::MenuHandler ZRN_FormationNodeAdjustPartner::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_FormationNodeAdjustPartner, onTouchClicked);
    return nullptr;
}

void ZRN_FormationNodeAdjustPartner::onTouchClicked(engine::Ref*) {}

void ZRN_FormationNodeAdjustPartner::setData(ZRN_PartnerData* partner)
{
    // Uid 0 stands for no partner. onResetWnd() then returns before touching the labels and the
    // picture, so the card keeps the look it had.
    m_nPartnerUid = partner ? partner->getUid() : 0;
    onResetWnd();
}

void ZRN_FormationNodeAdjustPartner::onResetWnd()
{
    const ZRN_PartnerData* partner = m_nPartnerUid != 0 && ZRN_PartnerDataCenter::hasInstance()
                                         ? ZRN_PartnerDataCenter::getInstance()->getPartnerDataByUid(m_nPartnerUid)
                                         : nullptr;
    // Each lookup guards the next, so the one test below covers uid 0, a missing data center, an
    // unknown uid and a partner without a template.
    const ZRN_PartnerTemplate* partnerTemplate = partner ? partner->getPartnerTemplate() : nullptr;
    if (!partnerTemplate)
        return;
    if (m_pLabelName)
    {
        m_pLabelName->setString(partner->getName());
        NSGameHelper::setLabelColor(m_pLabelName.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, partnerTemplate->getStar());
    }
    // The picture depends on the partner's current shape as well as its template, so a change of
    // shape needs another onResetWnd() to show.
    const std::string& card = partnerTemplate->getPartnerCard(static_cast<uint8_t>(partner->getShape()));
    // A card picture the package lacks leaves the layout's picture (and its touch area).
    if (m_pSpriteCard && !card.empty() && engine::FileUtils::getInstance()->isFileExist(card))
        if (engine::Sprite* picture = engine::Sprite::create(card))
            m_pSpriteCard->setSpriteFrame(picture->getSpriteFrame());
}

bool ZRN_FormationNodeAdjustPartner::isTouched(const engine::Vec2& worldPoint) const
{
    const engine::Node* parent = m_pSpriteCard ? m_pSpriteCard->getParent() : nullptr;
    if (!parent)
        return false;
    // The point is taken relative to the origin of the picture's parent, and the picture's own
    // position and scale are not applied. A content size of 200 by 300 accepts x from -100 to 100
    // and y from -150 to 150, edges included.
    const engine::Vec2 point = parent->convertToNodeSpace(worldPoint);
    const engine::Size size = m_pSpriteCard->getContentSize();
    return point.x >= -size.width / 2 && point.x <= size.width / 2 && point.y >= -size.height / 2 &&
           point.y <= size.height / 2;
}

void ZRN_FormationNodeAdjustPartner::setWorldPostionWithDuration(const engine::Vec2& worldPoint, float seconds)
{
    engine::Node* parent = getParent();
    if (!parent)
        return;
    // An earlier move must end first, or two moves would pull the card to different points. This
    // stops every action running on the card, not just moves.
    stopAllActions();
    // MoveTo works in the parent's coordinates, hence the conversion. It is done once, here, so
    // the card does not correct its course if the parent moves meanwhile.
    runAction(engine::MoveTo::create(seconds, parent->convertToNodeSpace(worldPoint)));
}
