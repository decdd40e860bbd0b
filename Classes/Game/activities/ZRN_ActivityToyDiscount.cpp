#include "activities/ZRN_ActivityToyDiscount.h"

ZRN_ActivityToyDiscount::ZRN_ActivityToyDiscount() : ZRN_ActivityFlagBasic(kActivityId) {}

std::shared_ptr<ZRN_ActivityToyDiscount> ZRN_ActivityToyDiscount::create()
{
    return createActivity<ZRN_ActivityToyDiscount>();
}
