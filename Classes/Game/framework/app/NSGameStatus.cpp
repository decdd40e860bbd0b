/*
 * Decides from two clock stamps whether a background stay was short enough to reconnect.
 */
#include "framework/app/NSGameStatus.h"

namespace NSGameStatus
{
std::time_t gEnterBackgroundTimeStamp = 0;
std::time_t gEnterForgroundTimeStamp = 0;

void initialize()
{
    gEnterBackgroundTimeStamp = 0;
    gEnterForgroundTimeStamp = 0;
}

bool getCanRecontect()
{
    // Stamps 1000 and 1299 differ by 299: true. With 1300 it is 300: false.
    return gEnterForgroundTimeStamp == 0 || gEnterForgroundTimeStamp - gEnterBackgroundTimeStamp < kReconnectSeconds;
}
} // namespace NSGameStatus
