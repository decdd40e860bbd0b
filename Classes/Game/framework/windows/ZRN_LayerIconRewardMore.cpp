/*
 * Fills a pop-up with reward icons and fits its boxes around them. Once the layout's nodes are
 * assigned, onFinishedInitialize adds the scroll view and records the original sizes and
 * positions, which all later fitting starts from. The list factories build an array and go through
 * create, which hands it to setRewardData; that makes the icons, arranges them in a grid and lets
 * setContainerWidthAdjustSize resize the boxes. Confirming runs either a member function or a
 * callback and closes the pop-up.
 */
#include "framework/windows/ZRN_LayerIconRewardMore.h"

#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/ZRN_IconNodeBase.h"
#include "framework/windows/ZRN_LayerIconUnitContainer.h"
#include "framework/windows/ZRN_LayerIconUnitContainerEx.h"
#include "framework/windows/ZRN_SoundEffectSink.h"

#include "base/RefArray.h"
#include "scene/Director.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

#include <cmath>

using namespace engine;

ZRN_LayerIconRewardMore::ZRN_LayerIconRewardMore()
    : m_bRewardSound(false)
    , m_pCallbackTarget(nullptr)
    , m_pCallbackSelector(nullptr)
{
    m_szResPath = "res/reward_layer_more.ccbi";
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_LayerIconRewardMore::~ZRN_LayerIconRewardMore() = default;

ZRN_LayerIconRewardMore* ZRN_LayerIconRewardMore::create(RefArray* rewards)
{
    if (!rewards || rewards->count() == 0)
        return nullptr;
    // Initialisation has to come before the rewards, because the scroll view and the recorded
    // sizes must exist when the grid is fitted.
    ZRN_LayerIconRewardMore* layer = initialised(new ZRN_LayerIconRewardMore());
    if (layer)
        layer->setRewardData(rewards, true);
    return layer;
}

namespace
{
// Copies the rewards into an array in their order, leaving out null entries, which would otherwise
// end the list early in setRewardData. With givenOnly, amounts 3, 0, 2 become a list of two. An
// empty result makes create return null.
RefArray* listOf(const RefVector<ZRN_RewardData>& rewards, bool givenOnly)
{
    RefArray* list = RefArray::create();
    for (ZRN_RewardData* reward : rewards)
        if (reward && (!givenOnly || reward->getCount() > 0))
            list->addObject(reward);
    return list;
}
} // namespace

ZRN_LayerIconRewardMore* ZRN_LayerIconRewardMore::createWithRewards(const RefVector<ZRN_RewardData>& rewards)
{
    return create(listOf(rewards, false));
}

ZRN_LayerIconRewardMore* ZRN_LayerIconRewardMore::createWithGivenRewards(const RefVector<ZRN_RewardData>& rewards)
{
    return create(listOf(rewards, true));
}

void ZRN_LayerIconRewardMore::onResetWnd() {}

void ZRN_LayerIconRewardMore::onFinishedInitialize()
{
    // Without the scroll area there is no scroll view, and the calls that show content do nothing.
    if (!m_pNodeScroll)
        return;
    m_pScrollView = ScrollView::create(m_pNodeScroll->getContentSize());
    m_pScrollView->setAnchorPoint(Vec2(0.f, 0.f));
    m_pScrollView->setDirection(ScrollView::Direction::Horizontal);
    m_pNodeScroll->addChild(m_pScrollView.get());
    // These values are taken once, before any fitting, so that each later fit is measured from the
    // layout and not from the previous fit.
    if (m_pNodeTitle)
        m_titlePosition = m_pNodeTitle->getPosition();
    if (m_pRewardNode)
        m_rewardPosition = m_pRewardNode->getPosition();
    if (m_pScaleBk)
        m_scaleBkSize = m_pScaleBk->getContentSize();
    m_scrollSize = m_pNodeScroll->getContentSize();
    if (m_pScaleFrame1)
        m_frameSize = m_pScaleFrame1->getContentSize();
}

void ZRN_LayerIconRewardMore::onEnter()
{
    ZRN_ResWindow::onEnter();
    // The flag is read when the pop-up enters the scene, so enableRewardSound must be called
    // before it is shown.
    if (m_bRewardSound)
        ZRN_SoundEffectSink::play(ZRN_SoundEffectSink::kSoundReward);
}

bool ZRN_LayerIconRewardMore::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeScroll);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pRewardNode);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pScaleBk);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pScaleFrame1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeTitle);
    return false;
}

ControlHandler ZRN_LayerIconRewardMore::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LayerIconRewardMore, onCommitClicked);
    return nullptr;
}

void ZRN_LayerIconRewardMore::setCallBack(Ref* target, void (Ref::*selector)())
{
    // The target takes precedence: while both it and the selector are set, onCommitClicked ignores
    // the stored callback. Passing null for either one brings the callback back into use.
    m_pCallbackTarget = target;
    m_pCallbackSelector = selector;
}

void ZRN_LayerIconRewardMore::setCallBack(const ConfirmCallback& callback)
{
    m_confirmCallback = callback;
}

