/*
 * Offers the meal-time activity with a banner and pane that are made without asking for the
 * controller. The red dot is worked out on each call from the controller's periods and the server
 * clock, so no state is kept here that could go stale when a period ends.
 */
#include "activities/ZRN_ActivityTfkz.h"

#include "activities/ZRN_ActivityLayerTfkz.h"
#include "activities/ZRN_ActivityTfkzNodeEntrance.h"
#include "activities/ZRN_DinnerData.h"
#include "activities/ZRN_FunctionDinner.h"
#include "framework/net/ZRN_ClientSocket.h"

ZRN_ActivityTfkz::ZRN_ActivityTfkz() : ZRN_ActivityBasic(kActivityId) {}

std::shared_ptr<ZRN_ActivityTfkz> ZRN_ActivityTfkz::create()
{
    return createActivity<ZRN_ActivityTfkz>();
}

ZRN_FunctionDinner* ZRN_ActivityTfkz::controller()
{
    return functionOf<ZRN_FunctionDinner>(ZRN_FunctionDinner::kFunctionType);
}

engine::Node* ZRN_ActivityTfkz::createEntrance()
{
    ZRN_ActivityTfkzNodeEntrance* banner = ZRN_ActivityTfkzNodeEntrance::create();
    if (banner)
        reset(banner);
    return banner;
}

engine::Node* ZRN_ActivityTfkz::createActivityWnd()
{
    return ZRN_ActivityLayerTfkz::create();
}

bool ZRN_ActivityTfkz::actived()
{
    const ZRN_FunctionDinner* dinner = controller();
    // The socket supplies the server clock, so it must be alive before its instance is used;
    // otherwise there is no dot.
    if (!dinner || !ZRN_ClientSocket::isAlive())
        return false;
    // The clock is read once, so that the periods are all judged at the same moment.
    const uint32_t now = ZRN_ClientSocket::getInstance()->getServerTime();
    for (const ZRN_DinnerData* period : dinner->getDinnerList())
        if (period->isOpeningAt(now) && (period->getEnergyrReceived() == ZRN_DinnerData::kCanTake ||
                                         period->getDiscoveryTimesReceived() == ZRN_DinnerData::kCanTake))
            return true;
    return false;
}
