/*
 * Centres the loading panel once its layout is ready, and restarts its timeline on reset.
 */
#include "framework/windows/ZRN_ShowLoadingWindow.h"

#include "layout/AnimationManager.h"
#include "scene/Director.h"

using namespace engine;

ZRN_ShowLoadingWindow::ZRN_ShowLoadingWindow()
{
    m_szResPath = "res/loading_node_tips.ccbi";
    m_nTouchBlockerMode = kBlockerFullScreen;
}

void ZRN_ShowLoadingWindow::onFinishedInitialize()
{
    Node* root = getRootNode();
    Size screen = Director::getInstance()->getWinSize();
    Size size = root->getContentSize();
    // A node that ignores its anchor is positioned by its lower-left corner, so the anchor counts
    // as zero. On a screen 960 wide, a root 200 wide anchored at 0.5 gets x = 380 + 100 = 480.
    Vec2 anchor = root->isIgnoreAnchorPointForPosition() ? Vec2(0.f, 0.f) : root->getAnchorPoint();
    // The root's box centred on the screen, whatever its anchor.
    root->setPosition((screen.width - size.width) / 2 + anchor.x * size.width,
                      (screen.height - size.height) / 2 + anchor.y * size.height);
}

void ZRN_ShowLoadingWindow::reset()
{
    stopAllActions();
    if (AnimationManager* manager = getAnimationManager())
        manager->runAnimationsForSequenceNamed("Default Timeline");
}
