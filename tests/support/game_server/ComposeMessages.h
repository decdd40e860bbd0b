#ifndef ZRN_TESTS_GAME_SERVER_COMPOSEMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_COMPOSEMESSAGES_H

#include "GameFrame.h"
#include "PartnerMessages.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zrntest
{
class GameServer;

// Compose: five partners outside the formation, or five unworn pieces of equipment, of one
// star below 5 make one of the next star. The normal compose succeeds at the sample rates
// (rolled from a seeded generator) and gives two of the materials back when it fails; the
// guaranteed one costs the gold of the shipped "config/compound.xml" and always succeeds.
namespace ComposeMessages
{
constexpr uint16_t kCompose = 13201;
constexpr uint16_t kComposeReply = 13202;
constexpr uint16_t kPartnerProducts = 13203;
constexpr uint16_t kEquipProducts = 13204;
constexpr uint16_t kInfo = 13207;
constexpr uint16_t kInfoReply = 13208;
constexpr uint16_t kProp = 13209;
constexpr uint16_t kPropReply = 13210;

struct Rate
{
    uint8_t kind;
    uint8_t star;
    uint8_t percent;
};
// The sample rates 13210 sends.
const std::vector<Rate>& sampleRates();
// The gold of a guaranteed compose (config/compound.xml); 0 for a star it does not list.
uint32_t goldCost(uint8_t kind, uint8_t star);

// 13208 with no lucky event running; 13210 with the sample rates.
GameFrame luckyInfo();
GameFrame rates();

// Told of every compose made, as "equipment of star 2 made 105" or "partners of star 1
// failed".
using Report = std::function<void(const std::string&)>;

// Answers 13207, 13209 and 13201 on the roster's partners, items and gold. Each roster the
// RosterOf gives has its own generator, which starts from the seed.
void answerCompose(GameServer& server, const PartnerMessages::RosterOf& rosterOf,
                   const Report& report = {}, uint32_t seed = 20150101);
}
}

#endif
