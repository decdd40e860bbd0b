/*
 * Deals out the partners of a multiple draw one after another, with m_nIndex marking the next
 * reward and also its slot. popOne places one card, and cardOutCallBack is the link that each
 * finished card calls to get the next one or, when popOne refuses, the buttons. A partner with
 * enough stars breaks this chain: stage takes over and its final step resumes it. m_bSkip tells
 * whether a touch may run through the remaining cards, and is off while a card is being staged.
 * The layout must be loaded before setRewards, because the cards go into holders built at
 * initialisation.
 */
#include "shops/ZRN_ToyLayerRewardTen.h"

#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/Sequence.h"
#include "events/EventDispatcher.h"
#include "events/EventListenerTouchOneByOne.h"
#include "framework/tables/ZRN_RewardData.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "player/ZRN_RoleData.h"
#include "shops/ZRN_ToyReward10_1.h"
#include "shops/ZRN_ToyRewardShow.h"
#include "shops/ZRN_ToyStartRewardShow.h"
#include "ui/Label.h"

#include <string>

using namespace engine;

namespace
{
// Lowest star count that halts the chain for staging: 3 stars flips and moves on, 4 stars waits
// for its showcase to be closed.
constexpr int kStarsStaged = 4;
} // namespace

ZRN_ToyLayerRewardTen::ZRN_ToyLayerRewardTen(int limit, const char* layout)
    : m_nLimit(limit)
    , m_nIndex(0)
    , m_bSkip(true)
{
    m_szResPath = layout;
    // No blocker is asked for here, as the listener added in onFinishedInitialize swallows the
    // touches itself.
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_ToyLayerRewardTen::~ZRN_ToyLayerRewardTen() = default;

ZRN_ToyLayerRewardTen* ZRN_ToyLayerRewardTen::create()
{
    return initialised(new (std::nothrow) ZRN_ToyLayerRewardTen(kTenLimit, kLayout));
}

bool ZRN_ToyLayerRewardTen::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeOperator);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDesc);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelGolds);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelClose);
    const std::string name = memberName;
    // Layout names count from 1 and the array from 0, so m_pNodeReward1 goes to index 0 and
    // m_pNodeReward20 to index 19. The whole name is compared, which keeps m_pNodeReward1 from
    // matching m_pNodeReward10.
    for (int i = 0; i < kSlots; ++i)
        if (name == "m_pNodeReward" + std::to_string(i + 1))
            return assignMember(m_pNodeReward[i], node, memberName, __FILE__, __func__, __LINE__);
    return false;
}

MenuHandler ZRN_ToyLayerRewardTen::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_ToyLayerRewardTen, onTenTimesOnceMoreClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_ToyLayerRewardTen, onCloseClicked);
    return nullptr;
}

void ZRN_ToyLayerRewardTen::onFinishedInitialize()
{
    if (m_pLabelGolds && ZRN_RoleData::hasInstance())
    {
        const ZRN_RoleData* role = ZRN_RoleData::getInstance();
        m_pLabelGolds->setString(formatString("%u", role->getGold() + role->getGoldBonus()));
    }
    if (m_pNodeOperator)
        m_pNodeOperator->setVisible(false);
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    // Builds one holder per usable slot, centred in it and scaled down for the card. A slot
    // missing from the layout still gets a null entry, so that an index into m_vHolders stays
    // equal to the slot number.
    for (int i = 0; i < m_nLimit && i < kSlots; ++i)
    {
        RefPtr<Node> holder;
        if (m_pNodeReward[i])
        {
            holder = Node::create();
            holder->setScale(kHolderScale);
            const Size& size = m_pNodeReward[i]->getContentSize();
            holder->setPosition(Vec2(size.width / 2, size.height / 2));
            m_pNodeReward[i]->addChild(holder.get());
        }
        m_vHolders.push_back(holder);
    }
    onResetWnd();
}

void ZRN_ToyLayerRewardTen::setDesc(const std::string& text)
{
    if (m_pLabelDesc)
        m_pLabelDesc->setString(text);
}

// An empty list makes the first popOne fail, so the buttons appear at once.
void ZRN_ToyLayerRewardTen::setRewards(const RefVector<ZRN_RewardData>& rewards)
{
    m_vRewards = rewards;
    m_nIndex = 0;
    cardOutCallBack();
}

Node* ZRN_ToyLayerRewardTen::getSlot(int slot) const
{
    return slot >= 0 && slot < kSlots ? m_pNodeReward[slot].get() : nullptr;
}

// The card is looked up among the holder's children instead of being stored, so the result is null
// for a slot whose card has not been dealt yet.
ZRN_ToyReward10_1* ZRN_ToyLayerRewardTen::getCard(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(m_vHolders.size()) || !m_vHolders[slot])
        return nullptr;
    for (Node* child : m_vHolders[slot]->getChildren())
        if (auto* card = dynamic_cast<ZRN_ToyReward10_1*>(child))
            return card;
    return nullptr;
}

