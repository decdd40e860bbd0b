/*
 * Shows the difficulties of one daily challenge and starts the fight that the player picks. Once
 * the layout is loaded, onFinishedInitialize puts an empty scroll view into its container node;
 * setBattleType then stores the mode and has onResetWnd fill the view with rows. Each row's
 * callback sends the request through the mode's controller. The window stays open after a click
 * and is popped when the fight reply arrives or the player closes it.
 */
#include "adventure/ZRN_BattleCoinSelectModeLayer.h"

#include "adventure/ZRN_BattleCoinModeNode.h"
#include "adventure/ZRN_BattleCoinSystem.h"
#include "adventure/ZRN_DailyChallengeFunction.h"
#include "adventure/ZRN_FunctionBattleCoin.h"
#include "adventure/ZRN_FunctionDiyuqingbing.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "scene/Layer.h"
#include "ui/ScrollView.h"

#include <algorithm>
#include <string>

namespace
{
// The controller of the mode, when it is of that challenge's class.
ZRN_DailyChallengeFunction* challengeOf(uint8_t mode)
{
    ZRN_FunctionManager* functions = ZRN_FunctionManager::getInstance();
    if (mode == ZRN_FunctionBattleCoin::kMode)
        return dynamic_cast<ZRN_FunctionBattleCoin*>(functions->getFunctionByType(ZRN_FunctionBattleCoin::kFunctionType));
    // Every mode other than the gold one ends up here, the same split that getListOfMode makes, so
    // the rows and the controller that serves them belong to the same challenge.
    return dynamic_cast<ZRN_FunctionDiyuqingbing*>(functions->getFunctionByType(ZRN_FunctionDiyuqingbing::kFunctionType));
}
} // namespace

ZRN_BattleCoinSelectModeLayer::ZRN_BattleCoinSelectModeLayer()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
    // Without this registration the fight reply would not reach onMsgDeliver, which closes the
    // window on it.
    msgRegister(ZRN_DailyChallengeFunction::kFightReply);
}

ZRN_BattleCoinSelectModeLayer::~ZRN_BattleCoinSelectModeLayer() = default;

ZRN_BattleCoinSelectModeLayer* ZRN_BattleCoinSelectModeLayer::create()
{
    return initialised(new ZRN_BattleCoinSelectModeLayer());
}

void ZRN_BattleCoinSelectModeLayer::setBattleType(uint8_t mode)
{
    // The mode has to be stored before the reset, because onResetWnd picks both the rows and the
    // controller by it.
    m_nMode = mode;
    onResetWnd();
}

void ZRN_BattleCoinSelectModeLayer::onFinishedInitialize()
{
    if (!m_pNodeContainer)
        return;
    // The view takes the container node's size, so the layout decides how much of the list is
    // visible at once.
    m_pScrollView = engine::ScrollView::create(m_pNodeContainer->getContentSize());
    if (!m_pScrollView)
        return;
    m_pScrollView->setDirection(engine::ScrollView::Direction::Vertical);
    m_pNodeContainer->addChild(m_pScrollView.get());
}

void ZRN_BattleCoinSelectModeLayer::onResetWnd()
{
    if (!m_pScrollView)
        return;
    // Rows go into a new container on each reset, so those of an earlier mode are not mixed with
    // the new ones.
    engine::Layer* container = engine::Layer::create();
    if (!container)
        return;
    const engine::Size row = ZRN_BattleCoinModeNode::getNodeSize();
    ZRN_DailyChallengeFunction* challenge = challengeOf(m_nMode);
    const engine::RefVector<ZRN_BattleCoinCfg>& rows = ZRN_BattleCoinSystem::getInstance()->getListOfMode(m_nMode);
    const float count = static_cast<float>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
    {
        ZRN_BattleCoinModeNode* node = ZRN_BattleCoinModeNode::create();
        if (!node)
            continue;
        node->setBattleCfg(rows.at(i));
        // Taken from the index in the table and not from the rows made so far, so a row that could
        // not be created leaves a gap and the later ones keep their numbers.
        const uint8_t difficulty = static_cast<uint8_t>(i + 1);
        node->setName("difficulty_" + std::to_string(difficulty));
        // The difficulty is captured by value because the click comes long after the loop has
        // ended. The controller is held as a plain pointer and must outlive the rows.
        node->setEnterCallback([challenge, difficulty](ZRN_BattleCoinModeNode*) {
            showLoading(kLoadingSeconds, nullptr);
            if (challenge)
                challenge->sendFight(difficulty);
        });
        // The height is the middle of the row's slot, counted from the bottom. With five rows of
        // height 100, the first gets 100 * (5 - 0 - 0.5) = 450 and the last gets 50.
        node->setPosition(engine::Vec2(row.width * 0.5f, row.height * (count - static_cast<float>(i) - 0.5f)));
        container->addChild(node);
    }
    // As high as the rows, so that every one can be scrolled to; never lower than four rows.
    const float rowsHigh = std::max(count, static_cast<float>(kMinRows));
    container->setContentSize(engine::Size(row.width, row.height * rowsHigh));
    m_pScrollView->setContainer(container);
    const float viewHeight = m_pScrollView->getViewSize().height;
    // Lines up the top of the list with the top of the view, so the list opens at its first row: a
    // view 300 high over a list 500 high gives an offset of -200.
    m_pScrollView->setContentOffset(engine::Vec2(0.f, viewHeight - container->getContentSize().height), false);
}

void ZRN_BattleCoinSelectModeLayer::onMsgDeliver(int number, ZRN_MsgBuffer*)
{
    if (number == ZRN_DailyChallengeFunction::kFightReply)
        popWindow();
}

void ZRN_BattleCoinSelectModeLayer::onCloseClicked(engine::Ref*)
{
    popWindow();
}

bool ZRN_BattleCoinSelectModeLayer::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    return false;
}

engine::MenuHandler ZRN_BattleCoinSelectModeLayer::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                 const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_BattleCoinSelectModeLayer, onCloseClicked);
    return nullptr;
}
