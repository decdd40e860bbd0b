/*
 * Keeps one account's spendable values behind a mutex and copies them to and from the player
 * record. PurseValues is the plain set of values, which can also merge in what changed between two
 * copies; Purse guards one such set. A spending call checks, subtracts and builds its pushes under
 * a single lock, so the totals it sends are those right after its own change. The mutex is not
 * recursive, so no locking method here calls another.
 */
#include "Purse.h"

#include "BodyWriter.h"

#include <algorithm>
#include <tuple>

namespace zrntest
{
namespace
{
// Ties references, not copies, so the result must not outlive v. A field left out here would be
// ignored by the comparison.
auto tied(const PurseValues& v)
{
    return std::tie(v.gold, v.goldBonus, v.coin, v.energy, v.nextEnergyTime, v.discoveryTimes,
                    v.nextDiscoveryTime);
}
} // namespace

PurseValues PurseValues::of(const SamplePlayer& player)
{
    PurseValues values;
    values.gold = player.gold;
    values.goldBonus = player.goldBonus;
    values.coin = player.coin;
    values.energy = player.energy;
    values.nextEnergyTime = player.nextEnergyTime;
    values.discoveryTimes = player.discoveryTimes;
    values.nextDiscoveryTime = player.nextDiscoveryTime;
    return values;
}

void PurseValues::applyTo(SamplePlayer& player) const
{
    player.gold = gold;
    player.goldBonus = goldBonus;
    player.coin = coin;
    player.energy = energy;
    player.nextEnergyTime = nextEnergyTime;
    player.discoveryTimes = discoveryTimes;
    player.nextDiscoveryTime = nextDiscoveryTime;
}

void PurseValues::takeChanges(const PurseValues& before, const PurseValues& after)
{
    // Assigns the new value rather than adding the difference: with 100 before, 80 after and 130
    // here the result is 80, while a value the feature left alone stays 130.
    const auto take = [](auto& mine, const auto& was, const auto& now) {
        if (was != now)
            mine = now;
    };
    take(gold, before.gold, after.gold);
    take(goldBonus, before.goldBonus, after.goldBonus);
    take(coin, before.coin, after.coin);
    take(energy, before.energy, after.energy);
    take(nextEnergyTime, before.nextEnergyTime, after.nextEnergyTime);
    take(discoveryTimes, before.discoveryTimes, after.discoveryTimes);
    take(nextDiscoveryTime, before.nextDiscoveryTime, after.nextDiscoveryTime);
}

bool PurseValues::operator==(const PurseValues& other) const
{
    return tied(*this) == tied(other);
}

PurseValues Purse::values() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_values;
}

void Purse::set(const PurseValues& values)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values = values;
}

bool Purse::spendGold(uint32_t gold, std::vector<GameFrame>* pushes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Adds in 64 bits, since the sum of two large uint32_t amounts could wrap and look too small.
    if (uint64_t{m_values.gold} + m_values.goldBonus < gold)
        return false;
    // With gold 100 and bonus 30, a price of 50 takes 30 from the bonus and 20 from the gold,
    // leaving 80 and 0. The check above keeps both subtractions from going below zero.
    const uint32_t fromBonus = std::min(gold, m_values.goldBonus);
    m_values.goldBonus -= fromBonus;
    m_values.gold -= gold - fromBonus;
    if (pushes)
    {
        pushes->push_back(BodyWriter().u32(m_values.gold).frame(kGoldPush));
        pushes->push_back(BodyWriter().u32(m_values.goldBonus).frame(kGoldBonusPush));
    }
    return true;
}

bool Purse::spendEnergy(uint32_t energy, std::vector<GameFrame>* pushes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_values.energy < energy)
        return false;
    // The cast loses nothing, as the result is at most the old uint16_t energy.
    m_values.energy = static_cast<uint16_t>(m_values.energy - energy);
    if (pushes)
        pushes->push_back(BodyWriter().u16(m_values.energy).u32(m_values.nextEnergyTime).frame(kEnergyPush));
    return true;
}

bool Purse::spendCoin(uint32_t coins, std::vector<GameFrame>* pushes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_values.coin < coins)
        return false;
    m_values.coin -= coins;
    if (pushes)
        pushes->push_back(BodyWriter().u32(m_values.coin).frame(kCoinPush));
    return true;
}

GameFrame Purse::addCoin(uint32_t coins)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values.coin += coins;
    return BodyWriter().u32(m_values.coin).frame(kCoinPush);
}

GameFrame Purse::addGold(uint32_t gold)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values.gold += gold;
    return BodyWriter().u32(m_values.gold).frame(kGoldPush);
}

GameFrame Purse::energyPush() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return BodyWriter().u16(m_values.energy).u32(m_values.nextEnergyTime).frame(kEnergyPush);
}

GameFrame Purse::coinPush() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return BodyWriter().u32(m_values.coin).frame(kCoinPush);
}
}
