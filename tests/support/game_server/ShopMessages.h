#ifndef ZRN_TESTS_GAME_SERVER_SHOPMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_SHOPMESSAGES_H

#include "GameFrame.h"
#include "PartnerMessages.h"
#include "SamplePlayer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zrntest
{
class GameServer;

// The table shops of the shipped "config/shop/shop.xml" (item shop 10001, VIP gift shop 10002):
// the day's bought counts and purchases paid in gold within the VIP level's daily limits, the
// goods added to the bag; and what a supplement restores when it is used.
namespace ShopMessages
{
constexpr uint16_t kBuyNum = 10701;
constexpr uint16_t kBuyNumReply = 10702;
constexpr uint16_t kBuy = 10704;
constexpr uint16_t kBuyReply = 10705;
constexpr uint16_t kLists = 10710;
constexpr uint16_t kListsReply = 10711;
constexpr uint16_t kRefresh = 10720;
constexpr uint16_t kRefreshReply = 10721;
constexpr uint16_t kItemShop = 10001;
constexpr uint16_t kVipGiftShop = 10002;
constexpr uint16_t kBlackMarket = 10003;
constexpr uint16_t kReputationShop = 10004;
// One paid refresh ("costGold" of the shipped shop table) and the refresh item that pays
// instead ("CostID").
constexpr uint32_t kRefreshGold = 20;
constexpr uint16_t kRefreshItem = 1004;
// The server-made shops refresh on their own every three hours of the clock.
constexpr uint32_t kRefreshPeriod = 3 * 3600;
constexpr uint16_t kEnergyPush = 10114;
constexpr uint16_t kStaminaPush = 10115;
// The supplements of the sample tables and what one restores ("add_tili", "add_jingli").
constexpr uint16_t kEnergySupplement = 3801;
constexpr uint16_t kStaminaSupplement = 3802;
constexpr uint16_t kEnergyPerSupplement = 60;
constexpr uint16_t kStaminaPerSupplement = 5;

// The next automatic refresh after the server time `now`, the shops' next refresh time.
uint32_t nextRefreshTime(uint32_t now);

// The gold of `count` more purchases of the goods after `bought` today; 0 for goods the
// sample tables do not sell.
uint32_t priceOf(uint16_t shopId, uint16_t goodsId, uint16_t bought, uint16_t count);
// Purchases of the goods the player's VIP level allows a day; -1 without a limit.
int dailyLimit(uint16_t shopId, uint16_t goodsId, uint8_t vipLevel);

// 10702: u16 n, n x (u16 shop id, u16 goods id, u16 bought today).
GameFrame boughtCounts(const SamplePlayer& player);

// 10711: u16 2, the reputation shop's block, then the black market's (see the client's shop
// block: id, information with the player's next refresh time, slots, refreshes left).
GameFrame shopLists(const SamplePlayer& player);
constexpr uint16_t kAutoRefresh = 10730;

// Using `count` of the template: a supplement restores energy (10114: u16 energy, u32 next
// time) or stamina (10115) and answers 0; at the cap it answers 5 and changes nothing. Other
// items answer 0 and push nothing.
uint8_t useSupplement(SamplePlayer& player, uint16_t templateId, uint8_t count, std::vector<GameFrame>& frames);

// Answers 10701, 10704, 10710 and 10720 on the roster's gold, reputation, items, bought counts
// and shop slots. A purchase answers 10705 (u8 result, u16 shop id) after the pushes of what it
// paid and the goods: 1 bought, 2 gold short, 4 reputation short, 7 VIP level too low, 8 no
// purchases left today (or the slot already bought), 0 goods the shop does not sell. A refresh
// answers 10721 (u8 result, then on success u16 1 and the shop's block): 2 gold short, 3 no
// such shop, 4 no refresh left; it takes one refresh item (10614 or 10619) or, without one,
// the refresh gold, uses one of the refreshes left and marks every slot unbought.
// `report` hears each purchase and refresh made: "10001 goods 1 bought 2", "10003 refreshed".
// The server-made shops refresh on their own at their next refresh time by `clock` (the wall
// clock by default): the first shop request after it restocks every slot and is answered after
// a push 10730 (one shop block) for each of the two shops.
using Report = std::function<void(const std::string&)>;
using Clock = std::function<uint32_t()>;
void answerShops(GameServer& server, const PartnerMessages::RosterOf& rosterOf,
                 const Report& report = {}, Clock clock = {});

// The automatic refresh at `now`: the pushes 10730 when the refresh time has come (none the
// first time, which only sets it).
std::vector<GameFrame> settleRefresh(SamplePlayer& player, uint32_t now);
}
}

#endif
