/*
 * Fills the two factory hooks of the flag activity template with the discount's own banner and
 * pane; the template parameter names the controller it works with.
 */
#include "activities/ZRN_ActivityToyDiscount.h"

#include "activities/ZRN_ActivityToyDiscountEntrance.h"
#include "activities/ZRN_ActivityLayerToyDiscount.h"

ZRN_ActivityToyDiscount::ZRN_ActivityToyDiscount() : ZRN_ActivityFlagBasic(kActivityId) {}

std::shared_ptr<ZRN_ActivityToyDiscount> ZRN_ActivityToyDiscount::create()
{
    return createActivity<ZRN_ActivityToyDiscount>();
}

ZRN_ActivityNodeEntranceNew* ZRN_ActivityToyDiscount::newBanner() const
{
    return ZRN_ActivityToyDiscountEntrance::create();
}

engine::Node* ZRN_ActivityToyDiscount::newPane() const
{
    return ZRN_ActivityLayerToyDiscount::create();
}