bool ZRN_ToyLayerRewardTen::popOne()
{
    // The smallest of the three bounds ends the reveal: 12 rewards with a limit of 10 and 10
    // holders show 10 cards.
    if (m_nIndex >= m_vRewards.size() || m_nIndex >= static_cast<size_t>(m_nLimit) ||
        m_nIndex >= m_vHolders.size())
        return false;
    ZRN_RewardData* reward = m_vRewards.at(m_nIndex);
    ZRN_PartnerTemplate* partner =
        reward ? ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(reward->getValue()) : nullptr;
    Node* holder = m_vHolders[m_nIndex].get();
    // Returning before the index moves means a later call meets the same reward and fails again.
    // With an unknown partner at index 3, cards 0 to 2 are shown and then the buttons.
    if (!partner || !holder)
        return false;
    ZRN_ToyReward10_1* card = ZRN_ToyReward10_1::create();
    if (!card)
        return false;
    card->setLabelString(partner->getPartnerName(1));
    // The size is set before the holder's scale applies: 64 at 0.3 comes out at about 19 in the
    // slot.
    card->setFontSize(kNameFontSize);
    card->setSpriteFile(partner->getPartnerCard(1));
    card->setStar(partner->getStar());
    // Copied because m_nIndex will have moved on by the time the delayed stage call runs.
    const int slot = static_cast<int>(m_nIndex);
    if (partner->getStar() < kStarsStaged)
    {
        card->animationCallBack([this](ZRN_ToyReward10_1*) { cardOutCallBack(); });
    }
    else
    {
        card->showReward(false);
        card->setTag(kFaceDownTag);
        // From here until the staging ends, touches are taken but reveal nothing.
        m_bSkip = false;
        // The action holds its own reference, so the card stays valid through the delay.
        RefPtr<ZRN_ToyReward10_1> staged(card);
        runAction(Sequence::create(DelayTime::create(kStageDelay),
                                   CallFunc::create([this, slot, staged] { stage(slot, staged.get()); })));
    }
    holder->addChild(card);
    ++m_nIndex;
    return true;
}

void ZRN_ToyLayerRewardTen::stage(int slot, ZRN_ToyReward10_1* card)
{
    Node* slotNode = getSlot(slot);
    // A slot number is also the index of its reward, so the partner can be found again without
    // passing it along.
    const ZRN_RewardData* reward = slot < static_cast<int>(m_vRewards.size()) ? m_vRewards.at(slot) : nullptr;
    ZRN_PartnerTemplate* partner =
        reward ? ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(reward->getValue()) : nullptr;
    RefPtr<ZRN_ToyReward10_1> keep(card);
    // Ends the staging of this card: its face, then the rest of the reveal.
    auto done = [this, keep] {
        keep->showReward(true);
        m_bSkip = true;
        cardOutCallBack();
    };
    if (slotNode)
        if (Node* effect = loadSingleCcb(kEffectLayout, this))
        {
            const Size& size = slotNode->getContentSize();
            effect->setPosition(Vec2(size.width / 2, size.height / 2));
            slotNode->addChild(effect, -1);
        }
    ZRN_ToyStartRewardShow* start = ZRN_ToyStartRewardShow::create();
    if (!start)
    {
        done();
        return;
    }
    start->setAnimationCallBack([this, partner, done] {
        ZRN_ToyRewardShow* show = ZRN_ToyRewardShow::create();
        if (!show)
        {
            done();
            return;
        }
        show->setPartnerTemplate(partner);
        show->setCloseCallBack(done);
        addChild(show);
    });
    // The animation is a child of the window, not of the slot, so the slot's centre is converted
    // to world space and then into the window's own space. For a slot of 100 by 120 the starting
    // point is (50, 60).
    if (slotNode && slotNode->getParent())
    {
        const Size& size = slotNode->getContentSize();
        const Vec2 world = slotNode->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        start->setPosition(convertToNodeSpace(world));
    }
    addChild(start);
}

void ZRN_ToyLayerRewardTen::showOperator()
{
    if (m_pNodeOperator)
        m_pNodeOperator->setVisible(true);
}

void ZRN_ToyLayerRewardTen::cardOutCallBack()
{
    if (!popOne())
        showOperator();
}

bool ZRN_ToyLayerRewardTen::onTouchBegan(Touch*, Event*)
{
    // The flag is tested once, before the loop, so cards dealt inside it start their flips or
    // stagings together instead of waiting for each other.
    if (m_bSkip)
    {
        while (popOne())
        {
        }
        showOperator();
    }
    return true;
}

void ZRN_ToyLayerRewardTen::onTenTimesOnceMoreClicked(Ref*)
{
    // Holds the window through the callback, which may release it; the copied callback likewise
    // survives being replaced while it runs.
    RefPtr<ZRN_ToyLayerRewardTen> keep(this);
    const WindowCallback callback = m_onceMoreCallback;
    if (callback)
        callback(this);
}

void ZRN_ToyLayerRewardTen::onCloseClicked(Ref*)
{
    // popWindow is called on this object after the callback and may itself release the window, so
    // the local reference has to span both calls.
    RefPtr<ZRN_ToyLayerRewardTen> keep(this);
    const WindowCallback callback = m_closeCallback;
    if (callback)
        callback(nullptr);
    popWindow();
}
