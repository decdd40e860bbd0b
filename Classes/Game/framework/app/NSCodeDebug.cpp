#include "framework/app/NSCodeDebug.h"

#include "framework/app/BuildSettings.h"
#include "framework/app/ZRN_DataCenter.h"
#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_LayerStoryPlayer.h"
#include "player/ZRN_SynopsisConfig.h"

#include "scene/Scene.h"

namespace NSCodeDebug
{
bool getIsDebug()
{
    return BuildSettings::kCodeDebug;
}

engine::Scene* scene()
{
    ZRN_Singleton<ZRN_DataCenter>::getInstance()->loadNativeData();
    engine::Scene* scene = engine::Scene::create();
    int tutorialStep = 0;
    if (ZRN_LayerStoryPlayer* story = ZRN_Singleton<ZRN_SynopsisConfig>::getInstance()->createDungeonStory(
            kStoryDungeon, kStoryCondition, tutorialStep))
        scene->addChild(story);
    return scene;
}
} // namespace NSCodeDebug
