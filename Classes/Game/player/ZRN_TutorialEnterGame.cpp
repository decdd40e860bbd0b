/*
 * Swaps in the loading scene and has the guide wait for the game scene.
 */
#include "player/ZRN_TutorialEnterGame.h"

#include "framework/app/ZRN_LayerSceneLoading.h"
#include "scene/Director.h"

int ZRN_TutorialEnterGame::start(ZRN_TutorialLayerMain*, int)
{
    engine::Director::getInstance()->replaceScene(ZRN_LayerSceneLoading::scene());
    return TUTORIAL_WAIT_GAME_SCENE;
}
