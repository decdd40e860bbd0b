#ifndef ZRN_TESTS_GAME_SERVER_FORMATIONMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_FORMATIONMESSAGES_H

#include "GameFrame.h"
#include "PartnerMessages.h"
#include "SamplePlayer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <memory>

namespace zrntest
{
class GameServer;

// The formation's requests and the stand-in server's answers on one roster, whose partners,
// slots and items they change together (worn items follow their slot).
namespace FormationMessages
{
constexpr uint16_t kStandUp = 10407;
constexpr uint16_t kStandUpReply = 10408;
constexpr uint16_t kMovePos = 10409;
constexpr uint16_t kMovePosReply = 10410;
constexpr uint16_t kSlotList = 10411;
constexpr uint16_t kSlotListReply = 10412;
constexpr uint16_t kOnekeyEquip = 10640;
constexpr uint16_t kOnekeyEquipReply = 10641;

// The level at which each position 1..6 opens (Resources: config/formation.xml).
constexpr uint16_t kUnlockLevels[7] = {0, 1, 1, 5, 10, 20, 30};

// 10412: u16 n, n own team slots (u8 position, u8 stand index, u64 partner uid, u16 k and
// k u64 worn item uids, two u16 the client skips). The worn uids are the items the slot's
// partner wears, by equipment position.
GameFrame slotList(const SamplePlayer& player);

// 10408 [u8 result; when 1: u8 position, u64 partner uid].
GameFrame standUpReply(uint8_t result, uint8_t position = 0, uint64_t uid = 0);

// Told of every change the server made, in words ("positions 1 and 2 swapped").
using Report = std::function<void(const std::string&)>;

// Answers 10411, 10407, 10409 and 10640 from the roster, changing it.
void answerFormation(GameServer& server, const PartnerMessages::RosterOf& rosterOf,
                     const Report& report = {});
}
}

#endif
