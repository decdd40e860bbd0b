/*
 * Joins a window with the battle playback: init hangs the battle's root node under the window,
 * pushBattleWnd shows it in the main scene, and leaving closes the window where the base class
 * would pop a scene.
 */
#include "battle/ZRN_BattleRuningLayer.h"

#include "framework/app/ZRN_SceneMain.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "player/ZRN_LayerMainMenu.h"

namespace
{
constexpr int kBattleLayerZ = 14;
} // namespace

ZRN_BattleRuningLayer::ZRN_BattleRuningLayer()
{
    m_szResPath = "res/battle_layer_running.ccbi";
    m_nTouchBlockerMode = kBlockerFullScreen;
}

// Bases are destroyed in reverse order, so the battle part stops its root's actions before the
// window part goes.
ZRN_BattleRuningLayer::~ZRN_BattleRuningLayer() = default;

ZRN_BattleRuningLayer* ZRN_BattleRuningLayer::create()
{
    return initialised(new ZRN_BattleRuningLayer());
}

ZRN_BattleRuningLayer* ZRN_BattleRuningLayer::create(ZRN_BattleInfo* info)
{
    ZRN_BattleRuningLayer* layer = create();
    if (!layer || !layer->setBattleInfo(info))
        return nullptr;
    return layer;
}

bool ZRN_BattleRuningLayer::init()
{
    // The window comes first; initialize then builds the root that is added below.
    if (!ZRN_ResWindow::init() || !initialize())
        return false;
    addChild(ZRN_BattleLogic::getRootNode());
    return true;
}

void ZRN_BattleRuningLayer::onLeaveClicked(engine::Ref* sender)
{
    (void)sender;
    if (!beginLeaving())
        return;
    onEnterFunction(ZRN_FunctionManager::getInstance()->getCurrentFunction());
    if (ZRN_SceneMain* main = ZRN_SceneMain::getCurrentInstance())
        main->setChildrenVisableBelowZoder(kBattleLayerZ, true);
    // Closing may delete this object, so only a static call follows.
    popWindow();
    ZRN_FunctionManager::removeUnusedResource();
}

bool pushBattleWnd(ZRN_BattleRuningLayer* layer)
{
    ZRN_SceneMain* main = ZRN_SceneMain::getCurrentInstance();
    if (!main || !layer)
        return false;
    main->setBattleLayer(layer);
    main->setChildrenVisableBelowZoder(kBattleLayerZ, false);
    return true;
}
