#include "framework/app/NSCodeDebug.h"

#include "framework/app/BuildSettings.h"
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
    return engine::Scene::create();
}
} // namespace NSCodeDebug
