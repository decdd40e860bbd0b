#ifndef ZRN_TESTS_GAME_SERVER_ROLEMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_ROLEMESSAGES_H

#include "GameFrame.h"
#include "SamplePlayer.h"

#include <cstdint>

namespace zrntest
{
class GameServer;

// The player record's messages: its loading requests 10101, 11801, 10124, 10128 and their
// replies, read by the client's player record.
namespace RoleMessages
{
constexpr uint16_t kRoleInfo = 10101;
constexpr uint16_t kRoleInfoReply = 10102;
constexpr uint16_t kInviteInfo = 11801;
constexpr uint16_t kInviteInfoReply = 11802;
constexpr uint16_t kRoleSetting = 10124;
constexpr uint16_t kRoleSettingReply = 10125;
constexpr uint16_t kBuyCoinValue = 10128;
constexpr uint16_t kBuyCoinValueReply = 10129;
constexpr uint16_t kCapsPush = 10186;
// One energy point comes back per period while below the cap.
constexpr uint32_t kEnergyRecoverSeconds = 360;

// At sign-in: a recovery time further off than one period (or none) restarts at now + one
// period, points due by now come back, and a full gauge has no recovery time.
void settleEnergyRecovery(SamplePlayer& player, uint32_t now);

// 10102, the full record. The fields the client skips carry non-zero filler, so a reader
// that loses its place reads wrong values.
GameFrame roleInfo(const SamplePlayer& player);
// 11802: u8 bound, u8 invite entered, u16 invite code, text inviter, u16 first-pay rewards.
GameFrame inviteInfo(const SamplePlayer& player);
// 10125: u16 n and the n setting bytes.
GameFrame roleSetting(const Bytes& settings);
// 10186: u8 energy cap, u8 exploration cap.
GameFrame caps(const SamplePlayer& player);
// 10129: u32 coins of the next coin purchase.
GameFrame buyCoinValue(uint32_t coins);

// Every 10101, 11801, 10124 and 10128 gets its reply for the player; the record is followed by
// the caps push.
void answerRoleLoading(GameServer& server, const SamplePlayer& player);
}
}

#endif
