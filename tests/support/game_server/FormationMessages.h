#ifndef ZRN_TESTS_GAME_SERVER_FORMATIONMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_FORMATIONMESSAGES_H

#include "GameFrame.h"
#include "SamplePlayer.h"

#include <cstdint>

namespace zrntest
{
class GameServer;

// The formation controller's slot list: request 10411 (empty) and reply 10412.
namespace FormationMessages
{
constexpr uint16_t kSlotList = 10411;
constexpr uint16_t kSlotListReply = 10412;

// 10412: u16 n, n own team slots (u8 position, u8 stand index, u64 partner uid, u16 k and
// k u64 worn item uids, two u16 the client skips).
GameFrame slotList(const SamplePlayer& player);

void answerSlotList(GameServer& server, const SamplePlayer& player);
}
}

#endif
