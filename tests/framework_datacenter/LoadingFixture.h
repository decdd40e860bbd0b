#pragma once

#include "GameServer.h"
#include "MsgRecorder.h"
#include "SamplePlayer.h"
#include "SessionFixture.h"

#include <cstdint>
#include <memory>
#include <vector>

class ZRN_DataCenter;

// Tests of the loading after an accepted account login, against the stand-in game server:
// the tables are loaded as after the version check, and the message client points at the
// server.
class LoadingFixture : public SessionFixture
{
protected:
    void SetUp() override;
    void destroyExtraSingletons() override;

    static ZRN_DataCenter* dataCenter();
    // Shows the loading scene and waits until the loading burst's last request, the notice
    // request, has reached the server. Then registers `last` for the four counted replies: it
    // gets its copy of each after every store did.
    void showLoadingScene();
    // Pushes the frame and waits until `last` has it.
    void pushCounted(const zrntest::GameFrame& frame);
    // The numbers of the frames the server received, in order, without the heartbeats, which
    // beat on their own.
    std::vector<uint16_t> numbersSent() const;

    zrntest::GameServer server;
    zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
    std::unique_ptr<MsgRecorder> last;
};
