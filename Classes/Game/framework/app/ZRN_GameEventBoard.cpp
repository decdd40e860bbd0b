/*
 * Opens an exit box when the back key is released. attachScene gives a scene a keyboard listener,
 * which forwards presses and releases to the board. The release handler builds the box, and
 * m_bExitBoxShown is the state it shares with closeExitBox. Each of the box's three callbacks goes
 * through closeExitBox, so the mark and the pause of tutorial clicks are undone together.
 */
#include "framework/app/ZRN_GameEventBoard.h"

#include "account/ZRN_SdkManager.h"
#include "account/ZRN_UnitySdk.h"
#include "framework/windows/ZRN_Fonts.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "framework/windows/ZRN_TutorialClickSink.h"

#include "events/EventDispatcher.h"
#include "events/EventListenerKeyboard.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Label.h"

void ZRN_GameEventBoard::attachScene(engine::Scene* scene)
{
    if (!scene || !ZRN_SdkManager::getSdkInstance()->isAppStore())
        return;
    auto* listener = engine::EventListenerKeyboard::create();
    // The lambda holds a bare pointer to the board, which is valid because the board outlives the
    // scenes and their listeners.
    listener->onKeyPressed = [this](engine::EventKeyboard::KeyCode code, engine::Event* event) {
        onKeyPressed(code, event);
    };
    listener->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event* event) {
        onKeyReleased(code, event);
    };
    scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
}

void ZRN_GameEventBoard::onKeyPressed(engine::EventKeyboard::KeyCode, engine::Event*)
{
}

void ZRN_GameEventBoard::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event*)
{
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // Without a running scene the box would have no parent, so the key is ignored.
    if (code != engine::EventKeyboard::KeyCode::KEY_BACK || m_bExitBoxShown || !running)
        return;
    ZRN_LayerDialogMessage* box = ZRN_LayerDialogMessage::create();
    if (!box)
        return;
    // Set only once the box exists: after a failed create the mark stays clear and the next back
    // key tries again.
    m_bExitBoxShown = true;
    ZRN_TutorialClickSink::pauseClicks();
    box->setTitle("退出游戏");
    engine::Label* text = engine::Label::createWithSystemFont("忍心要退出游戏吗?", MESSAGEFONT, 24);
    text->setTextColor(engine::Color4B(255, 0, 0, 255));
    const ZRN_ResWindow::DialogCallback stay = [this](ZRN_LayerDialogMessage*) { closeExitBox(); };
    box->setShowDetail(
        "去意已决", "再玩玩呗", text,
        [this](ZRN_LayerDialogMessage*) {
            // The mark and the click pause are undone before the director is told to end, as on
            // the two staying paths.
            closeExitBox();
            engine::Director::getInstance()->end();
        },
        stay, stay);
    running->addChild(box, ZRN_ResWindow::kMessageZOrder, ZRN_ResWindow::kMessageBoxTag);
}

void ZRN_GameEventBoard::closeExitBox()
{
    m_bExitBoxShown = false;
    ZRN_TutorialClickSink::resumeClicks();
}

void onNewScene(engine::Scene* scene)
{
    ZRN_GameEventBoard::getInstance()->attachScene(scene);
}
