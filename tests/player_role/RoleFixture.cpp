/*
 * Routes both helpers to the ZRN_RoleData singleton, so tests share one record per run.
 */
#include "RoleFixture.h"

#include "RoleMessages.h"

#include "player/ZRN_RoleData.h"

ZRN_RoleData* RoleFixture::role()
{
    return ZRN_RoleData::getInstance();
}

void RoleFixture::deliverRecord(const zrntest::SamplePlayer& player)
{
    deliver(role(), zrntest::RoleMessages::roleInfo(player));
}
