#include "framework/ZRN_DataCenter.h"

#include "account/ZRN_SdkManager.h"
#include "account/ZRN_UnitySdk.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_TutorialSystem.h"

ZRN_DataCenter::ZRN_DataCenter()
    : m_bTablesLoaded(false)
{
}

ZRN_DataCenter::~ZRN_DataCenter() = default;

void ZRN_DataCenter::loadNativeData()
{
    destroyAllNativateData();
    m_bTablesLoaded = true;
    ZRN_SdkManager::getSdkInstance()->setDataLoaded(true);
}

void ZRN_DataCenter::destroyAllNativateData()
{
    m_bTablesLoaded = false;
    ZRN_SdkManager::getSdkInstance()->setDataLoaded(false);
}

void ZRN_DataCenter::destroyLoadingInstance()
{
    ZRN_Singleton<ZRN_TutorialSystem>::destroyInstance();
    ZRN_Singleton<ZRN_RoleData>::destroyInstance();
}
