/*
 * Builds the script that answers an account login with a single reply frame: the request is read,
 * the book judges the ticket, and an accepted login has its zone recorded and its role flag looked
 * up. The script keeps a reference to the book, which must outlive it.
 */
#include "GameLoginScript.h"

#include "AccountBook.h"
#include "LoginMessages.h"

namespace zrntest {

GameServer::Script gameLoginScript(AccountBook& book)
{
    return [&book](const GameFrame& request) {
        const std::optional<LoginMessages::AccountLogin> login = LoginMessages::readAccountLogin(request);
        // A request that cannot be read is answered as a key error.
        const AccountBook::GameLogin result = login
            ? book.checkTicket(login->accid, login->validTime, login->accountName, login->serverKey)
            : AccountBook::kKeyError;
        bool hasRole = false;
        if (result == AccountBook::kAccepted) {
            book.recordZone(login->accid, login->zoneId);
            hasRole = book.findById(login->accid).value_or(StandInAccount()).hasRole;
        }
        return std::vector<GameFrame> {LoginMessages::accountLoginReply(static_cast<uint16_t>(result), hasRole)};
    };
}

} // namespace zrntest
