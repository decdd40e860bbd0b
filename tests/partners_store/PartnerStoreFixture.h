#pragma once

#include "GameFixture.h"
#include "SamplePlayer.h"

#include <cstdint>
#include <vector>

class ZRN_PartnerData;
class ZRN_PartnerDataCenter;

// Partner-store tests: the shipped partner tables loaded, and a store of its own.
class PartnerStoreFixture : public GameFixture
{
protected:
    void SetUp() override;
    void destroyExtraSingletons() override;

    static ZRN_PartnerDataCenter* store();
    // The uids of the store's partners, in store order.
    static std::vector<uint64_t> uids();
    static ZRN_PartnerData* partner(uint64_t uid);
    // The first player's roster delivered straight to the store as 10402.
    static void deliverRoster(const zrntest::SamplePlayer& player = zrntest::SamplePlayer::first());
};
