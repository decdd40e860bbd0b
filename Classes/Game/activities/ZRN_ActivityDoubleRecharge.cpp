#include "activities/ZRN_ActivityDoubleRecharge.h"

ZRN_ActivityDoubleRecharge::ZRN_ActivityDoubleRecharge() : ZRN_ActivityFlagBasic(kActivityId) {}

std::shared_ptr<ZRN_ActivityDoubleRecharge> ZRN_ActivityDoubleRecharge::create()
{
    return createActivity<ZRN_ActivityDoubleRecharge>();
}
