/*
 * Has the tutorial system attach its layer to a scene when the step starts.
 */
#include "player/ZRN_TutorialEnter.h"

#include "framework/app/ZRN_SceneMain.h"
#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_TutorialSystem.h"
#include "scene/Director.h"

int ZRN_TutorialEnter::start(ZRN_TutorialLayerMain*, int)
{
    engine::Scene* scene = ZRN_SceneMain::getCurrentInstance();
    if (!scene)
        scene = engine::Director::getInstance()->getRunningScene();
    // With neither scene nothing is attached, but the guide goes on.
    if (scene)
        ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->enterTutorialLayer(scene);
    return TUTORIAL_WAIT_NONE;
}
