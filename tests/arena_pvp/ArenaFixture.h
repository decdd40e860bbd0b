#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ArenaMessages.h"
#include "BodyWriter.h"
#include "GameFrame.h"
#include "HomeFixture.h"
#include "Purse.h"

class ZRN_FunctionPvp;
class ZRN_MsgDeliver;
class ZRN_PvpLayerMain;

// The home fixture on the stand-in game server with its arena for the sample player (account
// 1), the real arena controller, and the tables the arena's windows and battles read.
class ArenaFixture : public ServerFixture
{
protected:
    void SetUp() override;
    void destroyExtraSingletons() override;

    // The body reaches the receiver as the dispatcher hands it.
    static void deliver(ZRN_MsgDeliver* receiver, const zrntest::GameFrame& frame);

    struct Row
    {
        uint32_t roleId = 0;
        uint16_t rank = 0;
        std::string name = "对手";
    };
    // A 10802 with the own rank and the rows.
    static zrntest::GameFrame rankList(uint16_t ownRank, const std::vector<Row>& rows);
    static zrntest::GameFrame times(uint8_t left, int8_t resets, uint16_t gold, uint16_t unread, uint16_t lost);

    // The client's server clock set to the time by a heartbeat reply.
    bool setServerTime(uint32_t time);

    // Enters the arena as its challenge-hall banner does; its main window, or null.
    ZRN_PvpLayerMain* enterArena();
    ZRN_PvpLayerMain* currentArenaWindow() const;

    static constexpr uint32_t kAccount = 1;
    ZRN_FunctionPvp* m_pArena = nullptr;
    size_t m_nListRequestsBeforeEnter = 0;
    std::shared_ptr<zrntest::SampleArena> m_arena;
    std::shared_ptr<zrntest::Purse> m_purse;
    // The stand-in's clock.
    uint32_t m_now = 20000u * 86400u;
};
