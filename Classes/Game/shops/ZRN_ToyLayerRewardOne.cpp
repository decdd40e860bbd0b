/*
 * Reveals the single partner won in a draw and then hands control to the player through two
 * buttons. The setters write to nodes bound from the layout and do nothing while a node is
 * missing, so they have effect only once the layout is loaded. setRewardData starts the reveal,
 * either as a plain card flip or through stage, and both ways end in finish, which brings up the
 * buttons hidden at initialisation. The opener's two callbacks then decide what a click leads to.
 */
#include "shops/ZRN_ToyLayerRewardOne.h"

#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/Sequence.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_Singleton.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleSoundSystem.h"
#include "shops/ZRN_ToyReward10_1.h"
#include "shops/ZRN_ToyRewardShow.h"
#include "shops/ZRN_ToyStartRewardShow.h"
#include "ui/Label.h"

using namespace engine;

namespace
{
// The lowest star count that gets the staged reveal: a partner of 3 stars flips at once, one of 4
// waits face down.
constexpr int kStarsStaged = 4;
} // namespace

ZRN_ToyLayerRewardOne::ZRN_ToyLayerRewardOne()
    : m_pPartner(nullptr)
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
    m_bForceTutorial = false;
}

ZRN_ToyLayerRewardOne::~ZRN_ToyLayerRewardOne() = default;

bool ZRN_ToyLayerRewardOne::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeOperator);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelGolds);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDesc);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLingPai);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNode);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelClose);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeItem);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeGold);
    return false;
}

MenuHandler ZRN_ToyLayerRewardOne::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_ToyLayerRewardOne, onOnceMoreClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_ToyLayerRewardOne, onCloseClicked);
    return nullptr;
}

void ZRN_ToyLayerRewardOne::onFinishedInitialize()
{
    if (m_pLabelGolds && ZRN_RoleData::hasInstance())
    {
        const ZRN_RoleData* role = ZRN_RoleData::getInstance();
        m_pLabelGolds->setString(formatString("%u", role->getGold() + role->getGoldBonus()));
    }
    // Hidden until finish, so neither button can be clicked while the reveal is running.
    if (m_pNodeOperator)
        m_pNodeOperator->setVisible(false);
    onResetWnd();
}

void ZRN_ToyLayerRewardOne::setLingPaiCount(int count)
{
    if (m_pLabelLingPai)
        m_pLabelLingPai->setString(formatString("%d", count));
}

void ZRN_ToyLayerRewardOne::setDesc(const std::string& text)
{
    if (m_pLabelDesc)
        m_pLabelDesc->setString(text);
}

// Writes the same label as setDesc, so whichever of the two is called last decides the caption.
void ZRN_ToyLayerRewardOne::setFreeDes(const std::string& text)
{
    setDesc(text);
}

void ZRN_ToyLayerRewardOne::setGetType(int kind)
{
    if (m_pNodeItem)
        m_pNodeItem->setVisible(kind == 0);
    if (m_pNodeGold)
        m_pNodeGold->setVisible(kind == 1);
}

void ZRN_ToyLayerRewardOne::setRewardData(ZRN_RewardData* reward)
{
    // The reward's value is the key of the partner's template. A null reward skips the lookup and
    // takes the same way out as an unknown partner.
    m_pPartner = reward ? ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(reward->getValue()) : nullptr;
    ZRN_ToyReward10_1* card = m_pPartner && m_pNode ? ZRN_ToyReward10_1::create() : nullptr;
    if (!card)
    {
        // Nothing to reveal: the buttons let the player leave.
        finish();
        return;
    }
    card->setLabelString(m_pPartner->getPartnerName(1));
    card->setSpriteFile(m_pPartner->getPartnerCard(1));
    card->setStar(m_pPartner->getStar());
    m_pNode->addChild(card);
    if (m_pPartner->getStar() < kStarsStaged)
    {
        const uint16_t voice = m_pPartner->getTypeID();
        // The voice key is copied into the callback, which runs when the card's animation reports
        // back; the buttons wait for that moment too.
        card->animationCallBack([this, voice](ZRN_ToyReward10_1*) {
            ZRN_Singleton<ZRN_RoleSoundSystem>::getInstance()->playFunctionSound(voice);
            finish();
        });
        return;
    }
    card->showReward(false);
    // The tag is how finish finds the card again. Only the staged branch sets it, so a card that
    // flipped by itself is left alone there.
    card->setTag(kFaceDownTag);
    runAction(Sequence::create(DelayTime::create(kStageDelay), CallFunc::create([this] { stage(); })));
}

void ZRN_ToyLayerRewardOne::stage()
{
    if (!m_pNode)
        return;
    // Order -1 draws the effect behind the card, which was added with the default order 0.
    if (Node* effect = loadSingleCcb(kEffectLayout, this))
        m_pNode->addChild(effect, -1);
    ZRN_ToyStartRewardShow* start = ZRN_ToyStartRewardShow::create();
    // Without the start animation nothing would call back later, so the reveal is ended here
    // instead of leaving the buttons hidden.
    if (!start)
    {
        finish();
        return;
    }
    // The steps are chained by callbacks: the end of the start animation opens the showcase, and
    // closing the showcase calls finish. The showcase is added to the window itself, not to the
    // card holder.
    start->setAnimationCallBack([this] {
        ZRN_ToyRewardShow* show = ZRN_ToyRewardShow::create();
        if (!show)
        {
            finish();
            return;
        }
        show->setPartnerTemplate(m_pPartner);
        show->setCloseCallBack([this] { finish(); });
        addChild(show);
    });
    m_pNode->addChild(start);
}

// The common end of every path, including those where a step could not be created. A card still
// lying face down is turned up here, so a failed staging also ends with its face showing.
void ZRN_ToyLayerRewardOne::finish()
{
    if (m_pNodeOperator)
        m_pNodeOperator->setVisible(true);
    raiseTutroialNodes();
    if (m_pNode)
        if (auto* card = dynamic_cast<ZRN_ToyReward10_1*>(m_pNode->getChildByTag(kFaceDownTag)))
            card->showReward(true);
}

void ZRN_ToyLayerRewardOne::onOnceMoreClicked(Ref*)
{
    // The callback may drop the last other reference to this window, and the local one keeps it
    // alive until the handler returns. The callback is copied so that replacing the member during
    // the call does not destroy the function being run.
    RefPtr<ZRN_ToyLayerRewardOne> keep(this);
    const WindowCallback callback = m_onceMoreCallback;
    if (callback)
        callback(this);
}

void ZRN_ToyLayerRewardOne::onCloseClicked(Ref*)
{
    const WindowCallback callback = m_closeCallback;
    if (callback)
        callback(nullptr);
    // Popping through an action lets this click handler return before the window goes away.
    runAction(CallFunc::create([this] { popWindow(); }));
}
