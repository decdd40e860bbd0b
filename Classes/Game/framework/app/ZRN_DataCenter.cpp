#include "framework/app/ZRN_DataCenter.h"

#include "account/ZRN_SdkManager.h"
#include "activities/ZRN_ActivityCenter.h"
#include "activities/ZRN_SystemIntegrate.h"
#include "account/ZRN_UnitySdk.h"
#include "adventure/ZRN_AdvantureConfigure.h"
#include "adventure/ZRN_TrainerRoadConfigure.h"
#include "adventure/ZRN_BattleCoinSystem.h"
#include "adventure/ZRN_BuyTimesManager.h"
#include "arena/ZRN_TitleManager.h"
#include "base/Log.h"
#include "battle/ZRN_ActionData.h"
#include "battle/ZRN_AssetsManager.h"
#include "battle/ZRN_PartnerSkillData.h"
#include "framework/tables/ZRN_Attribute.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/tables/ZRN_CorlorConfigure.h"
#include "framework/tables/ZRN_DataConfigure.h"
#include "framework/windows/ZRN_IconDecorationData.h"
#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/functions/ZRN_GameController.h"
#include "framework/tables/ZRN_LocalConfig.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "framework/app/ZRN_LabelColorLookup.h"
#include "framework/app/ZRN_RoleHeadLookup.h"
#include "framework/app/ZRN_SceneMain.h"
#include "items/ZRN_EnhanceSwitchConfigure.h"
#include "items/ZRN_ItemCollection.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemRankCostCoin.h"
#include "items/ZRN_ItemTemplateData.h"
#include "items/ZRN_SuitEquipmentData.h"
#include "partners/ZRN_DestinyData.h"
#include "partners/ZRN_FormationConfigure.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "partners/ZRN_RankCost.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleSoundSystem.h"
#include "player/ZRN_SynopsisConfig.h"
#include "player/ZRN_TutorialSystem.h"
#include "scene/Director.h"
#include "shops/ZRN_ShopTemplateData.h"
#include "shops/ZRN_ToyIconConfigure.h"
#include "scene/Scheduler.h"
#include "social/ZRN_ChatDataCenter.h"
#include "social/ZRN_NoticeData.h"
#include "social/ZRN_SystemRemoteMsg.h"

#include <algorithm>
#include <vector>

