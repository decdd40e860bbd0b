/*
 * Hands out an order only if a test has set one, leaving the output text untouched otherwise, and
 * logs a zone by its server id or as "none".
 */
#include "TestDoubles.h"

#include "account/ZRN_ServerZoneDetail.h"

bool RecordingSdk::payString(int payId, std::string& out)
{
    if (payId != 30 || !tier30Order)
        return false;
    out = *tier30Order;
    return true;
}

bool RecordingSdk::payMonthCard25String(std::string& out)
{
    if (!monthCard25Order)
        return false;
    out = *monthCard25Order;
    return true;
}

void RecordingDelegate::setServerDetail(const ZRN_ServerZoneDetail* zone)
{
    calls.push_back("setServerDetail " + (zone != nullptr ? std::to_string(zone->getServerID()) : std::string("none")));
}
