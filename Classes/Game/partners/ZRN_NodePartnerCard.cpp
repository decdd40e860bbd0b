/*
 * Draws one partner's card picture and passes clicks on it up the node tree. The card holds either
 * a uid or a template id; setting one clears the other and calls onResetWnd, which looks the
 * partner up again and shows its picture. Since no partner pointer is kept, a redraw takes
 * whatever the store holds at that moment.
 */
#include "partners/ZRN_NodePartnerCard.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_UnityIconDelegate.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "sprites/Sprite.h"

ZRN_NodePartnerCard::ZRN_NodePartnerCard() : m_nUid(0), m_nTid(0), m_nValue(1), m_bTouchEnable(true)
{
    m_szResPath = "res/card_node_image.ccbi";
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_NodePartnerCard::~ZRN_NodePartnerCard() = default;

ZRN_NodePartnerCard* ZRN_NodePartnerCard::createByUid(uint64_t uid)
{
    ZRN_NodePartnerCard* card = create();
    if (card)
        card->setUid(uid);
    return card;
}

ZRN_NodePartnerCard* ZRN_NodePartnerCard::createByTid(uint16_t tid, int value)
{
    ZRN_NodePartnerCard* card = create();
    if (card)
        card->setTid(tid, value);
    return card;
}

bool ZRN_NodePartnerCard::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    // The macro gets no name besides the field itself, so the fields have to be called what the
    // layout calls its members.
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteCard);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSize);
    return false;
}

engine::MenuHandler ZRN_NodePartnerCard::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_NodePartnerCard, onCardClicked);
    return nullptr;
}

void ZRN_NodePartnerCard::setUid(uint64_t uid)
{
    m_nUid = uid;
    m_nTid = 0;
    onResetWnd();
}

void ZRN_NodePartnerCard::setTid(uint16_t tid, int value)
{
    m_nTid = tid;
    m_nValue = value;
    m_nUid = 0;
    onResetWnd();
}

// False when the layout gave no sprite or the picture could not be set; onResetWnd then hides the
// sprite.
bool ZRN_NodePartnerCard::showCard(const std::string& file)
{
    return m_pSpriteCard && NSGameHelper::setSpriteFrameWithPvrFile(m_pSpriteCard.get(), file.c_str());
}

bool ZRN_NodePartnerCard::resetByPetData(ZRN_PartnerData* partner)
{
    return partner && showCard(partner->getCard());
}

bool ZRN_NodePartnerCard::resetByTemplate(ZRN_PartnerTemplate* partner)
{
    return partner && showCard(partner->getPartnerCard(0));
}

// The uid is tried first. An id that finds no partner or template leaves shown false, so a picture
// from an earlier id does not stay visible.
void ZRN_NodePartnerCard::onResetWnd()
{
    bool shown = false;
    if (m_nUid != 0)
        shown = resetByPetData(ZRN_PartnerDataCenter::getInstance()->getPartnerDataByUid(m_nUid));
    else if (m_nTid != 0)
        shown = resetByTemplate(ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(m_nTid));
    // A card of nobody shows no picture.
    if (m_pSpriteCard)
        m_pSpriteCard->setVisible(shown);
    // Copied on every redraw, so a parent can lay the card out by its own content size.
    if (m_pSize)
        setContentSize(m_pSize->getContentSize());
}

void ZRN_NodePartnerCard::onCardClicked(engine::Ref*)
{
    // With both ids zero there is nobody to report, so the click is dropped.
    if (!m_bTouchEnable || (m_nUid == 0 && m_nTid == 0))
        return;
    // The search starts at the card itself and ends at the first delegate, so delegates further up
    // do not hear of the click. Without one, nothing happens.
    for (engine::Node* node = this; node; node = node->getParent())
    {
        auto* delegate = dynamic_cast<ZRN_UnityIconDelegate*>(node);
        if (!delegate)
            continue;
        if (m_nUid != 0)
            delegate->onPetIconClickedUid(m_nUid, this);
        else
            delegate->onPetIconClickedTid(m_nTid, this);
        return;
    }
}