namespace
{
// Each list below is the one place its members are named. An entry gives its step in each
// order it takes part in (0: none) and what is done there; a table or store that is built
// later joins with one line at its steps.

template <class T> void loadTable()
{
    ZRN_Singleton<T>::getInstance()->load();
}

template <class T> void destroySingleton()
{
    ZRN_Singleton<T>::destroyInstance();
}

template <class T> void loadingOf()
{
    ZRN_Singleton<T>::getInstance()->onLoading();
}

template <class T> void forgetOf()
{
    ZRN_Singleton<T>::getInstance()->onDestroy();
}

void loadAttributeNames()
{
    ZRN_Attribute::load();
}

void loadingOfFunctions()
{
    ZRN_FunctionManager::getInstance()->onLoading();
}

void forgetOfFunctions()
{
    ZRN_FunctionManager::getInstance()->onDestroy();
}

void destroyFunctions()
{
    ZRN_FunctionManager::destroyInstance();
}

// Load order: 1 assets, 2 head notices, 3 arena titles, 4 story table, 5 suits, 6 function
// table, 7 icon decorations, 8 battle actions, 9 attribute names, 10 item templates, 11 partner
// templates, 12 bonds, 13 partner skills, 14 function table again, 15 rank costs, 16 item rank
// costs, 17 formation table, 18 shop templates, 19 trainer road, 20 local texts, 21 daily buys,
// 22 item collection, 23 adventure table, 24 activity centre, 25 voice table, 26 constants,
// 27 colours, 28 battle-coin table, 29 toy icons, 30 enhance switches.
// Destroy order: 1 activity centre, 2 assets, 3 head notices, 4 arena titles, 5 story table,
// 6 suits, 7 function table, 8 icon decorations, 9 battle actions, 10 item templates,
// 11 partner templates, 12 bonds, 13 partner skills, 14 rank costs, 15 item rank costs,
// 16 formation table, 17 shop templates, 18 trainer road, 19 local texts, 20 adventure table,
// 21 daily buys, 22 voice table, 23 constants, 24 colours, 25 battle-coin table, 26 item
// collection, 27 toy icons, 28 enhance switches.
// The attribute names are never destroyed: the next load replaces them.
struct NativeTable
{
    int loadStep;
    int destroyStep;
    void (*load)();
    void (*destroy)();
};

const NativeTable kNativeTables[] = {
    {1, 2, loadTable<ZRN_AssetsManager>, destroySingleton<ZRN_AssetsManager>},
    {2, 3, loadTable<ZRN_SystemRemoteMsg>, destroySingleton<ZRN_SystemRemoteMsg>},
    {3, 4, loadTable<ZRN_TitleManager>, destroySingleton<ZRN_TitleManager>},
    {4, 5, loadTable<ZRN_SynopsisConfig>, destroySingleton<ZRN_SynopsisConfig>},
    {5, 6, loadTable<ZRN_SuitEquipmentData>, destroySingleton<ZRN_SuitEquipmentData>},
    {6, 7, loadTable<ZRN_FunctionConfigure>, destroySingleton<ZRN_FunctionConfigure>},
    {7, 8, loadTable<ZRN_IconDecorationData>, destroySingleton<ZRN_IconDecorationData>},
    {8, 9, loadTable<ZRN_ActionData>, destroySingleton<ZRN_ActionData>},
    {9, 0, loadAttributeNames, nullptr},
    {10, 10, loadTable<ZRN_ItemTemplateData>, destroySingleton<ZRN_ItemTemplateData>},
    {11, 11, loadTable<ZRN_PartnerTemplateData>, destroySingleton<ZRN_PartnerTemplateData>},
    {12, 12, loadTable<ZRN_DestinyData>, destroySingleton<ZRN_DestinyData>},
    {13, 13, loadTable<ZRN_PartnerSkillData>, destroySingleton<ZRN_PartnerSkillData>},
    {14, 0, loadTable<ZRN_FunctionConfigure>, nullptr},
    {15, 14, loadTable<ZRN_RankCost>, destroySingleton<ZRN_RankCost>},
    {16, 15, loadTable<ZRN_ItemRankCostCoin>, destroySingleton<ZRN_ItemRankCostCoin>},
    {17, 16, loadTable<ZRN_FormationConfigure>, destroySingleton<ZRN_FormationConfigure>},
    {18, 17, loadTable<ZRN_ShopTemplateData>, destroySingleton<ZRN_ShopTemplateData>},
    {19, 18, loadTable<ZRN_TrainerRoadConfigure>, destroySingleton<ZRN_TrainerRoadConfigure>},
    {20, 19, loadTable<ZRN_LocalConfig>, destroySingleton<ZRN_LocalConfig>},
    {21, 21, loadTable<ZRN_BuyTimesManager>, destroySingleton<ZRN_BuyTimesManager>},
    {22, 26, loadTable<ZRN_ItemCollection>, destroySingleton<ZRN_ItemCollection>},
    {23, 20, loadTable<ZRN_AdvantureConfigure>, destroySingleton<ZRN_AdvantureConfigure>},
    {24, 1, loadTable<ZRN_ActivityCenter>, destroySingleton<ZRN_ActivityCenter>},
    {25, 22, loadTable<ZRN_RoleSoundSystem>, destroySingleton<ZRN_RoleSoundSystem>},
    {26, 23, loadTable<ZRN_DataConfigure>, destroySingleton<ZRN_DataConfigure>},
    {27, 24, loadTable<ZRN_CorlorConfigure>, destroySingleton<ZRN_CorlorConfigure>},
    {28, 25, loadTable<ZRN_BattleCoinSystem>, destroySingleton<ZRN_BattleCoinSystem>},
    {29, 27, loadTable<ZRN_ToyIconConfigure>, destroySingleton<ZRN_ToyIconConfigure>},
    {30, 28, loadTable<ZRN_EnhanceSwitchConfigure>, destroySingleton<ZRN_EnhanceSwitchConfigure>},
};

// Destroy order (destroyLoadingInstance): 1 guide, 2 player record, 3 partner store,
// 4 inventory, 5 chat store, 6 gate table, 7 function manager with its controllers, 8 notice
// store, 9 activity points.
// Loading order (the burst, after the notice store is made and the replies registered):
// 1 guide, 2 partner store, 3 player record, 4 gate table, 5 inventory, 6 chat store,
// 7 activity points, 8 function manager, which asks every controller.
// Forget order (onDestroy): 1 player record, 2 partner store, 3 inventory, 4 chat store,
// 5 gate table, 6 function manager, 7 activity points.
struct PlayerStore
{
    int destroyStep;
    int loadingStep;
    int forgetStep;
    void (*destroy)();
    void (*loading)();
    void (*forget)();
};

const PlayerStore kPlayerStores[] = {
    {1, 1, 0, destroySingleton<ZRN_TutorialSystem>, loadingOf<ZRN_TutorialSystem>, nullptr},
    {2, 3, 1, destroySingleton<ZRN_RoleData>, loadingOf<ZRN_RoleData>, forgetOf<ZRN_RoleData>},
    {3, 2, 2, destroySingleton<ZRN_PartnerDataCenter>, loadingOf<ZRN_PartnerDataCenter>, forgetOf<ZRN_PartnerDataCenter>},
    {4, 5, 3, destroySingleton<ZRN_ItemDataCenter>, loadingOf<ZRN_ItemDataCenter>, forgetOf<ZRN_ItemDataCenter>},
    {5, 6, 4, destroySingleton<ZRN_ChatDataCenter>, loadingOf<ZRN_ChatDataCenter>, forgetOf<ZRN_ChatDataCenter>},
    {6, 4, 5, destroySingleton<ZRN_GameController>, loadingOf<ZRN_GameController>, forgetOf<ZRN_GameController>},
    {7, 8, 6, destroyFunctions, loadingOfFunctions, forgetOfFunctions},
    {8, 0, 0, destroySingleton<ZRN_NoticeData>, nullptr, nullptr},
    {9, 7, 7, destroySingleton<ZRN_SystemIntegrate>, loadingOf<ZRN_SystemIntegrate>, forgetOf<ZRN_SystemIntegrate>},
};

// Runs call(entry) for every entry with a step, in the order of the steps.
template <class Entry, size_t N, class Step, class Call>
void inStepOrder(const Entry (&entries)[N], Step step, Call call)
{
    std::vector<const Entry*> ordered;
    for (const Entry& entry : entries)
        if (step(entry) > 0)
            ordered.push_back(&entry);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const Entry* a, const Entry* b) { return step(*a) < step(*b); });
    for (const Entry* entry : ordered)
        call(*entry);
}

