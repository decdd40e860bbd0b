#include "GameLoginScript.h"

#include "AccountBook.h"
#include "BodyReader.h"
#include "BodyWriter.h"

namespace zrntest {

GameServer::Script gameLoginScript(AccountBook& book)
{
    return [&book](const GameFrame& request) {
        BodyReader body(request.body);
        const uint32_t accid = body.u32();
        const uint32_t validTime = body.u32();
        const std::string name = body.str();
        const std::string ticket = body.str();
        body.str(); // mac placeholder
        const uint16_t zone = body.u16();
        body.str(); // device id
        body.u16(); // channel
        AccountBook::GameLogin result =
            body.atEnd() ? book.checkTicket(accid, validTime, name, ticket) : AccountBook::kKeyError;
        BodyWriter reply;
        reply.u16(static_cast<uint16_t>(result));
        if (result == AccountBook::kAccepted) {
            book.recordZone(accid, zone);
            const bool hasRole = book.findById(accid).value_or(StandInAccount()).hasRole;
            reply.u8(hasRole ? 1 : 0);
            if (hasRole)
                reply.u8(0).u8(0);
        }
        return std::vector<GameFrame> {reply.frame(10002)};
    };
}

} // namespace zrntest
