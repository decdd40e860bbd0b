#pragma once

#include "GameServer.h"

namespace zrntest {

class AccountBook;

// The stand-in game server's answer to the account login 10001: the ticket must be one the
// account service issued, for that accid and valid time, not expired. 10002 then carries
// result 1, the account's has-role flag and, when it is 1, two more bytes; otherwise the
// result alone (2 key error, 3 key expired). An accepted login records the zone in the
// account's login history.
GameServer::Script gameLoginScript(AccountBook& book);

} // namespace zrntest
