#ifndef ZRN_TESTS_GAME_SERVER_FUNDMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_FUNDMESSAGES_H

#include "GainSinks.h"
#include "GameFrame.h"
#include "Purse.h"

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

// The open-server fund of the stand-in: each account buys it once, from the fund table's VIP
// level, for its price in gold from the account's purse; then claims each fund tier once from
// its role level (the tier's gold into the purse) and each welfare tier once the server's
// buyers reach its number (one of the tier's item into the bag). The buyers are the accounts
// that bought plus a number of generated players.
//
//   10172 (empty)               -> (0) the gold pushes, then 10173 u8 result: 0 bought,
//                                  1 already bought, 2 gold short, 3 VIP level short
//   10174 (empty)               -> 10175 u8 bought, u16 n, n u8 welfare flags, u16 m, m u8 fund
//                                  flags, in the table's order
//   10176 u8 page, u8 tier id   -> (1) the gain pushes, then 10177 u8 result: 1 claimed,
//                                  2 already claimed, 3 not reached (or not bought, or no such
//                                  tier); then (1) u16 n, n rewards of u8 kind, u16 id, u16 amount
//   10178 (empty)               -> 10179 u16 buyers
namespace FundMessages
{
constexpr uint16_t kBuy = 10172;
constexpr uint16_t kBuyReply = 10173;
constexpr uint16_t kInfo = 10174;
constexpr uint16_t kInfoReply = 10175;
constexpr uint16_t kClaim = 10176;
constexpr uint16_t kClaimReply = 10177;
constexpr uint16_t kBuyers = 10178;
constexpr uint16_t kBuyersReply = 10179;
constexpr uint8_t kPageWelfare = 1;
constexpr uint8_t kPageFund = 2;

struct Tier
{
    int id = 0;
    int res = 0;
    int need = 0; // the role level of a fund tier, the buyers of a welfare tier
    int gold = 0;
};

struct Table
{
    int needVip = 0;
    int price = 0;
    std::vector<Tier> funds;
    std::vector<Tier> welfares;

    // "config/activitys/openservice.xml" of the shipped resources; empty without the file.
    static Table shipped();
};

// The player who asks: the account's key, its role level and VIP level, its purse.
struct Asker
{
    uint32_t account = 0;
    int level = 0;
    int vipLevel = 0;
    std::shared_ptr<Purse> purse;
};

class Fund
{
public:
    Fund(Table table, uint16_t generatedBuyers);

    GameFrame info(uint32_t account) const;
    std::vector<GameFrame> buy(const Asker& asker);
    std::vector<GameFrame> claim(const Asker& asker, const GameFrame& request, const GainSinks& sinks);
    GameFrame buyers() const;
    bool bought(uint32_t account) const;

private:
    struct Record
    {
        bool bought = false;
        std::vector<bool> funds;
        std::vector<bool> welfares;
    };
    Record& recordOf(uint32_t account);
    uint16_t buyersLocked() const;

    const Table m_table;
    const uint16_t m_generated;
    mutable std::mutex m_mutex;
    std::map<uint32_t, Record> m_records;
};

using AskerOf = std::function<Asker()>;
using Report = std::function<void(const std::string&)>;
// Answers 10172, 10174, 10176 and 10178; `report` hears "fund bought" and
// "fund tier 1 of page 2 claimed".
void answerFund(GameServer& server, std::shared_ptr<Fund> fund, AskerOf askerOf, GainSinks sinks, Report report = {});
}
}

#endif
