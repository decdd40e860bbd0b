#pragma once

#include "AccountBook.h"
#include "GameServer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zrntest {
class AccountService;
}

// What the stand-in game server asks of the accounts: the check of a game login (10001) and
// the creation of a role (10003), answered as frames, and an account's record. The accounts
// live in the account service: in this process (LocalGameAccounts) or in another one, asked
// over HTTP (RemoteGameAccounts, through the paths GameAccountPaths adds to it).
class GameAccounts {
public:
    virtual ~GameAccounts() = default;
    virtual std::vector<zrntest::GameFrame> login(const zrntest::GameFrame& request) = 0;
    virtual std::vector<zrntest::GameFrame> createRole(uint32_t accid, const zrntest::GameFrame& request) = 0;
    virtual std::optional<zrntest::StandInAccount> account(uint32_t accid) = 0;
};

class LocalGameAccounts : public GameAccounts {
public:
    explicit LocalGameAccounts(zrntest::AccountBook& book);
    std::vector<zrntest::GameFrame> login(const zrntest::GameFrame& request) override;
    std::vector<zrntest::GameFrame> createRole(uint32_t accid, const zrntest::GameFrame& request) override;
    std::optional<zrntest::StandInAccount> account(uint32_t accid) override;

private:
    zrntest::AccountBook& m_book;
    zrntest::GameServer::Script m_login;
    zrntest::GameServer::Script m_createRole;
};

// Asks the account service at `baseUrl` (ending with '/'); a failed request answers nothing.
class RemoteGameAccounts : public GameAccounts {
public:
    explicit RemoteGameAccounts(std::string baseUrl);
    std::vector<zrntest::GameFrame> login(const zrntest::GameFrame& request) override;
    std::vector<zrntest::GameFrame> createRole(uint32_t accid, const zrntest::GameFrame& request) override;
    std::optional<zrntest::StandInAccount> account(uint32_t accid) override;

private:
    std::vector<zrntest::GameFrame> forward(uint32_t accid, const zrntest::GameFrame& request);
    std::string m_host;
    int m_port = 0;
};

// The account service's paths for a game server in another process, on loopback only:
//   stand_in/game?number&accid&body   (body: the frame's body in hex) the reply frames in hex
//   stand_in/account?accid            "role" or "none", the role's sex and name on lines
namespace GameAccountPaths {
void add(zrntest::AccountService& service, LocalGameAccounts& accounts);
}
