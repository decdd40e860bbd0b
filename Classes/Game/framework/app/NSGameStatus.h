#ifndef ZRN_FRAMEWORK_NSGAMESTATUS_H
#define ZRN_FRAMEWORK_NSGAMESTATUS_H

#include <ctime>

// When the application last went to the background and came back, in seconds of the system
// clock; 0 while the switch has not happened. Written by the application delegate on the
// main thread.
namespace NSGameStatus
{
// A stay in the background this long or longer makes a reconnection pointless.
inline constexpr std::time_t kReconnectSeconds = 300;

extern std::time_t gEnterBackgroundTimeStamp;
extern std::time_t gEnterForgroundTimeStamp;

// Both stamps 0.
void initialize();
// True before the first return to the foreground, or when the last stay in the background
// was shorter than kReconnectSeconds.
bool getCanRecontect();
} // namespace NSGameStatus

#endif
