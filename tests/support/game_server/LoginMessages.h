#ifndef ZRN_TESTS_GAME_SERVER_LOGINMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_LOGINMESSAGES_H

#include "GameFrame.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zrntest
{
class GameServer;

// The sign-in and heartbeat messages of the stand-in game server: version check 12301/12302,
// account login 10001/10002, heartbeat 10013/10014 and the forced logout push 10007.
namespace LoginMessages
{
constexpr uint16_t kVersionCheck = 12301;
constexpr uint16_t kVersionReply = 12302;
constexpr uint16_t kAccountLogin = 10001;
constexpr uint16_t kAccountLoginReply = 10002;
constexpr uint16_t kHeartbeat = 10013;
constexpr uint16_t kHeartbeatReply = 10014;
constexpr uint16_t kForcedLogout = 10007;

// 10001 as the client sent it.
struct AccountLogin
{
    uint32_t accid = 0;
    uint32_t validTime = 0;
    std::string accountName;
    std::string serverKey;
    std::string macPlaceholder;
    uint16_t zoneId = 0;
    std::string deviceId;
    uint16_t channel = 0;
};

// The client version of a 12301; none when the body is malformed.
std::optional<std::string> readVersionCheck(const GameFrame& frame);
// None when the body is not exactly one 10001.
std::optional<AccountLogin> readAccountLogin(const GameFrame& frame);

// 12302: u8 result.
GameFrame versionReply(uint8_t result);
// 10002: u16 result; for 1 a u8 has-role and, with a role, two more u8.
GameFrame accountLoginReply(uint16_t result, bool hasRole);
// 10014: u32 server time; none writes an empty body.
GameFrame heartbeatReply(std::optional<uint32_t> serverTime);
// 10007: u8 reason; none writes an empty body.
GameFrame forcedLogout(std::optional<uint8_t> reason);

// Scripts the server's answers: every 12301 gets versionReply(result), every 10001
// accountLoginReply(result, hasRole), every 10013 heartbeatReply(serverTime).
void answerVersionCheck(GameServer& server, uint8_t result);
void answerAccountLogin(GameServer& server, uint16_t result, bool hasRole);
void answerHeartbeat(GameServer& server, uint32_t serverTime);
// All three, for a client that signs in and stays connected.
void answerSignIn(GameServer& server, bool hasRole, uint32_t serverTime);
}
}

#endif
