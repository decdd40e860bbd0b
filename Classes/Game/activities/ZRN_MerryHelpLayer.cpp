/*
 * Shows the carnival's help window, filling titles, rules and reward icons from the controller.
 * Once the layout's nodes are bound, onFinishedInitialize builds the scroll view and calls
 * onResetWnd, which can run again to refill the same window. The icons are made by
 * ZRN_MerryNodeBase::addItem, whose result decides whether a slot has been used up.
 */
#include "activities/ZRN_MerryHelpLayer.h"

#include "activities/ZRN_FunctionMerryOpenService.h"
#include "activities/ZRN_MerryNodeBase.h"
#include "base/RefArray.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_RewardInfo.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_RichText.h"
#include "framework/windows/ZRN_ScrollContent.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

ZRN_MerryHelpLayer::ZRN_MerryHelpLayer()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_MerryHelpLayer::~ZRN_MerryHelpLayer() = default;

ZRN_MerryHelpLayer* ZRN_MerryHelpLayer::create()
{
    return initialised(new ZRN_MerryHelpLayer());
}

bool ZRN_MerryHelpLayer::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    // Names are matched only for nodes that belong to this window; the layout's names have to
    // equal the field names below.
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelReward);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeIcon1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeIcon2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeIcon3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelRule);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeRule);
    return false;
}

engine::ControlHandler ZRN_MerryHelpLayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_MerryHelpLayer, onCloseClick);
    return nullptr;
}

void ZRN_MerryHelpLayer::onFinishedInitialize()
{
    NSGameHelper::setLabelOutLineColor(m_pLabelReward.get(), 1, 2);
    NSGameHelper::setLabelOutLineColor(m_pLabelRule.get(), 1, 2);
    if (m_pNodeRule)
    {
        // Created once here, with the frame's size, and not in onResetWnd, which would otherwise
        // stack another scroll view on each refill.
        m_pScrollView = engine::ScrollView::create(m_pNodeRule->getContentSize());
        m_pScrollView->setDirection(engine::ScrollView::Direction::Vertical);
        m_pNodeRule->addChild(m_pScrollView.get());
    }
    onResetWnd();
}

void ZRN_MerryHelpLayer::onResetWnd()
{
    ZRN_FunctionMerryOpenService* carnival = ZRN_FunctionMerryOpenService::getInstance();
    if (!carnival)
        return;
    if (m_pLabelReward)
        m_pLabelReward->setString(carnival->getRewardTitle());
    if (m_pLabelRule)
        m_pLabelRule->setString(carnival->getHelpTitle());
    if (m_pScrollView && m_pNodeRule)
    {
        ZRN_RichText* text = ZRN_RichText::create();
        text->ignoreContentAdaptWithSize(false);
        // Only the width is given, taken from the frame; the height starts at 0 because the length
        // of the rules is not known beforehand.
        text->setContentSize(engine::Size(m_pNodeRule->getContentSize().width, 0.f));
        text->setRichText(carnival->getHelpContent());
        ZRN_ScrollContent::showFromTop(m_pScrollView.get(), text);
    }
    engine::Node* slots[] = {m_pNodeIcon1.get(), m_pNodeIcon2.get(), m_pNodeIcon3.get()};
    // Emptied first so that a refill with fewer rewards leaves no old icon behind.
    for (engine::Node* slot : slots)
        if (slot)
            slot->removeAllChildren();
    int next = 0;
    engine::RefArray* rewards = carnival->getRewardInfo()->getRewardArray();
    // The slot index advances only when an icon was really placed, so skipped rewards leave no
    // gap: with coins at 0, experience at 500 and then a known item, addItem refuses the
    // experience as neither item nor partner, and the item lands in the first slot. The loop ends
    // after three icons, however many rewards remain.
    for (std::size_t i = 0; i < rewards->count() && next < 3; ++i)
        // The block always lists coins, experience, gold and reputation, also at 0: those show nothing.
        if (auto* reward = dynamic_cast<ZRN_RewardData*>(rewards->objectAtIndex(i));
            reward && reward->getCount() != 0 && ZRN_MerryNodeBase::addItem(reward, slots[next]))
            ++next;
}

void ZRN_MerryHelpLayer::onCloseClick(engine::Ref*, engine::ControlEvent)
{
    popWindow();
}
