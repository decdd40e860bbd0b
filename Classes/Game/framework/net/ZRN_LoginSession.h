#ifndef ZRN_FRAMEWORK_ZRN_LOGINSESSION_H
#define ZRN_FRAMEWORK_ZRN_LOGINSESSION_H

#include "framework/net/ZRN_ConnectingState.h"

// The signed-in session as the heartbeat uses it: whether the player is logged in, the
// reconnection flag, the version check that opens a reconnection's login, and logout. The
// holder of the channel SDK object installs its object; with none installed nobody is logged
// in. Main thread only.
class ZRN_LoginSession : public ZRN_ConnectingState
{
public:
    virtual bool getIsLogined() const = 0;
    virtual void send_version() = 0;
    virtual void onLoginOut() = 0;

    // Replaces the installed session; null installs none.
    static void install(ZRN_LoginSession* session);
    static ZRN_LoginSession* installed();
};

#endif
