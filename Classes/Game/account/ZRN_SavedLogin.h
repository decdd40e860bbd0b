#pragma once

#include <cstdint>
#include <string>

// The last sign-in kept on the device: the account, its credential, the guest flag and the
// server ids of the last two zones played (0 = none).
struct ZRN_SavedLogin
{
    std::string account;
    std::string credential;
    bool guest = false;
    uint32_t lastZone = 0;
    uint32_t previousZone = 0;
};
