#ifndef ZRN_TESTS_GAME_SERVER_PARTNERMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_PARTNERMESSAGES_H

#include "GameFrame.h"
#include "SamplePlayer.h"

#include <cstdint>

namespace zrntest
{
class GameServer;

// The partner store's list: request 10401 (empty) and reply 10402.
namespace PartnerMessages
{
constexpr uint16_t kPartnerList = 10401;
constexpr uint16_t kPartnerListReply = 10402;

// 10402: u16 n, n partner records (u64 uid, u16 type id, u16 rank, u16 level, u16 fate level,
// u32 attack, u32 max hp, u64 fight power, u64 exp).
GameFrame partnerList(const SamplePlayer& player);

void answerPartnerList(GameServer& server, const SamplePlayer& player);
}
}

#endif
