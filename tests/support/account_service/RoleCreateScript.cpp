/*
 * Reads a name and a sex from the request and has the book create the role for the account now
 * playing. The book is held by reference and must outlive the script.
 */
#include "RoleCreateScript.h"

#include "AccountBook.h"
#include "BodyReader.h"
#include "BodyWriter.h"

namespace zrntest {

GameServer::Script roleCreateScript(AccountBook& book)
{
    return [&book](const GameFrame& request) {
        BodyReader body(request.body);
        const std::string name = body.str();
        const uint8_t sex = body.u8();
        // Tested after both reads, so a body with bytes left over does not reach the book.
        const AccountBook::RoleCreation result = body.atEnd()
            ? book.createRole(book.playingAccid(), name, sex)
            : AccountBook::kRoleUnknownError;
        return std::vector<GameFrame> {BodyWriter().u8(static_cast<uint8_t>(result)).frame(10004)};
    };
}

} // namespace zrntest
