#include "framework/app/NSCodeDebug.h"

#include "framework/app/BuildSettings.h"
#include "framework/app/CcbWindowClass.h"
#include "framework/app/ZRN_DataCenter.h"
#include "framework/tables/ZRN_Singleton.h"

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
    generalCode();
    return scene;
}

bool generalCode()
{
    return CcbWindowClass::generatClass("ZRN_BattleLayerMoqiDescription", "res/battle_layer_moqi_description.ccbi");
}
} // namespace NSCodeDebug
