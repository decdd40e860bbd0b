#ifndef ZRN_TESTS_GAME_SERVER_LOADINGMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_LOADINGMESSAGES_H

#include "ComposeMessages.h"
#include "FormationMessages.h"
#include "SamplePlayer.h"

namespace zrntest
{
class GameServer;

// The loading burst after an accepted account login: every store's and controller's loading
// request gets its reply for one player. A store that starts sending a loading request adds
// its answer here.
namespace LoadingMessages
{
// `report` hears each change the player makes: "formation ...", "partner ...",
// "compose ..." and "shop ...".
void answerLoading(GameServer& server, const SamplePlayer& player, const FormationMessages::Report& report = {});
}
}

#endif
