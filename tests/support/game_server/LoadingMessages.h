#ifndef ZRN_TESTS_GAME_SERVER_LOADINGMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_LOADINGMESSAGES_H

#include "ComposeMessages.h"
#include "FormationMessages.h"
#include "GainSinks.h"
#include "PartnerMessages.h"
#include "SamplePlayer.h"

#include <memory>

namespace zrntest
{
class GameServer;

// The loading burst after an accepted account login: every store's and controller's loading
// request gets its reply for one player. A store that starts sending a loading request adds
// its answer here.
namespace LoadingMessages
{
// `report` hears each change the player makes: "formation ...", "partner ...",
// "compose ..." and "shop ...". The explore and both daily challenges answer for the player
// too. The roster that the answers share comes back.
std::shared_ptr<PartnerMessages::Roster> answerLoading(GameServer& server, const SamplePlayer& player,
                                                       const FormationMessages::Report& report = {});
// The same burst for several players: the partners, items, formation, compose, handbook,
// shops and explore answer from the roster each request finds (each roster with its own
// explore), the rest (the role's record, the gates, the notice, the chat and the challenges)
// for `player`.
// The activities (the points, the centre's list and the partner-draw event) answer on a wall
// clock with ActivityMessages' sample schedule.
void answerLoading(GameServer& server, const SamplePlayer& player, const PartnerMessages::RosterOf& rosterOf,
                   const FormationMessages::Report& report = {});
// Gains kept on the player of the roster the RosterOf gives: coins (10109), experience
// (10108) and items added to the bag (10613).
GainSinks sinksOf(const PartnerMessages::RosterOf& rosterOf);
}
}

#endif
