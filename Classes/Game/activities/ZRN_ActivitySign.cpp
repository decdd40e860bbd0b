/*
 * Ties the sign-in calendar to the activity centre, looking the sign controller up for each use
 * instead of keeping it. The banner is made without the controller, while the pane and the red dot
 * need it.
 */
#include "activities/ZRN_ActivitySign.h"

#include "activities/ZRN_ActivityLayerSign.h"
#include "activities/ZRN_ActivitySignNodeEntrance.h"
#include "activities/ZRN_FunctionSign.h"

ZRN_ActivitySign::ZRN_ActivitySign() : ZRN_ActivityBasic(kActivityId) {}

std::shared_ptr<ZRN_ActivitySign> ZRN_ActivitySign::create()
{
    return createActivity<ZRN_ActivitySign>();
}

engine::Node* ZRN_ActivitySign::createEntrance()
{
    ZRN_ActivitySignNodeEntrance* banner = ZRN_ActivitySignNodeEntrance::create();
    // A banner that could not be created is not reset, and the null goes on to the caller.
    if (banner)
        reset(banner);
    return banner;
}

engine::Node* ZRN_ActivitySign::createActivityWnd()
{
    if (!functionOf<ZRN_FunctionSign>(ZRN_FunctionSign::kFunctionType))
        return nullptr;
    return ZRN_ActivityLayerSign::create();
}

bool ZRN_ActivitySign::actived()
{
    const ZRN_FunctionSign* sign = functionOf<ZRN_FunctionSign>(ZRN_FunctionSign::kFunctionType);
    return sign && sign->signable();
}
