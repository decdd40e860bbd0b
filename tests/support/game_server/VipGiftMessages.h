#ifndef ZRN_TESTS_GAME_SERVER_VIPGIFTMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_VIPGIFTMESSAGES_H

#include "GameFrame.h"
#include "PartnerMessages.h"
#include "SamplePlayer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zrntest
{
class GameServer;

// The daily VIP reward of the stand-in: one purchase a day per role at the VIP level's price,
// paid in gold, the items added to the bag. VIP 0 has no daily reward.
//
//   11013 (empty) -> 11014 u8 bought today, u16 n items (u16 template, u32 amount), u16 0
//                    partners, u32 full price, u32 price
//   11015 (empty) -> the pushes of the gold paid and the items, then 11016 u8 result:
//                    0 bought, 1 already bought today, 2 no reward at this VIP level, 3 gold short
namespace VipGiftMessages
{
constexpr uint16_t kInfo = 11013;
constexpr uint16_t kInfoReply = 11014;
constexpr uint16_t kDraw = 11015;
constexpr uint16_t kDrawReply = 11016;

struct Reward
{
    uint16_t templateId;
    uint16_t count;
};

// The day (of the server time) each role last bought its daily reward.
struct State
{
    std::mutex mutex;
    std::map<uint32_t, uint32_t> boughtDay;
};

// The daily reward and its prices at a VIP level; an empty list at VIP 0.
std::vector<Reward> rewardsOf(uint8_t vipLevel);
uint32_t fullPriceOf(uint8_t vipLevel);
uint32_t priceOf(uint8_t vipLevel);

GameFrame info(const SamplePlayer& player, bool boughtToday);
// `today` is a day number of StandInClock::dayOf.
std::vector<GameFrame> draw(SamplePlayer& player, State& state, uint32_t today);

using Clock = std::function<uint32_t()>;
using Report = std::function<void(const std::string&)>;
// Answers 11013 and 11015 on the roster's player, the day from `clock` (the wall clock by
// default); `report` hears each purchase: "vip gift bought at VIP 3 for 60 gold".
void answerVipGift(GameServer& server, const PartnerMessages::RosterOf& rosterOf, std::shared_ptr<State> state,
                   Clock clock = {}, Report report = {});
}
}

#endif
