/*
 * Presents one partner full screen and closes on a touch. setPartnerTemplate fills the card, name
 * and rarity label and queues the voice; onTouchBegan queues the close, which calls the owner's
 * callback and then removes the node. m_bClosing keeps the close from being queued twice.
 */
#include "shops/ZRN_ToyRewardShow.h"

#include "actions/CallFunc.h"
#include "events/EventDispatcher.h"
#include "events/EventListenerTouchOneByOne.h"
#include "framework/tables/ZRN_Singleton.h"
#include "framework/windows/NSGameHelper.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "player/ZRN_RoleSoundSystem.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

using namespace engine;

ZRN_ToyRewardShow::ZRN_ToyRewardShow()
    : m_bClosing(false)
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_ToyRewardShow::~ZRN_ToyRewardShow() = default;

bool ZRN_ToyRewardShow::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pCard);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelZise);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelChengSe);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelRed);
    return false;
}

void ZRN_ToyRewardShow::onFinishedInitialize()
{
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    // Swallowing takes effect because onTouchBegan returns true; together they keep touches from
    // reaching what lies below.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    // Scene graph priority ties the listener to this node, so it goes away with the node and needs
    // no removal by hand.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    onResetWnd();
}

void ZRN_ToyRewardShow::setPartnerTemplate(ZRN_PartnerTemplate* partner)
{
    if (!partner)
        return;
    if (m_pCard)
        NSGameHelper::setSpriteFrameWithPvrFile(m_pCard.get(), partner->getPartnerCard(1).c_str());
    if (m_pLabelName)
    {
        m_pLabelName->setString(partner->getPartnerName(1));
        NSGameHelper::setLabelColor(m_pLabelName.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, partner->getStar());
    }
    const uint8_t star = partner->getStar();
    // At most one rarity label is visible, as each compares with its own star: 5 shows
    // m_pLabelChengSe and hides the other two, and 3 shows none. Setting all three clears the
    // choice of an earlier partner.
    if (m_pLabelZise)
        m_pLabelZise->setVisible(star == 4);
    if (m_pLabelChengSe)
        m_pLabelChengSe->setVisible(star == 5);
    if (m_pLabelRed)
        m_pLabelRed->setVisible(star == 6);
    if (star > 3)
    {
        // The id is copied out so that the queued action does not touch the template, which may be
        // gone by then.
        const uint16_t voice = partner->getTypeID();
        runAction(CallFunc::create([voice] { ZRN_Singleton<ZRN_RoleSoundSystem>::getInstance()->playFunctionSound(voice); }));
    }
}

bool ZRN_ToyRewardShow::onTouchBegan(Touch*, Event*)
{
    // Several touches can arrive before the queued action runs; only the first may queue it, or
    // the close callback would run more than once.
    if (!m_bClosing)
    {
        m_bClosing = true;
        runAction(CallFunc::create([this] {
            // The callback may itself detach this node; the reference keeps it alive until
            // removeFromParent has returned.
            RefPtr<ZRN_ToyRewardShow> keep(this);
            const std::function<void()> callback = m_closeCallback;
            if (callback)
                callback();
            removeFromParent();
        }));
    }
    return true;
}
