#pragma once

#include "AccountService.h"
#include "GameServer.h"
#include "UpdateService.h"

#include <cstdint>
#include <string>

// The outside services the client talks to, as stand-ins on 127.0.0.1 at ports the system
// picks, wired to each other: the account service (accounts, guests, the server list, whose
// one zone is this game server) and the game server answering the version check, the account
// login (checking the account service's tickets), the loading burst for a sample player, the
// role centre's gift codes, head change and rename, the month cards, and the heartbeat; and
// the update service, with nothing newer than the client to offer. A sample account is there
// from the start; guests are issued on request.
class StandInServices {
public:
    static constexpr const char* kSampleAccount = "sample";
    static constexpr const char* kSamplePassword = "sample1";
    static constexpr const char* kZoneName = "一区";

    StandInServices();
    StandInServices(const StandInServices&) = delete;
    StandInServices& operator=(const StandInServices&) = delete;

    uint16_t gamePort() const { return m_game.port(); }
    // The account service's base address, ending with '/'.
    std::string accountBase() const { return m_account.baseUrl(); }
    // The update service's base address, ending with '/'.
    std::string updateBase() const { return m_update.baseUrl(); }

private:
    zrntest::AccountService m_account;
    zrntest::GameServer m_game;
    zrntest::UpdateService m_update;
};
