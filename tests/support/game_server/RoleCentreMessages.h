#ifndef ZRN_TESTS_GAME_SERVER_ROLECENTREMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_ROLECENTREMESSAGES_H

#include "GameFrame.h"
#include "SamplePlayer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace zrntest
{
class GameServer;

// The role centre's requests as a server answers them, against the state of the account
// playing: gift codes (12201, one of them answered by the push 12203), head change (10157), rename (10141), and the month cards of the
// recharge function (11913, 11917). applyTo carries the changes into the player record the
// server sends (10102), so a later login sees the new name, head, coins and gold.
namespace RoleCentreMessages
{
constexpr uint16_t kGiftCode = 12201;
constexpr uint16_t kGiftCodeReply = 12202;
constexpr uint16_t kHead = 10157;
constexpr uint16_t kHeadReply = 10158;
constexpr uint16_t kRename = 10141;
constexpr uint16_t kRenameReply = 10142;
constexpr uint16_t kMonthCards = 11913;
constexpr uint16_t kMonthCardsReply = 11914;
constexpr uint16_t kDrawMonthCard = 11917;
constexpr uint16_t kDrawMonthCardReply = 11918;
constexpr uint16_t kGoldPush = 10111;

// The code that gives its rewards once, and the name someone else has.
constexpr const char* kGiftCodeValid = "ZRN2027";
// A code whose rewards come once as the gift-code reward push (12203, in the mail-reward
// form) after a reply of result 1 without reward lists: coins.
constexpr const char* kGiftCodePushed = "ZRNMAIL";
constexpr uint16_t kGiftRewardPush = 12203;
constexpr uint32_t kPushedGiftCoins = 800;
// The item id of coins in the mail-reward form.
constexpr uint16_t kMailCoinItem = 1;
constexpr const char* kTakenName = "武林盟主";
// Rewards of the valid code: coins and one item 1001 x 2.
constexpr uint32_t kGiftCoins = 500;
constexpr uint16_t kGiftItem = 1001;
constexpr uint16_t kGiftItemAmount = 2;
// Heads a player may take: 0 (default) and these partner templates.
constexpr uint32_t kAllowedHead = 2001;

struct State
{
    std::mutex mutex;
    // The player as the answers change it: name, head, coins, gold, and what payments change.
    SamplePlayer player;
    std::set<std::string> usedCodes;
    // The 25-yuan card owned for 30 days, the 50-yuan card not owned.
    int8_t daysLeft25 = 30;
    uint8_t drawn25 = 0;
    uint16_t price25 = 25;
    uint16_t gold25 = 100;
    int8_t daysLeft50 = 0;
    uint8_t drawn50 = 0;
    uint16_t price50 = 50;
    uint16_t gold50 = 220;
};

// 11914 of the state.
GameFrame monthCards(const State& state);

// The state of the account whose request is answered.
using StateOf = std::function<std::shared_ptr<State>()>;
void answerRoleCentre(GameServer& server, const StateOf& playing);
// One state for every request.
void answerRoleCentre(GameServer& server, const std::shared_ptr<State>& state);
// The name, head, coins, gold, VIP level, recharge total and first-purchase flags of the
// state on the player.
void applyTo(State& state, SamplePlayer& player);
}
}

#endif
