/*
 * Offers the month cards as an activity whose banner and pane are each made on request. The banner
 * is handed to reset only when its creation worked; a failure goes back to the caller as null.
 */
#include "activities/ZRN_ActivityMonthCard.h"

#include "activities/ZRN_ActivityLayerMonthCard.h"
#include "activities/ZRN_ActivityMonthCardEntrance.h"

ZRN_ActivityMonthCard::ZRN_ActivityMonthCard() : ZRN_ActivityBasic(kActivityId) {}

std::shared_ptr<ZRN_ActivityMonthCard> ZRN_ActivityMonthCard::create()
{
    return createActivity<ZRN_ActivityMonthCard>();
}

engine::Node* ZRN_ActivityMonthCard::createEntrance()
{
    ZRN_ActivityMonthCardEntrance* banner = ZRN_ActivityMonthCardEntrance::create();
    if (banner)
        reset(banner);
    return banner;
}

engine::Node* ZRN_ActivityMonthCard::createActivityWnd()
{
    return ZRN_ActivityLayerMonthCard::create();
}
