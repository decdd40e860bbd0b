/*
 * Connects the login reward function to the activity centre. The banner is made without consulting
 * the function, while the pane and the red dot both look it up on each call and settle for null or
 * false when it is absent.
 */
#include "activities/ZRN_ActivityLoginRewards.h"

#include "activities/ZRN_ActivityLayerLoginRewards.h"
#include "activities/ZRN_ActivityLoginNodeEntrance.h"
#include "activities/ZRN_FunctionLoginReward.h"

ZRN_ActivityLoginRewards::ZRN_ActivityLoginRewards() : ZRN_ActivityBasic(kActivityId) {}

std::shared_ptr<ZRN_ActivityLoginRewards> ZRN_ActivityLoginRewards::create()
{
    return createActivity<ZRN_ActivityLoginRewards>();
}

engine::Node* ZRN_ActivityLoginRewards::createEntrance()
{
    ZRN_ActivityLoginNodeEntrance* banner = ZRN_ActivityLoginNodeEntrance::create();
    if (banner)
        reset(banner);
    return banner;
}

engine::Node* ZRN_ActivityLoginRewards::createActivityWnd()
{
    // The lookup comes before the pane is built, so a missing function leaves no unbound pane
    // behind.
    auto* login = functionOf<ZRN_FunctionLoginReward>(ZRN_FunctionLoginReward::kFunctionType);
    if (!login)
        return nullptr;
    ZRN_ActivityLayerLoginRewards* pane = ZRN_ActivityLayerLoginRewards::create();
    if (pane)
        pane->setLoginFunction(login);
    return pane;
}

bool ZRN_ActivityLoginRewards::actived()
{
    const auto* login = functionOf<ZRN_FunctionLoginReward>(ZRN_FunctionLoginReward::kFunctionType);
    return login && login->drawable();
}
