/*
 * Shows one star chest of a chapter: its rewards in a horizontal scroll view, its star threshold
 * and a claim button that depends on the state. The caller supplies chest and state through
 * setChapterData and the reactions through setCallBackProcess; the window itself sends nothing. It
 * slides from the place it was given to the middle of the screen, and closing slides it back
 * there, while claiming removes it at once.
 */
#include "adventure/ZRN_AbsolvedLayerPerfectRewad.h"

#include "actions/CallFunc.h"
#include "actions/MoveTo.h"
#include "actions/Sequence.h"
#include "base/RefArray.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_IconNodeBase.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_LayerIconUnitContainer.h"
#include "scene/Director.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

ZRN_AbsolvedLayerPerfectRewad::ZRN_AbsolvedLayerPerfectRewad()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_AbsolvedLayerPerfectRewad* ZRN_AbsolvedLayerPerfectRewad::create()
{
    return initialised(new ZRN_AbsolvedLayerPerfectRewad());
}

bool ZRN_AbsolvedLayerPerfectRewad::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pBtGive);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeReward);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelDescription);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelTitle);
    return false;
}

engine::MenuHandler ZRN_AbsolvedLayerPerfectRewad::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                  const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_AbsolvedLayerPerfectRewad, onCloseClick);
    return nullptr;
}

engine::ControlHandler ZRN_AbsolvedLayerPerfectRewad::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_AbsolvedLayerPerfectRewad, onCommitClicked);
    return nullptr;
}

void ZRN_AbsolvedLayerPerfectRewad::onFinishedInitialize()
{
    // The scroll view takes the size of the layout's reward node. Without that node it is not
    // created, and onResetWnd leaves the rewards out.
    if (m_pNodeReward)
    {
        m_pScrollView = engine::ScrollView::create(m_pNodeReward->getContentSize());
        m_pScrollView->setDirection(engine::ScrollView::Direction::Horizontal);
        m_pNodeReward->addChild(m_pScrollView.get());
    }
    // Placed on the chest by now: keep that place and slide to the middle of the screen.
    runAction(engine::CallFunc::create([this] {
        m_origin = getPosition();
        const engine::Size screen = engine::Director::getInstance()->getWinSize();
        engine::Vec2 middle(screen.width / 2, screen.height / 2);
        // The middle is in screen coordinates, while MoveTo works in those of the parent, so it is
        // converted whenever there is a parent.
        if (getParent())
            middle = getParent()->convertToNodeSpace(middle);
        runAction(engine::MoveTo::create(kSlideSeconds, middle));
    }));
    onResetWnd();
}

void ZRN_AbsolvedLayerPerfectRewad::setChapterData(const std::shared_ptr<ZRN_ChapterReward>& chest, uint8_t state)
{
    if (chest == m_pChest)
        return;
    m_pChest = chest;
    m_nState = state;
    dirtyWindow();
}

// Either callback may be empty. Both are called with the chest, and only if one has been set.
void ZRN_AbsolvedLayerPerfectRewad::setCallBackProcess(Callback close, Callback commit)
{
    m_closeCallback = std::move(close);
    m_commitCallback = std::move(commit);
}

// Draws rewards, button and texts from the stored chest and state; until a chest is set it leaves
// the layout untouched.
void ZRN_AbsolvedLayerPerfectRewad::onResetWnd()
{
    if (!m_pChest)
        return;
    if (m_pScrollView && !m_pChest->getRewards().empty())
    {
        engine::RefArray* rewards = engine::RefArray::create();
        for (ZRN_RewardData* reward : m_pChest->getRewards())
            rewards->addObject(reward);
        if (ZRN_LayerIconUnitContainer* row = ZRN_LayerIconUnitContainer::create(rewards))
        {
            // Equipment shows no amount.
            for (size_t i = 0; i < row->getChildrenCount() && i < m_pChest->getRewards().size(); ++i)
                if (auto* icon = dynamic_cast<ZRN_ItemNodeIcon*>(row->getChildren().at(i)))
                    if (m_pChest->getRewards().at(i)->getIsEquipOrPatner())
                        icon->setCount(0);
            row->setContentSize(m_pScrollView->getViewSize());
            m_pScrollView->setContainer(row);
        }
    }
    if (m_pBtGive)
    {
        // State 1 is not yet claimable, 2 is claimable, and any other value reads as claimed. The
        // button is enabled for state 2 alone.
        const char* title = m_nState == 1 ? "不可领取" : m_nState == 2 ? "领取奖励" : "已领取";
        NSGameHelper::setControlButtonTitleAllState(m_pBtGive.get(), title);
        m_pBtGive->setEnabled(m_nState == 2);
    }
    const int stars = m_pChest->getStars();
    // Picks the chest's name by its star threshold: up to 10 is copper, 11 to 20 silver, 21 to 30
    // gold. For a threshold such as 45 there is no name, so the title keeps its text and the
    // description spells out the stars needed.
    const char* name = stars <= 10 ? "铜宝箱" : stars <= 20 ? "银宝箱" : stars <= 30 ? "金宝箱" : nullptr;
    if (name)
    {
        if (m_pLabelTitle)
            m_pLabelTitle->setString(name);
        if (m_pLabelDescription)
            m_pLabelDescription->setString(formatString("%d", stars));
    }
    else if (m_pLabelDescription)
        m_pLabelDescription->setString(formatString("达到%d星可领取", stars));
}

void ZRN_AbsolvedLayerPerfectRewad::onCommitClicked(engine::Ref*, engine::ControlEvent)
{
    // Holds the window through the callback, which is foreign code and could drop the last other
    // reference before popWindow is reached.
    engine::RefPtr<ZRN_AbsolvedLayerPerfectRewad> self(this);
    if (m_commitCallback && m_pChest)
        m_commitCallback(m_pChest);
    popWindow();
}

void ZRN_AbsolvedLayerPerfectRewad::onCloseClick(engine::Ref*)
{
    // The caller is told at the start of the closing slide, not after it.
    if (m_closeCallback && m_pChest)
        m_closeCallback(m_pChest);
    if (engine::AnimationManager* timelines = getAnimationManager())
        timelines->runAnimationsForSequenceNamed("close");
    // Ends an opening slide that may still be running, which would otherwise pull against the way
    // back. It has to come before the new action is started, or it would cancel that one too.
    stopAllActions();
    // The window is popped only when the slide has arrived, so the movement stays visible to its
    // end.
    runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, m_origin),
                                       engine::CallFunc::create([this] { popWindow(); })));
}
