#ifndef ZRN_TESTS_GAME_SERVER_PURSE_H
#define ZRN_TESTS_GAME_SERVER_PURSE_H

#include "GameFrame.h"
#include "SamplePlayer.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace zrntest
{
// The values of one account that several features spend and fill: gold and bonus gold,
// coins, energy and stamina with their recovery times. (Level and experience stay with the
// task book, which levels the role.)
struct PurseValues
{
    uint32_t gold = 0;
    uint32_t goldBonus = 0;
    uint32_t coin = 0;
    uint16_t energy = 0;
    uint32_t nextEnergyTime = 0;
    uint16_t discoveryTimes = 0;
    uint32_t nextDiscoveryTime = 0;

    static PurseValues of(const SamplePlayer& player);
    void applyTo(SamplePlayer& player) const;
    // Takes over each value that differs between `before` and `after`: what a feature changed
    // on its copy of the player.
    void takeChanges(const PurseValues& before, const PurseValues& after);
    bool operator==(const PurseValues& other) const;
    bool operator!=(const PurseValues& other) const { return !(*this == other); }
};

// One account's record of those values, the one place every feature reads and changes them.
// Thread-safe: the server thread changes it while a test reads it.
class Purse
{
public:
    static constexpr uint16_t kCoinPush = 10109;
    static constexpr uint16_t kGoldPush = 10111;
    static constexpr uint16_t kGoldBonusPush = 10112;
    static constexpr uint16_t kEnergyPush = 10114;
    static constexpr uint16_t kStaminaPush = 10115;

    explicit Purse(const SamplePlayer& player) : m_values(PurseValues::of(player)) {}
    Purse(const Purse&) = delete;
    Purse& operator=(const Purse&) = delete;

    PurseValues values() const;
    void set(const PurseValues& values);

    // False, changing nothing, when gold and bonus gold together fall short; bonus gold goes
    // first. The gold and bonus gold pushes follow a payment.
    bool spendGold(uint32_t gold, std::vector<GameFrame>* pushes = nullptr);
    // False, changing nothing, when the energy falls short; the energy push follows.
    bool spendEnergy(uint32_t energy, std::vector<GameFrame>* pushes = nullptr);
    // False, changing nothing, when the coins fall short; the coin push follows.
    bool spendCoin(uint32_t coins, std::vector<GameFrame>* pushes = nullptr);
    // Each gives the push of the new total.
    GameFrame addCoin(uint32_t coins);
    GameFrame addGold(uint32_t gold);

    GameFrame energyPush() const;
    GameFrame coinPush() const;

private:
    mutable std::mutex m_mutex;
    PurseValues m_values;
};
}

#endif