const uint16_t kCountedReplies[] = {10102, ZRN_DataCenter::kNoticeReply, 10412, 10402};
constexpr const char* kEnterMainSceneKey = "ZRN_DataCenter::enterMainScene";
}

ZRN_DataCenter::ZRN_DataCenter()
    : m_nReplyCount(0)
    , m_bTablesLoaded(false)
    , m_bPlayerDataReleased(true)
    , m_bEnteringMainScene(false)
{
    ZRN_RoleHeadSource::install(ZRN_RoleHeadLookup::instance());
    // A source installed before (a test's) stays.
    if (!ZRN_LabelColorSource::installed())
        ZRN_LabelColorSource::install(ZRN_LabelColorLookup::instance());
}

ZRN_DataCenter::~ZRN_DataCenter()
{
    cancelEnterMainScene();
    ZRN_RoleHeadSource::uninstall(ZRN_RoleHeadLookup::instance());
    ZRN_LabelColorSource::uninstall(ZRN_LabelColorLookup::instance());
}

void ZRN_DataCenter::loadNativeData()
{
    destroyAllNativateData();
    if (!m_bTablesLoaded)
    {
        inStepOrder(kNativeTables, [](const NativeTable& t) { return t.loadStep; },
                    [](const NativeTable& t) { t.load(); });
        m_bTablesLoaded = true;
    }
    ZRN_SdkManager::getSdkInstance()->setDataLoaded(true);
}

void ZRN_DataCenter::destroyAllNativateData()
{
    inStepOrder(kNativeTables, [](const NativeTable& t) { return t.destroyStep; },
                [](const NativeTable& t) { t.destroy(); });
    m_bTablesLoaded = false;
    ZRN_SdkManager::getSdkInstance()->setDataLoaded(false);
}

void ZRN_DataCenter::onLoading()
{
    syncLoading();
}

