#ifndef ZRN_TESTS_GAME_SERVER_RECRUITMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_RECRUITMESSAGES_H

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

// The recruit box of the stand-in game server: one box with its gold prices, the recruit
// token a token draw costs, each account's free draws (a single draw free every
// kFreeSinglePeriod, kFreeTokenDraws token draws a day), and draws of seeded partners of the
// sample templates that join the account's roster.
namespace RecruitMessages
{
constexpr uint16_t kDraw = 12003;
constexpr uint16_t kDrawReply = 12004;
constexpr uint16_t kBoxInfo = 12007;
constexpr uint16_t kBoxInfoReply = 12008;
constexpr uint16_t kTokenPush = 12012;
constexpr uint16_t kFreeTime = 12013;
constexpr uint16_t kFreeTimeReply = 12014;
constexpr uint32_t kBoxId = 24001;
constexpr uint32_t kCost1 = 30;
constexpr uint32_t kCost10 = 280;
constexpr uint32_t kCost20 = 520;
// The recruit token of the sample item table and how many one token draw takes.
constexpr uint16_t kToken = 1001;
constexpr uint32_t kTokensPerDraw = 1;
constexpr uint8_t kFreeTokenDraws = 2;
constexpr uint32_t kFreeSinglePeriod = 6 * 3600;
// Ten and twenty draws hold at least one partner of this star ("橙色").
constexpr uint8_t kGuaranteedStar = 5;

// Reply codes of 12004.
constexpr uint8_t kDrawn = 1;
constexpr uint8_t kGoldShort = 2;
constexpr uint8_t kTokenShort = 3;
constexpr uint8_t kFailed = 4;

// One account's recruit state on its roster.
struct State
{
    std::shared_ptr<PartnerMessages::Roster> roster;
    uint32_t nextFreeSingle = 0;
    uint8_t freeTokensLeft = kFreeTokenDraws;
    // The day (server days since 1970) the free token draws were last given back.
    uint32_t day = 0;
    uint32_t seed = 0;
};
std::shared_ptr<State> stateOn(const std::shared_ptr<PartnerMessages::Roster>& roster);

// The partner types of `count` draws from the seed, which moves on. Ten draws or more hold a
// partner of kGuaranteedStar.
std::vector<uint16_t> drawTypes(uint32_t& seed, int count);
// Draws `count` partners from the seed into the player's partners and gives the push of the
// added partners (10429); the drawn types.
std::vector<uint16_t> drawInto(SamplePlayer& player, uint32_t& seed, int count, std::vector<GameFrame>& frames);

// A discount activity of the box: the percent of the price paid (1-99; 0: none running) until
// its end (server-clock seconds).
struct Discount
{
    uint32_t percent = 0;
    uint32_t end = 0;
};
using DiscountOf = std::function<Discount()>;
// What a draw of that kind costs in gold with the discount.
uint32_t priceOf(uint8_t kind, const Discount& discount);

// 12008: u16 1, the box (u16 id, u32 cost 1, u32 cost 10, u32 cost 20, u8 open activity,
// u32 discount, u32 discount 10, u32 discount 20, u32 end time); while a discount runs the
// costs are the discounted ones.
GameFrame boxInfo(const Discount& discount = {});
// 12012: u32 need call times, u32 0, u32 token id, u32 tokens per draw, u32 0, u32 0.
GameFrame tokenPush();
// 12014: u32 next free single draw, u8 free token draws left, u8 free token draws a day; the
// day's free token draws come back first.
GameFrame freeTime(State& state, uint32_t now);

using Report = std::function<void(const std::string&)>;
// 12003 (u32 box id, u8 kind: 0 token, 1 single, 2 ten, 3 twenty): pays with a free draw,
// tokens or gold, adds the partners to the roster (10429), and answers the pushes of what it
// paid, 12014, then 12004 (u8 code, on 1: u16 n, n x (u8 2, u16 partner type, u16 1)).
std::vector<GameFrame> draw(State& state, const GameFrame& request, uint32_t now, const Report& report = {},
                            const Discount& discount = {});

using Clock = std::function<uint32_t()>;
// Answers 12003, 12007 (with 12012 after it, and the frames of `after`) and 12013 from the
// state of each roster; the clock defaults to the wall clock, the discount to none.
void answerRecruit(GameServer& server, const PartnerMessages::RosterOf& rosterOf, const Report& report = {},
                   Clock clock = {}, DiscountOf discountOf = {},
                   std::function<std::vector<GameFrame>()> after = {});
}
}

#endif
