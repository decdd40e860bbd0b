#pragma once

#include "GameServer.h"

namespace zrntest {

class AccountBook;

// The stand-in game server's answer to role creation 10003 (text name, u8 sex) from the
// account playing: 10004 with the book's result (1 created, 3 name taken, 4 illegal, 5 too
// long, 6 the account has a role already).
GameServer::Script roleCreateScript(AccountBook& book);

} // namespace zrntest
