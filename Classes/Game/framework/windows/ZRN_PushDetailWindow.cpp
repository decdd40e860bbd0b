/*
 * Puts a window on the running scene. A main scene may exist while another scene runs, so its
 * detail layer is used only when it is the running one itself.
 */
#include "framework/windows/ZRN_PushDetailWindow.h"

#include "framework/app/ZRN_SceneMain.h"
#include "framework/windows/ZRN_Window.h"
#include "scene/Director.h"
#include "scene/Scene.h"

bool pushDetailWindow(ZRN_Window* window)
{
    if (!window)
        return false;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running)
        return false;
    ZRN_SceneMain* mainScene = ZRN_SceneMain::getCurrentInstance();
    if (mainScene && mainScene == running)
        mainScene->pushDetailWindow(window);
    else
        running->addChild(window);
    return true;
}
