#pragma once

#include "SamplePlayer.h"
#include "SessionFixture.h"

class ZRN_RoleData;

// Player-record tests.
class RoleFixture : public SessionFixture
{
protected:
    static ZRN_RoleData* role();
    // 10102 of the player, straight to the record.
    static void deliverRecord(const zrntest::SamplePlayer& player);
};
