#pragma once

#include "GameServer.h"
#include "SamplePlayer.h"
#include "StoreFixture.h"

#include <string>

class ZRN_EquipLayerUpdate;
class ZRN_ItemData;

namespace engine
{
class Node;
}

// The sample player's record, gates and inventory, for the upgrade windows: delivered as
// bytes, or answered by the stand-in game server after connect().
class UpgradeFixture : public StoreFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the record, the gates and the bag from the stand-in server over the socket.
    void connect();
    // Delivers the player's record, gates and inventory straight to the stores.
    void deliverPlayer();
    // The player record's pushes.
    void pushLevel(uint16_t level);
    void pushCoins(uint32_t coins);

    // A window on the running scene over one item with the panel of that type.
    ZRN_EquipLayerUpdate* openWindow(ZRN_ItemData* piece, int panel);

    static std::string text(engine::Node* window, const char* name);
    static bool shown(engine::Node* window, const char* name);
    static bool enabled(engine::Node* window, const char* name);
    static void press(engine::Node* window, const char* name);

    zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
    zrntest::GameServer server;
};
