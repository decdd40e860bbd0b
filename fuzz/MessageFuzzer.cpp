// Every store's message readers, routed by message number as the message client routes them.
// An input is a u16 message number (one no store reads picks a routed number by its value
// modulo their count), then the message body. The shipped tables are loaded once, as after a
// login, so records with templates live on and their values are computed. Each store is made
// fresh for every input, so a crash replays from its input alone.
//
// A new store joins the routing with one line in kStores; the numbers it reads come from its
// own registrations.
#include "FuzzSupport.h"

#include "activities/ZRN_FunctionAllActivity.h"
#include "activities/ZRN_FunctionDinner.h"
#include "activities/ZRN_FunctionDoubleRecharge.h"
#include "activities/ZRN_FunctionToyDiscount.h"
#include "activities/ZRN_FunctionGift.h"
#include "activities/ZRN_FunctionKaifujijin.h"
#include "activities/ZRN_FunctionLoginReward.h"
#include "activities/ZRN_FunctionMerryOpenService.h"
#include "activities/ZRN_FunctionQixia.h"
#include "activities/ZRN_FunctionSign.h"
#include "activities/ZRN_FunctionVipGift.h"
#include "activities/ZRN_SystemIntegrate.h"
#include "adventure/ZRN_FunctionAbsolved.h"
#include "adventure/ZRN_FunctionTrainerRoad.h"
#include "adventure/ZRN_FunctionBattleCoin.h"
#include "adventure/ZRN_FunctionDiyuqingbing.h"
#include "framework/app/ZRN_DataCenter.h"
#include "arena/ZRN_FunctionPvp.h"
#include "arena/ZRN_FunctionWorldBoss.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/tables/ZRN_Singleton.h"
#include "partners/ZRN_FunctionFormation.h"
#include "framework/functions/ZRN_GameController.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgDeliver.h"
#include "framework/tables/ZRN_Singleton.h"
#include "items/ZRN_FunctionCompose.h"
#include "items/ZRN_ItemDataCenter.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "player/ZRN_RoleData.h"
#include "shops/ZRN_FunctionBadgeShop.h"
#include "shops/ZRN_FunctionShop.h"
#include "shops/ZRN_FunctionToy.h"
#include "shops/ZRN_FunctionTreasureShop.h"
#include "social/ZRN_ChatDataCenter.h"
#include "social/ZRN_FunctionFriend.h"
#include "social/ZRN_FunctionMail.h"
#include "social/ZRN_NoticeData.h"
#include "social/ZRN_SystemRemoteMsg.h"

#include <algorithm>
#include <set>
#include <vector>

namespace
{
struct Store
{
    ZRN_MsgDeliver* (*make)();
    void (*destroy)();
};

template <class T> Store store()
{
    return {[]() -> ZRN_MsgDeliver* { return T::getInstance(); }, [] { T::destroyInstance(); }};
}

// A store reached through ZRN_Singleton<T>.
template <class T> Store singleton()
{
    return {[]() -> ZRN_MsgDeliver* { return ZRN_Singleton<T>::getInstance(); },
            [] { ZRN_Singleton<T>::destroyInstance(); }};
}

// A controller the function manager makes and destroys.
template <class T> Store controller()
{
    return {[]() -> ZRN_MsgDeliver* {
                ZRN_FunctionManager::getInstance();
                return T::getInstance();
            },
            [] {}};
}

// The stores, in the order the data centre makes them.
// A controller found by its function type.
template <class T> Store controllerOfType()
{
    return {[]() -> ZRN_MsgDeliver* {
                return dynamic_cast<T*>(ZRN_FunctionManager::getInstance()->getFunctionByType(T::kFunctionType));
            },
            [] {}};
}

// The broadcast store is one of the shipped tables: it keeps its templates and only its queue
// is emptied after each input.
Store broadcastStore()
{
    return {[]() -> ZRN_MsgDeliver* { return ZRN_SystemRemoteMsg::getInstance(); },
            [] {
                while (ZRN_SystemRemoteMsgParam* param = ZRN_SystemRemoteMsg::getInstance()->popFront())
                    param->release();
            }};
}

const Store kStores[] = {
    broadcastStore(),
    store<ZRN_RoleData>(),
    store<ZRN_PartnerDataCenter>(),
    store<ZRN_ItemDataCenter>(),
    store<ZRN_GameController>(),
    store<ZRN_FunctionManager>(),
    // Controllers built and destroyed by the function manager, in its order.
    controller<ZRN_FunctionBadgeShop>(),
    controller<ZRN_FunctionTreasureShop>(),
    controller<ZRN_FunctionShop>(),
    controller<ZRN_FunctionCompose>(),
    controllerOfType<ZRN_FunctionFormation>(),
    controller<ZRN_FunctionTrainerRoad>(),
    controller<ZRN_FunctionAbsolved>(),
    controller<ZRN_FunctionFriend>(),
    controllerOfType<ZRN_FunctionBattleCoin>(),
    controllerOfType<ZRN_FunctionDiyuqingbing>(),
    controllerOfType<ZRN_FunctionMail>(),
    controllerOfType<ZRN_FunctionToy>(),
    controllerOfType<ZRN_FunctionAllActivity>(),
    controllerOfType<ZRN_FunctionSign>(),
    controllerOfType<ZRN_FunctionGift>(),
    controllerOfType<ZRN_FunctionLoginReward>(),
    controllerOfType<ZRN_FunctionQixia>(),
    controllerOfType<ZRN_FunctionDinner>(),
    controllerOfType<ZRN_FunctionToyDiscount>(),
    controllerOfType<ZRN_FunctionDoubleRecharge>(),
    controllerOfType<ZRN_FunctionMerryOpenService>(),
    controllerOfType<ZRN_FunctionVipGift>(),
    controllerOfType<ZRN_FunctionKaifujijin>(),
    controllerOfType<ZRN_FunctionPvp>(),
    controllerOfType<ZRN_FunctionWorldBoss>(),
    store<ZRN_NoticeData>(),
    store<ZRN_ChatDataCenter>(),
    singleton<ZRN_SystemIntegrate>(),
};

// Every number some store reads, in ascending order.
const std::vector<int>& routedNumbers()
{
    static const std::vector<int> numbers = [] {
        std::set<int> all;
        for (const Store& s : kStores)
        {
            const std::vector<int>& own = s.make()->getProtocols();
            all.insert(own.begin(), own.end());
        }
        for (const Store& s : kStores)
            s.destroy();
        return std::vector<int>(all.begin(), all.end());
    }();
    return numbers;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size - 2 > ZRN_MsgBuffer::kMaxFrameSize - ZRN_MsgBuffer::kHeaderSize)
        return 0;
    zrnfuzz::startEngine();
    zrnfuzz::loadTables();
    const std::vector<int>& numbers = routedNumbers();
    const int asked = (static_cast<int>(data[0]) << 8) | data[1];
    const int number = std::binary_search(numbers.begin(), numbers.end(), asked)
                           ? asked
                           : numbers[static_cast<size_t>(asked) % numbers.size()];

    std::vector<ZRN_MsgDeliver*> receivers;
    for (const Store& s : kStores)
        receivers.push_back(s.make());
    // In registration order, each with its own copy.
    for (ZRN_MsgDeliver* receiver : receivers)
        if (receiver->protocolRegisted(number))
            zrnfuzz::deliver(receiver, number, data + 2, size - 2);
    for (auto s = std::rbegin(kStores); s != std::rend(kStores); ++s)
        s->destroy();
    zrnfuzz::drainPool();
    return 0;
}
