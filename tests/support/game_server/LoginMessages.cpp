/*
 * Turns sign-in traffic into values and back: the readers parse a request frame into typed fields
 * or nothing, and the builders write reply bodies field by field. The answer functions hand
 * finished frames to the server, so a scripted reply is fixed when it is set up and does not
 * depend on what the request holds.
 */
#include "LoginMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"

namespace zrntest
{
namespace LoginMessages
{
std::optional<std::string> readVersionCheck(const GameFrame& frame)
{
    BodyReader reader(frame.body);
    const std::string version = reader.str();
    // The number is checked only after parsing, so a frame of another kind is read and then
    // dropped. Bytes left over after the string also reject it.
    if (frame.number != kVersionCheck || !reader.atEnd())
        return std::nullopt;
    return version;
}

std::optional<AccountLogin> readAccountLogin(const GameFrame& frame)
{
    BodyReader reader(frame.body);
    AccountLogin login;
    login.accid = reader.u32();
    login.validTime = reader.u32();
    login.accountName = reader.str();
    login.serverKey = reader.str();
    login.macPlaceholder = reader.str();
    login.zoneId = reader.u16();
    login.deviceId = reader.str();
    login.channel = reader.u16();
    if (frame.number != kAccountLogin || !reader.atEnd())
        return std::nullopt;
    return login;
}

GameFrame versionReply(uint8_t result)
{
    return BodyWriter().u8(result).frame(kVersionReply);
}

GameFrame accountLoginReply(uint16_t result, bool hasRole)
{
    BodyWriter body;
    body.u16(result);
    // Only result 1 has more fields: (1, true) writes five bytes, (1, false) three, and (2, true)
    // just the two of the result.
    if (result == 1)
    {
        body.u8(hasRole ? 1 : 0);
        if (hasRole)
            body.u8(0).u8(0);
    }
    return body.frame(kAccountLoginReply);
}

GameFrame heartbeatReply(std::optional<uint32_t> serverTime)
{
    BodyWriter body;
    // A time of 0 still writes four bytes; only an absent value leaves the body empty.
    if (serverTime)
        body.u32(*serverTime);
    return body.frame(kHeartbeatReply);
}

GameFrame forcedLogout(std::optional<uint8_t> reason)
{
    BodyWriter body;
    if (reason)
        body.u8(*reason);
    return body.frame(kForcedLogout);
}

void answerVersionCheck(GameServer& server, uint8_t result)
{
    server.reply(kVersionCheck, {versionReply(result)});
}

void answerAccountLogin(GameServer& server, uint16_t result, bool hasRole)
{
    server.reply(kAccountLogin, {accountLoginReply(result, hasRole)});
}

void answerHeartbeat(GameServer& server, uint32_t serverTime)
{
    server.reply(kHeartbeat, {heartbeatReply(serverTime)});
}

void answerSignIn(GameServer& server, bool hasRole, uint32_t serverTime)
{
    answerVersionCheck(server, 1);
    answerAccountLogin(server, 1, hasRole);
    answerHeartbeat(server, serverTime);
}
}
}
