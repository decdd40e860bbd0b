#pragma once

#include "GameFrame.h"
#include "HomeFixture.h"

#include <string>

class ZRN_MsgDeliver;
class ZRN_SystemRemoteMsgParam;

// The home fixture on the stand-in game server with the broadcast store's shipped templates
// and the partner, item and campaign tables loaded.
class BroadcastFixture : public ServerFixture
{
protected:
    void SetUp() override;
    void destroyExtraSingletons() override;

    // The body reaches the receiver as the dispatcher hands it.
    static void deliver(ZRN_MsgDeliver* receiver, const zrntest::GameFrame& frame);
    // The display text of the oldest queued broadcast, taken from the queue; "<none>" when
    // none waits, "<nothing to show>" when it has no text.
    static std::string popDisplay();
};
