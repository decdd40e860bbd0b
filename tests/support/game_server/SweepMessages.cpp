// The campaign's sweeps and resets of the stand-in game server.
#include "BodyReader.h"
#include "BodyWriter.h"
#include "CampaignMessages.h"

#include <algorithm>

namespace zrntest
{
namespace
{
// A battle-reward block: coins, experience, no entries, unused, item views, no partners, no
// reputation.
void writeRound(BodyWriter& body, uint32_t coin, uint32_t exp, const std::vector<uint16_t>& items)
{
    // Each item goes out as id, 0 and an amount of 1, so the item count must equal the number of
    // triples the loop appends.
    body.u32(coin).u32(exp).u16(0).u32(0).u16(static_cast<uint16_t>(items.size()));
    for (uint16_t item : items)
        body.u16(item).u16(0).u16(1);
    body.u16(0).u32(0);
}

// A bonus reward list of one item: coins, experience, unused, gold, reputation, items, partners.
void writeBonus(BodyWriter& body, uint16_t item, uint16_t amount)
{
    body.u32(0).u32(0).u32(0).u32(0).u32(0).u16(1).u16(item).u16(0).u16(amount).u16(0);
}
} // namespace

GameFrame SampleCampaign::energyPush() const
{
    // Takes no lock itself: sweep() calls it while holding m_mutex, and locking that mutex again
    // here would deadlock.
    return m_purse->energyPush();
}

std::vector<GameFrame> SampleCampaign::sweep(const GameFrame& request)
{
    BodyReader in(request.body);
    const uint32_t id = in.u32();
    const uint16_t count = in.u16();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Refusals carry the status byte alone. All checks below come before the first change, so a
    // refused sweep leaves the purse and the dungeon as they were.
    const auto refuse = [](uint8_t status) { return std::vector<GameFrame>{BodyWriter().u8(status).frame(kSweepReply)}; };
    const SampleDungeon* dungeon = findDungeon(id);
    const auto known = m_dungeons.find(id);
    if (!in.ok() || !dungeon || known == m_dungeons.end())
        return refuse(5);
    // Either gate is enough: the sweep is refused when both the level and the VIP level fall
    // short.
    if (m_player.level < m_player.gates.sweepLevel && m_player.vipLevel < m_player.gates.sweepVip)
        return refuse(m_player.gates.sweepVip > 0 ? 7 : 6);
    DungeonProgress& state = known->second;
    if (state.bestScore < 3)
        return refuse(4);
    if (state.leftTimes == 0 || count == 0)
        return refuse(3);
    const uint32_t energy = m_purse->values().energy;
    if (energy < dungeon->costEnergy)
        return refuse(2);
    // A request for too many rounds is cut down, not refused. With count 10, 8 runs left, 33
    // energy and a cost of 6, it becomes 8 and then 33 / 6 = 5. The checks above guarantee at
    // least one round, and a free dungeon skips the division by zero.
    uint32_t rounds = std::min<uint32_t>(count, state.leftTimes);
    if (dungeon->costEnergy > 0)
        rounds = std::min<uint32_t>(rounds, energy / dungeon->costEnergy);

    BodyWriter body;
    body.u8(1).u8(static_cast<uint8_t>(rounds)).u16(static_cast<uint16_t>(rounds));
    for (uint32_t i = 0; i < rounds; ++i)
    {
        // The counter runs on across sweeps. With m_sweeps at 3 and 4 rounds it takes the values
        // 3, 4, 5, 6: the rounds at 4 and 6 bring drops 2 and 3, wrapped to the size of the list.
        std::vector<uint16_t> items;
        // Every other round brings one of the drops, in turn.
        if (!dungeon->drops.empty() && (m_sweeps + i) % 2 == 0)
            items.push_back(dungeon->drops[(m_sweeps + i) / 2 % dungeon->drops.size()]);
        writeRound(body, dungeon->coin, dungeon->exp, items);
    }
    // One bonus list for every five full rounds, so 12 rounds give 2. A dungeon without drops
    // gives none, which also keeps the modulo below from dividing by zero.
    const uint32_t bonusLists = dungeon->drops.empty() ? 0 : rounds / 5;
    body.u16(static_cast<uint16_t>(bonusLists));
    for (uint32_t i = 0; i < bonusLists; ++i)
        writeBonus(body, dungeon->drops[i % dungeon->drops.size()], 1);

    // Advanced after the loop, which counts from the old value.
    m_sweeps += rounds;
    state.leftTimes = static_cast<uint16_t>(state.leftTimes - rounds);
    m_purse->spendEnergy(rounds * dungeon->costEnergy);
    m_purse->addCoin(rounds * dungeon->coin);
    m_energySpent += rounds * dungeon->costEnergy;
    m_coinGained += rounds * dungeon->coin;
    m_expGained += rounds * dungeon->exp;
    // The energy push is built after the spending, so it shows the new energy, and it goes out
    // ahead of the reply.
    return {energyPush(), body.frame(kSweepReply)};
}

GameFrame SampleCampaign::reset(const GameFrame& request, std::vector<GameFrame>* pushes)
{
    BodyReader in(request.body);
    const uint32_t id = in.u32();
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto refuse = [](uint8_t result) { return BodyWriter().u8(result).frame(kResetReply); };
    const SampleDungeon* dungeon = findDungeon(id);
    const auto known = m_dungeons.find(id);
    if (!in.ok() || !dungeon || known == m_dungeons.end())
        return refuse(4);
    DungeonProgress& state = known->second;
    if (state.leftTimes > 0)
        return refuse(3);
    if (state.resetTimes == 0)
        return refuse(2);
    const std::vector<uint16_t>& prices = resetPrices();
    // The price depends on the resets already used: with 3 allowed and 1 left, 2 are used and
    // prices[2] applies. The comparison keeps the subtraction from going below zero.
    const size_t used = m_player.dungeonResets > state.resetTimes ? m_player.dungeonResets - state.resetTimes : 0;
    // Past the end of the list the last price goes on applying; an empty list makes the reset
    // free.
    const uint16_t price = prices.empty() ? 0 : prices[std::min(used, prices.size() - 1)];
    // The payment comes before any change to the dungeon, so a failed one leaves its runs and
    // resets alone.
    if (!m_purse->spendGold(price, pushes))
        return refuse(6);
    m_goldSpent += price;
    state.leftTimes = dungeon->maxTimes;
    state.resetTimes = static_cast<uint8_t>(state.resetTimes - 1);
    return BodyWriter().u8(1).u32(id).u16(state.leftTimes).u8(state.resetTimes).frame(kResetReply);
}
} // namespace zrntest
