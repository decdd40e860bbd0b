#pragma once

#include "GameServer.h"
#include "StubHttpServer.h"

#include <cstdint>
#include <string>

// The outside services the client talks to, as stand-ins on 127.0.0.1 at ports the system
// picks: the game server over TCP and one HTTP server for the account, server-list and update
// services. What each answers comes from the stand-ins in tests/support as they are built.
class StandInServices {
public:
    StandInServices() = default;
    StandInServices(const StandInServices&) = delete;
    StandInServices& operator=(const StandInServices&) = delete;

    uint16_t gamePort() const { return m_game.port(); }
    // "http://127.0.0.1:<port>/", the base address of the HTTP services.
    std::string httpBase() const { return m_http.baseUrl(); }

private:
    zrntest::GameServer m_game;
    zrntest::StubHttpServer m_http;
};