void ZRN_DataCenter::syncLoading()
{
    destroyLoadingInstance();
    loadNetworkData();
    m_bPlayerDataReleased = false;
}

void ZRN_DataCenter::destroyLoadingInstance()
{
    inStepOrder(kPlayerStores, [](const PlayerStore& s) { return s.destroyStep; },
                [](const PlayerStore& s) { s.destroy(); });
}

void ZRN_DataCenter::loadNetworkData()
{
    // The notice store registers its reply before the count does.
    ZRN_NoticeData::getInstance();
    m_nReplyCount = 0;
    registerMsgs();
    inStepOrder(kPlayerStores, [](const PlayerStore& s) { return s.loadingStep; },
                [](const PlayerStore& s) { s.loading(); });
    send_message_notice();
}

// 10302, awaits 10303:
//   u32  0
void ZRN_DataCenter::send_message_notice()
{
    ZRN_OutgoingRequest request(kNoticeRequest, kNoticeReply);
    request.buffer().writeU32(0);
    request.send(false);
}

void ZRN_DataCenter::registerMsgs()
{
    unregisterMsgs();
    for (uint16_t number : kCountedReplies)
        msgRegister(number);
}

void ZRN_DataCenter::unregisterMsgs()
{
    removeAllProtocol();
}

// The body is not read: the count does not tell the four numbers apart.
void ZRN_DataCenter::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    ++m_nReplyCount;
    if (m_nReplyCount >= static_cast<int>(m_vProtocols.size()))
        onLoadingComplete();
}

void ZRN_DataCenter::onLoadingComplete()
{
    unregisterMsgs();
    m_nReplyCount = 0;
    // The data centre registered before the stores that read these replies, so their copies of
    // the last one are still queued: the main scene's windows wait until they have been read.
    if (!countedRepliesQueued())
    {
        enterMainScene();
        return;
    }
    m_bEnteringMainScene = true;
    engine::Director::getInstance()->getScheduler()->schedule(
        [this](float) {
            if (countedRepliesQueued())
                return;
            cancelEnterMainScene();
            enterMainScene();
        },
        this, 0.f, false, kEnterMainSceneKey);
}

bool ZRN_DataCenter::countedRepliesQueued() const
{
    const ZRN_ClientSocket* client = ZRN_ClientSocket::peekInstance();
    if (client == nullptr)
        return false;
    return std::any_of(std::begin(kCountedReplies), std::end(kCountedReplies),
                       [client](uint16_t number) { return client->hasQueuedReply(number); });
}

void ZRN_DataCenter::enterMainScene()
{
    ZRN_ResWindow::removeLoading();
    // A record no screen can show: the player learns why and goes back to the login window.
    if (!ZRN_RoleData::hasInstance() || !ZRN_RoleData::getInstance()->isRecordUsable())
    {
        showLoadingFailure("角色数据有误,无法进入游戏,请重新登录");
        return;
    }
    ZRN_SdkManager::getSdkInstance()->onEnterGame();
    ZRN_SceneMain* scene = ZRN_SceneMain::scene(ZRN_SceneMain::kHomeFunction);
    if (scene == nullptr)
    {
        engine::log(engine::LogLevel::Error, "the main scene cannot be built");
        showLoadingFailure("游戏界面无法打开,请重新登录");
        return;
    }
    scene->showGameNotice();
    engine::Director::getInstance()->replaceScene(scene);
}

void ZRN_DataCenter::showLoadingFailure(const char* reason)
{
    ZRN_ResWindow::showMessage("系统提示", reason, "确定",
                               [](ZRN_LayerDialogMessage*) { ZRN_SdkManager::getSdkInstance()->goLoginOut(); });
}

void ZRN_DataCenter::cancelEnterMainScene()
{
    if (!m_bEnteringMainScene)
        return;
    m_bEnteringMainScene = false;
    engine::Director::getInstance()->getScheduler()->unschedule(kEnterMainSceneKey, this);
}

void ZRN_DataCenter::onDestroy()
{
    if (m_bPlayerDataReleased)
        return;
    inStepOrder(kPlayerStores, [](const PlayerStore& s) { return s.forgetStep; },
                [](const PlayerStore& s) { s.forget(); });
    m_bPlayerDataReleased = true;
}
