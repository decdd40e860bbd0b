/*
 * Shows a card picture with the partner's name and level over it. The partner comes from setData,
 * which retains it, or from setUid, which has it looked up in the store on every redraw; a nonzero
 * uid wins. Both end in onResetWnd, which fills the picture and labels, while setShowInfo only
 * shows, hides and fades the info group.
 */
#include "partners/ZRN_NodePartnerCardUnit2.h"

#include <cstring>

#include "actions/FadeIn.h"
#include "framework/windows/NSGameHelper.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

ZRN_NodePartnerCardUnit2::ZRN_NodePartnerCardUnit2() : m_nUid(0)
{
    m_szResPath = "res/card_node_image_1.ccbi";
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_NodePartnerCardUnit2::~ZRN_NodePartnerCardUnit2() = default;

ZRN_NodePartnerCardUnit2* ZRN_NodePartnerCardUnit2::createByData(ZRN_PartnerData* partner)
{
    ZRN_NodePartnerCardUnit2* node = create();
    if (node)
        node->setData(partner);
    return node;
}

ZRN_NodePartnerCardUnit2* ZRN_NodePartnerCardUnit2::createByUid(uint64_t uid)
{
    ZRN_NodePartnerCardUnit2* node = create();
    if (node)
        node->setUid(uid);
    return node;
}

bool ZRN_NodePartnerCardUnit2::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteCard);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTTFName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTTFLv);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeInfo);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteBG1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteBG2);
    // The position editor's card shares the layout; its members are not this card's.
    for (const char* editorMember : {"m_pNodeCard", "m_pNodeDetail", "m_pLabelName", "m_pMenuRoot"})
        if (std::strcmp(memberName, editorMember) == 0)
            return true;
    // Only names that are neither this card's nor the editor's get here; the editor's are answered
    // with true although nothing is stored.
    return false;
}

// The item gets a handler that does nothing instead of null, so its selector still counts as
// resolved.
engine::MenuHandler ZRN_NodePartnerCardUnit2::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const char* selectorName)
{
    // The position editor's touch, which this card leaves inert.
    if (target == this && std::strcmp(selectorName, "onTouchClicked") == 0)
        return [](engine::Ref*) {};
    return nullptr;
}

void ZRN_NodePartnerCardUnit2::setData(ZRN_PartnerData* partner)
{
    m_pPartner = partner;
    onResetWnd();
}

// A uid of 0 returns the card to the partner given to setData. getData returns that partner even
// while a uid is being drawn.
void ZRN_NodePartnerCardUnit2::setUid(uint64_t uid)
{
    m_nUid = uid;
    onResetWnd();
}

void ZRN_NodePartnerCardUnit2::onResetWnd()
{
    ZRN_PartnerData* partner = m_pPartner.get();
    if (m_nUid != 0)
        partner = ZRN_PartnerDataCenter::getInstance()->getPartnerDataByUid(m_nUid);
    // Without a partner the redraw stops here, and the picture, name and level shown before stay.
    if (!partner)
        return;
    // A redraw shows the info group again, so setShowInfo(false) has to be called after setData or
    // setUid to last.
    if (m_pNodeInfo)
        m_pNodeInfo->setVisible(true);
    if (m_pSpriteCard)
        NSGameHelper::setSpriteFrameWithPvrFile(m_pSpriteCard.get(), partner->getCard().c_str());
    const ZRN_PartnerTemplate* partnerTemplate = partner->getPartnerTemplate();
    if (m_pTTFName)
    {
        m_pTTFName->setString(partner->getName());
        // The star comes from the template; without one the name keeps its present colour.
        if (partnerTemplate)
            NSGameHelper::setLabelColor(m_pTTFName.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM,
                                        partnerTemplate->getStar());
    }
    if (m_pTTFLv)
        m_pTTFLv->setString(formatString("%d", partner->getLevel()));
}

void ZRN_NodePartnerCardUnit2::setShowInfo(bool show)
{
    if (m_pNodeInfo)
        m_pNodeInfo->setVisible(show);
    // This looks at the retained partner only, so a card filled by uid alone is switched without a
    // fade.
    if (!m_pPartner)
        return;
    const float seconds = show ? 1.0f : 0.8f;
    engine::Node* const faded[] = {m_pSpriteBG1.get(), m_pSpriteBG2.get(), m_pTTFName.get(), m_pTTFLv.get()};
    for (engine::Node* node : faded)
        if (node)
        {
            // The fade starts from the current opacity, so it is set to 0 first. Each node gets an
            // action of its own, because a running action serves a single target.
            node->setOpacity(0);
            node->runAction(engine::FadeIn::create(seconds));
        }
}
