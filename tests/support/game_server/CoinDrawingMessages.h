#ifndef ZRN_TESTS_GAME_SERVER_COINDRAWINGMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_COINDRAWINGMESSAGES_H

#include "GameFrame.h"
#include "Purse.h"
#include "SamplePlayer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zrntest
{
class GameServer;

// Money drawing as a server answers it: each of the day's drawings costs gold by the client's
// cost table ("config/coin_exchange.xml"), gives the player's coins of one drawing times a
// critical multiplier (1, 2, 4 or 8, rolled from a seeded generator), and counts against the
// VIP level's "coin_num" of "config/vip_limit.xml". The count starts again each day of the
// clock.
//
//   10145 u16 count -> 10111/10112 gold, 10109 coins, 10106 u8 1, u8 0, u16 0, u16 drawings
//                      today; 10146 u8 result (1 drawn, 2 gold short, 3 no drawings left);
//                      1: u32 coins gained, u16 n, n x u8 crit
class SampleCoinDrawing
{
public:
    static constexpr uint16_t kDraw = 10145;
    static constexpr uint16_t kDrawReply = 10146;
    static constexpr uint16_t kCountPush = 10106;
    static constexpr uint32_t kDaySeconds = 86400;

    struct CostRow
    {
        int min = 0;
        int max = 0;
        int cost = 0;
    };
    using Clock = std::function<uint32_t()>;

    // The tables read from the folder holding the client's configuration files.
    static std::vector<CostRow> readCosts(const std::string& configDir);
    // "coin_num" per VIP level, by level.
    static std::vector<int> readVipLimits(const std::string& configDir);

    // Starts from the drawings the player record shows for today.
    SampleCoinDrawing(std::vector<CostRow> costs, std::vector<int> vipLimits, const SamplePlayer& player,
                      Clock clock, uint32_t seed = 20140901);

    // The frames of one request, paid from the purse, for a player at that VIP level with that
    // many coins a drawing.
    std::vector<GameFrame> draw(const GameFrame& request, Purse& purse, uint8_t vipLevel, uint32_t coinsPerDrawing);
    // The gold of drawings first..last by the table; -1 when one lies outside it.
    int costOf(int first, int last) const;
    uint16_t drawingsToday();
    // The record the server sends (10102) shows today's drawings.
    void applyTo(SamplePlayer& player);

private:
    void settleDay();
    uint8_t rollCrit();

    mutable std::mutex m_mutex;
    std::vector<CostRow> m_costs;
    std::vector<int> m_vipLimits;
    Clock m_clock;
    uint32_t m_day = 0;
    uint16_t m_drawings = 0;
    uint32_t m_seed;
};

// Every 10145 drawn for the state the callback gives, paid from the purse it gives, at the
// player's VIP level and coins of one drawing; `done` hears what each drawing gave.
void answerCoinDrawing(GameServer& server, std::function<std::shared_ptr<SampleCoinDrawing>()> state,
                       std::function<std::shared_ptr<Purse>()> purse, std::function<SamplePlayer()> player,
                       std::function<void(const std::string&)> done = {});
}

#endif
