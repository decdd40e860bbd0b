#ifndef ZRN_TESTS_GAME_SERVER_PAYMENTMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_PAYMENTMESSAGES_H

#include "GameFrame.h"
#include "RoleCentreMessages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zrntest
{
// Paid orders as the game server hears of them from the payment provider: the order the
// client handed to the shell's payment module, which the provider passes on once it is paid.
// A tier adds its gold (and its first-purchase gold the first time, its bonus later), the
// bought gold counts towards the VIP level, and the server pushes what changed: gold 10111,
// the first-purchase flags 10131, the VIP level 10113. A month card runs for 30 days more.
namespace PaymentMessages
{
constexpr uint16_t kGoldPush = 10111;
constexpr uint16_t kVipPush = 10113;
constexpr uint16_t kFirstPayPush = 10131;
constexpr int8_t kMonthCardDays = 30;

struct Tier
{
    uint32_t id = 0;
    uint32_t gold = 0;
    uint32_t extreward = 0;
    uint32_t bonus = 0;
    uint32_t price = 0;
};

// What the server sells and the recharge each VIP level needs, index = level.
struct Catalog
{
    std::vector<Tier> tiers;
    uint32_t monthCard25 = 0;
    uint32_t monthCard50 = 0;
    std::vector<uint32_t> vipThresholds;
};

// Reads "config/shop/paylist.xml" and "config/vip_limit.xml" under the resources folder;
// missing files leave their part empty.
Catalog loadCatalog(const std::string& resources);

// Applies a paid order (the client's JSON order) to the player of the state and gives the
// pushes; none for an order that does not parse, names another role or an unknown pay id.
std::vector<GameFrame> applyOrder(RoleCentreMessages::State& state, const Catalog& catalog,
                                  const std::string& order);
}
}

#endif
