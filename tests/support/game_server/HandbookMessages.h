#ifndef ZRN_TESTS_GAME_SERVER_HANDBOOKMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_HANDBOOKMESSAGES_H

#include "GameFrame.h"
#include "PartnerMessages.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zrntest
{
class GameServer;

// The handbook's collected entries as a server answers them: every kind of partner and every
// piece of equipment the roster holds.
namespace HandbookMessages
{
constexpr uint16_t kGatherList = 11601;
constexpr uint16_t kGatherListReply = 11602;
constexpr uint16_t kGatherNew = 11603;
constexpr uint8_t kKindPartner = 1;
constexpr uint8_t kKindEquip = 3;

// 11602 (or 11603): u8 kind, u16 n, n u16 template ids.
GameFrame gatherList(uint8_t kind, const std::vector<uint16_t>& ids, uint16_t number = kGatherListReply);
// The template ids of that kind the roster holds, each once, in roster order; none for
// another kind.
std::vector<uint16_t> collected(const SamplePlayer& player, uint8_t kind);
// Answers 11601 from the roster.
void answerHandbook(GameServer& server, const PartnerMessages::RosterOf& rosterOf);
}
}

#endif