bool ZRN_LayerIconRewardMore::setRewardData(RefArray* rewards, bool useIcons)
{
    if (!rewards || rewards->count() == 0)
        return false;
    if (useIcons)
    {
        std::vector<ZRN_RewardData*> list;
        for (std::size_t i = 0; i < rewards->count(); ++i)
        {
            auto* reward = dynamic_cast<ZRN_RewardData*>(rewards->objectAtIndex(i));
            // Stops at the first entry of another type instead of skipping it: of reward, reward,
            // other, reward only the first two are shown, and the result is still true.
            if (!reward)
                break;
            list.push_back(reward);
        }
        setRewardData(list);
        return true;
    }
    ZRN_LayerIconUnitContainer* row = ZRN_LayerIconUnitContainer::create(rewards);
    if (row && m_pScrollView)
    {
        // The row is built with all its icons before it is sized, since its setContentSize counts
        // them: a short row is centred in the view, a long one stays wider than the view and can
        // be scrolled.
        row->setIsDeepBG(false);
        row->setContentSize(m_pScrollView->getViewSize());
        m_pScrollView->setContainer(row);
    }
    return true;
}

// The icons are made through the virtual createRewardIcon, so a subclass can replace them. They
// must all be in the grid before adjust arranges it to the area's width, because the grid's
// resulting height decides how far the boxes grow.
void ZRN_LayerIconRewardMore::setRewardData(const std::vector<ZRN_RewardData*>& rewards)
{
    ZRN_LayerIconUnitContainerEx* grid = ZRN_LayerIconUnitContainerEx::create();
    int index = 0;
    for (ZRN_RewardData* reward : rewards)
        grid->addChild(createRewardIcon(reward, index++));
    if (m_pNodeScroll)
        grid->adjust(m_pNodeScroll->getContentSize().width, ZRN_IconNodeBase::getNodeSize());
    setContainerWidthAdjustSize(grid);
}

Size ZRN_LayerIconRewardMore::getViewSize()
{
    return m_pScrollView ? m_pScrollView->getViewSize() : Size::ZERO;
}

void ZRN_LayerIconRewardMore::setViewContainer(Node* node)
{
    if (m_pScrollView && node)
        m_pScrollView->setContainer(node);
}

void ZRN_LayerIconRewardMore::setTitle(const char* title)
{
    if (m_pLabelTitle && title)
        m_pLabelTitle->setString(title);
}

Node* ZRN_LayerIconRewardMore::createRewardIcon(ZRN_RewardData* reward, int)
{
    return ZRN_LayerIconUnitContainer::createRewardIcon(reward);
}

// Fits the boxes to the node's height, starting from the recorded sizes, so repeated calls do not
// add up. With a window 640 high the cap is 128: for an area 200 high, a node of 400 would need
// 200 more but gets 128, and the view becomes 328. A node of 150 gives -50, so the boxes shrink;
// there is no lower cap.
void ZRN_LayerIconRewardMore::setContainerWidthAdjustSize(Node* node)
{
    if (!node || !m_pScrollView || !m_pNodeScroll)
        return;
    const float cap = 0.2f * Director::getInstance()->getWinSize().height;
    const float growth = std::min(node->getContentSize().height - m_scrollSize.height, cap);
    m_pNodeScroll->setContentSize(Size(m_pNodeScroll->getContentSize().width, m_scaleBkSize.height + growth));
    m_pScrollView->setViewSize(Size(m_scrollSize.width, m_scrollSize.height + growth));
    if (m_pNodeTitle)
        m_pNodeTitle->setPosition(m_titlePosition + Vec2(0.f, growth));
    if (m_pScaleBk)
        m_pScaleBk->setContentSize(Size(m_scaleBkSize.width, m_scaleBkSize.height + growth));
    if (m_pScaleFrame1)
        m_pScaleFrame1->setContentSize(Size(m_frameSize.width, m_frameSize.height + growth));
    m_pScrollView->setContainer(node);
    if (growth < 0.f)
    {
        // The boxes became shorter, so this node moves up by the same amount: a growth of -50
        // raises it by 50 from its recorded position.
        if (m_pRewardNode)
            m_pRewardNode->setPosition(m_rewardPosition + Vec2(0.f, std::fabs(growth)));
        m_pScrollView->setDirection(ScrollView::Direction::Horizontal);
    }
    else
    {
        m_pScrollView->setDirection(ScrollView::Direction::Vertical);
        // Starts the list at its top. With a view of 328 and content of 400 the offset is -72; at
        // 0 the bottom of the grid would show first. This has to follow setViewSize and
        // setContainer, whose sizes it uses.
        m_pScrollView->setContentOffset(
            Vec2(0.f, m_pScrollView->getViewSize().height - m_pScrollView->getContentSize().height), false);
    }
    m_pScrollView->setPosition(Vec2(0.f, 0.f));
}

void ZRN_LayerIconRewardMore::onCommitClicked(Ref*, ControlEvent)
{
    if (m_pCallbackTarget && m_pCallbackSelector)
    {
        // Copied to locals so that the lambda captures the target and selector themselves and not
        // this pop-up, which is being closed.
        Ref* target = m_pCallbackTarget;
        auto selector = m_pCallbackSelector;
        callThenClose(std::function<void()>([target, selector] { (target->*selector)(); }));
        return;
    }
    callThenClose(m_confirmCallback);
}
