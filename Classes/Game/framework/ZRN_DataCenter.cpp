#include "framework/ZRN_DataCenter.h"

#include "account/ZRN_SdkManager.h"
#include "account/ZRN_UnitySdk.h"
#include "framework/ZRN_Attribute.h"
#include "framework/ZRN_CorlorConfigure.h"
#include "framework/ZRN_DataConfigure.h"
#include "framework/ZRN_FunctionConfigure.h"
#include "framework/ZRN_FunctionManager.h"
#include "framework/ZRN_LocalConfig.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleSoundSystem.h"
#include "player/ZRN_TutorialSystem.h"
#include "social/ZRN_NoticeData.h"

#include <iterator>

namespace
{
using Step = void (*)();

template <class T>
void loadTable()
{
    ZRN_Singleton<T>::getInstance()->load();
}

template <class T>
void destroyTable()
{
    ZRN_Singleton<T>::destroyInstance();
}

// The configuration tables in the order they are built; the function table is loaded twice.
const Step kLoadOrder[] = {
    loadTable<ZRN_FunctionConfigure>,
    ZRN_Attribute::load,
    loadTable<ZRN_FunctionConfigure>,
    loadTable<ZRN_LocalConfig>,
    loadTable<ZRN_RoleSoundSystem>,
    loadTable<ZRN_DataConfigure>,
    loadTable<ZRN_CorlorConfigure>,
};

// The same tables in the order they are destroyed. The attribute names stay: the next load
// replaces them.
const Step kDestroyOrder[] = {
    destroyTable<ZRN_FunctionConfigure>, destroyTable<ZRN_LocalConfig>,     destroyTable<ZRN_RoleSoundSystem>,
    destroyTable<ZRN_DataConfigure>,     destroyTable<ZRN_CorlorConfigure>,
};

// The signed-in player's stores, in the order they are destroyed.
const Step kPlayerStores[] = {
    destroyTable<ZRN_TutorialSystem>,
    destroyTable<ZRN_RoleData>,
    ZRN_FunctionManager::destroyInstance,
    destroyTable<ZRN_NoticeData>,
};

void run(const Step* begin, const Step* end)
{
    for (const Step* step = begin; step != end; ++step)
        (*step)();
}
}

ZRN_DataCenter::ZRN_DataCenter()
    : m_bTablesLoaded(false)
{
}

ZRN_DataCenter::~ZRN_DataCenter() = default;

void ZRN_DataCenter::loadNativeData()
{
    destroyAllNativateData();
    run(std::begin(kLoadOrder), std::end(kLoadOrder));
    m_bTablesLoaded = true;
    ZRN_SdkManager::getSdkInstance()->setDataLoaded(true);
}

void ZRN_DataCenter::destroyAllNativateData()
{
    run(std::begin(kDestroyOrder), std::end(kDestroyOrder));
    m_bTablesLoaded = false;
    ZRN_SdkManager::getSdkInstance()->setDataLoaded(false);
}

void ZRN_DataCenter::destroyLoadingInstance()
{
    run(std::begin(kPlayerStores), std::end(kPlayerStores));
}
