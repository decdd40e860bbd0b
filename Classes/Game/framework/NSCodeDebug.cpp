/*
 * Reports the build's code debug switch and supplies a new scene, loading the native data before
 * creating it.
 */
#include "framework/NSCodeDebug.h"

#include "framework/BuildSettings.h"
#include "framework/ZRN_DataCenter.h"
#include "framework/ZRN_Singleton.h"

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
