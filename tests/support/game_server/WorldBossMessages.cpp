/*
 * Runs a timed boss event shared by all players: opening and closing it, fights, paid bonuses,
 * revival, rankings and the end payout. There is no timer; settle compares the clock with the
 * planned window whenever a request or one of some queries comes in, and opens or ends the event
 * then. An end is noted per player in m_owed and paid when that player next asks, ahead of the
 * reply. One mutex covers all state: public methods lock it, and the private helpers expect it to
 * be held.
 */
#include "WorldBossMessages.h"

#include "BattleRecord.h"
#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <regex>
#include <sstream>

namespace zrntest
{
namespace
{
constexpr uint64_t kBossRole = 91000;
// The boss fights as this card, whose picture the world boss window shows in its frame.
constexpr uint16_t kBossType = 1003;
const char* const kGeneratedNames[] = {"青衫客", "铁掌翁", "白鹭娘", "云中燕"};

uint32_t wallClock()
{
    return static_cast<uint32_t>(std::time(nullptr));
}

// Reads one attribute out of a tag's text, or 0 if it is absent or not a plain number. The word
// boundary keeps a short name from matching inside a longer one: type does not match in cost_type,
// since the underscore counts as a word character.
uint32_t number(const std::string& attributes, const std::string& name)
{
    const std::regex pattern("\\b" + name + "=\"([0-9]+)\"");
    std::smatch match;
    return std::regex_search(attributes, match, pattern) ? static_cast<uint32_t>(std::stoul(match[1].str())) : 0;
}

// One item reward block: u16 n items (u16 template, u32 amount), u16 0 partners.
BodyWriter& mailReward(BodyWriter& body, std::initializer_list<std::pair<uint16_t, uint32_t>> items)
{
    body.u16(static_cast<uint16_t>(items.size()));
    for (const auto& [item, amount] : items)
        body.u16(item).u32(amount);
    return body.u16(0);
}

// The coins of the end summary by rank.
uint32_t endCoins(uint16_t rank)
{
    // Ranks start at 1; the callers skip anyone without damage before asking.
    if (rank == 1)
        return 50000;
    if (rank <= 3)
        return 30000;
    if (rank <= 10)
        return 20000;
    return 10000;
}
} // namespace

// The order of the tags matters: the first buff is kind 1 of the inspire request, the second kind
// 2. A file that cannot be read gives an empty list, and inspire then refuses each kind.
SampleWorldBoss::Inspires SampleWorldBoss::readInspires(const std::string& configDir)
{
    Inspires inspires;
    std::ifstream file(configDir + "/worldboss.xml");
    std::stringstream read;
    read << file.rdbuf();
    const std::string text = read.str();
    // The boundary after buff keeps a tag such as buffs from matching.
    static const std::regex buff("<buff\\b([^>]*)>");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), buff); it != std::sregex_iterator(); ++it)
    {
        const std::string attributes = (*it)[1].str();
        BossInspire inspire;
        inspire.costType = static_cast<uint8_t>(number(attributes, "cost_type"));
        inspire.cost = number(attributes, "cost");
        inspire.awardType = static_cast<uint8_t>(number(attributes, "award_type"));
        inspire.award = number(attributes, "award");
        inspires.push_back(inspire);
    }
    return inspires;
}

// An empty clock falls back to the wall clock, so m_clock can be called without a check.
SampleWorldBoss::SampleWorldBoss(Inspires inspires, Clock clock)
    : m_inspires(std::move(inspires))
    , m_clock(clock ? std::move(clock) : Clock(wallClock))
{
}

void SampleWorldBoss::open(uint16_t seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A running event is ended first, so its ranking and payouts are recorded before startEvent
    // clears the fighters.
    if (m_open)
        endEvent(false);
    startEvent(m_clock(), seconds);
}

void SampleWorldBoss::close(uint32_t next)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_open)
        endEvent(false);
    // Set after endEvent, which may itself reset m_begin to 0. The length of the previous event
    // stays, so settle later opens the next one for as many seconds; 0 plans none.
    m_begin = next;
}

void SampleWorldBoss::openAt(uint32_t begin, uint16_t seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A running event is left as it is, and the new time is dropped.
    if (m_open)
        return;
    m_begin = begin;
    m_seconds = seconds;
    // Opens at once if the window has already begun. With begin 1000 and 600 seconds, a call at
    // 1200 starts an event that still ends at 1600.
    settle();
}

bool SampleWorldBoss::isOpen()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    settle();
    return m_open;
}

uint64_t SampleWorldBoss::curHp()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    settle();
    return m_curHp;
}

// Does not settle. The figures of an ended event stay readable until the next start clears the
// fighters.
uint64_t SampleWorldBoss::damageOf(uint32_t roleId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_fighters.find(roleId);
    return found == m_fighters.end() ? 0 : found->second.damage;
}

uint32_t SampleWorldBoss::rebornOf(uint32_t roleId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_fighters.find(roleId);
    return found == m_fighters.end() ? 0 : found->second.reborn;
}

uint16_t SampleWorldBoss::buffOf(uint32_t roleId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_fighters.find(roleId);
    return found == m_fighters.end() ? 0 : found->second.buff;
}

uint32_t SampleWorldBoss::fights() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fights;
}

// Makes at most one change per call. The window includes its first second but not its end: begin
// 1000 with 600 seconds runs from 1000 to 1599. A window that passes without any call is never
// opened, and m_begin 0 means nothing is planned.
void SampleWorldBoss::settle()
{
    const uint32_t now = m_clock();
    if (m_open && now >= m_begin + m_seconds)
        endEvent(false);
    else if (!m_open && m_begin != 0 && now >= m_begin && now < m_begin + m_seconds)
        startEvent(m_begin, m_seconds);
}

void SampleWorldBoss::startEvent(uint32_t begin, uint16_t seconds)
{
    m_open = true;
    m_begin = begin;
    m_seconds = seconds;
    m_curHp = kMaxHp;
    // Only the fighters are reset; m_owed is kept, so a payout from the last event still reaches a
    // player who has not asked since.
    m_fighters.clear();
    for (size_t i = 0; i < sizeof(kGeneratedNames) / sizeof(kGeneratedNames[0]); ++i)
    {
        Fighter other;
        // The four generated players get ids 800000 to 800003 and levels 30, 33, 36 and 39. They
        // rank like others but are never owed anything.
        other.roleId = 800000 + static_cast<uint32_t>(i);
        other.name = kGeneratedNames[i];
        other.level = static_cast<uint16_t>(30 + 3 * i);
        other.male = i % 2 == 0 ? 1 : 0;
        other.generated = true;
        m_fighters[other.roleId] = other;
    }
    for (auto& [roleId, owed] : m_owed)
        owed.stateChanged = true;
}

void SampleWorldBoss::endEvent(bool killed)
{
    const uint32_t now = m_clock();
    // Copies the fighters, because ranking returns pointers into m_fighters, which the next start
    // empties.
    m_last.clear();
    for (const Fighter* fighter : ranking())
        m_last.push_back(*fighter);
    // The test keeps the unsigned subtraction from wrapping if the clock reads earlier than the
    // start.
    m_lastSeconds = now > m_begin ? now - m_begin : 0;
    m_hadEvent = true;
    uint16_t rank = 0;
    for (const Fighter& fighter : m_last)
    {
        // Counted before the skip, so generated players take up ranks: a player behind two of them
        // is third and gets 30000 coins.
        ++rank;
        if (fighter.generated || fighter.damage == 0)
            continue;
        Owed& owed = m_owed[fighter.roleId];
        owed.ended = true;
        owed.killed = killed;
        owed.damage = fighter.damage;
        owed.coins = endCoins(rank);
    }
    // Reaches everyone with an entry, including those who only looked at the boss and did no
    // damage.
    for (auto& [roleId, owed] : m_owed)
        owed.stateChanged = true;
    // Clearing m_begin after a kill matters as much as after the time runs out: the window may
    // still be running, and the next settle would open the event again with full health.
    m_open = false;
    // The time ran out: no next event until one is set.
    if (m_begin + m_seconds <= now || killed)
        m_begin = 0;
}

// Lists only fighters with damage, highest first. On equal damage real players come before
// generated ones, and other ties keep the order of m_fighters. The pointers are good only while
// m_fighters is not cleared.
std::vector<const SampleWorldBoss::Fighter*> SampleWorldBoss::ranking() const
{
    std::vector<const Fighter*> order;
    for (const auto& [roleId, fighter] : m_fighters)
        if (fighter.damage != 0)
            order.push_back(&fighter);
    std::stable_sort(order.begin(), order.end(), [](const Fighter* a, const Fighter* b) {
        if (a->damage != b->damage)
            return a->damage > b->damage;
        return !a->generated && b->generated;
    });
    return order;
}

// Counts from 1; 0 stands for a player without damage.
uint16_t SampleWorldBoss::rankOf(uint32_t roleId) const
{
    uint16_t rank = 0;
    for (const Fighter* fighter : ranking())
    {
        ++rank;
        if (fighter->roleId == roleId)
            return rank;
    }
    return 0;
}

// Creates the fighter on first use and refreshes name, level and looks on later calls, leaving
// damage, bonus and revival time alone. The entry made in m_owed is what lets endEvent's news
// reach the player.
SampleWorldBoss::Fighter& SampleWorldBoss::fighterOf(const SamplePlayer& player)
{
    Fighter& fighter = m_fighters[player.roleId];
    fighter.roleId = player.roleId;
    fighter.name = player.roleName;
    fighter.level = player.level;
    fighter.head = player.head;
    fighter.male = player.isMale;
    fighter.title = player.title;
    m_owed[player.roleId];
    return fighter;
}

GameFrame SampleWorldBoss::openReply(uint32_t roleId) const
{
    const auto found = m_fighters.find(roleId);
    // m_fighters outlives the event, so the m_open test keeps old bonuses out of the reply.
    const bool buffed = m_open && found != m_fighters.end() && found->second.buffed;
    const uint16_t buff = m_open && found != m_fighters.end() ? found->second.buff : 0;
    BodyWriter body;
    body.u8(m_open ? 1 : 0).u64(kMaxHp).u16(m_open ? rankOf(roleId) : 0).u8(buffed ? 1 : 0).u16(buff).u8(0);
    body.u32(m_begin).u16(m_seconds).u16(kBossLevel);
    return body.frame(kOpenReply);
}

// While closed it reports full health and zeros, whatever the last event left behind.
GameFrame SampleWorldBoss::stateOf(uint32_t roleId) const
{
    const auto found = m_fighters.find(roleId);
    const bool known = m_open && found != m_fighters.end();
    BodyWriter body;
    body.u64(m_open ? m_curHp : kMaxHp).u64(known ? found->second.damage : 0).u32(known ? rankOf(roleId) : 0);
    body.u32(known ? found->second.reborn : 0);
    return body.frame(kState);
}

GameFrame SampleWorldBoss::lastInfo() const
{
    if (!m_hadEvent)
        return BodyWriter().u16(0).u32(0).frame(kLastInfoEmpty);
    BodyWriter body;
    // The duration and the health each have 16 bits here, so larger values are capped at 65535
    // instead of being cut to their low bits.
    body.u16(0).u16(static_cast<uint16_t>(std::min<uint32_t>(m_lastSeconds, 0xffff)));
    body.u16(static_cast<uint16_t>(std::min<uint64_t>(kMaxHp, 0xffff)));
    body.u16(static_cast<uint16_t>(m_last.size()));
    for (const Fighter& f : m_last)
        body.str(f.name).u16(f.level).u32(f.head).u8(f.male).u8(f.title).u64(f.damage);
    return body.u16(0).frame(kLastInfoReply);
}

std::vector<GameFrame> SampleWorldBoss::fight(const SamplePlayer& player, const GainSinks& sinks)
{
    const uint32_t now = m_clock();
    const auto refuse = [](uint8_t code) { return std::vector<GameFrame>{BodyWriter().u8(code).frame(kFightReply)}; };
    // Health stays at 0 after a kill until the next start, which tells a beaten boss (3) from an
    // event that is not running (4).
    if (!m_open)
        return refuse(m_curHp == 0 ? 3 : 4);
    if (m_curHp == 0)
        return refuse(3);
    Fighter& self = fighterOf(player);
    // The very second stored in reborn already counts as revived, which is why revive can set it
    // to now.
    if (self.reborn > now)
        return refuse(2);

    BattleSetup setup;
    setup.attacker = sideOf(player);
    BattleFighter boss;
    boss.id = kBossRole * 10 + 1;
    boss.typeId = kBossType;
    boss.level = kBossLevel;
    boss.maxHp = kMaxHp;
    // The boss grows with its attacker: a fight power of 10000 gives it 10000 / 2 + 2000 = 7000
    // attack and a fight power of 70000.
    boss.attack = setup.attacker.fightPower == 0 ? 5000 : setup.attacker.fightPower / 2 + 2000;
    boss.slot = 2;
    setup.defender.roleId = kBossRole;
    setup.defender.name = "魔王姬无双";
    setup.defender.level = kBossLevel;
    setup.defender.fightPower = boss.attack * 10;
    setup.defender.fighters = {boss};
    setup.maxRounds = 5;
    // Depends only on the number of fights so far (4111, then 4148), so a repeated run gives the
    // same numbers.
    const uint32_t seed = 4111u + m_fights * 37u;
    // The record is only what the client plays back; the damage that counts is worked out
    // separately below.
    const BattleRecord record = generateBattle(setup, seed);
    ++m_fights;

    uint64_t attack = 0;
    for (const BattleFighter& fighter : setup.attacker.fighters)
        attack += fighter.attack;
    // The bonus is a percentage. With 1000 attack in all, the first fight (4111 % 997 = 123) and a
    // bonus of 5: 8123 * 105 / 100 = 8529.
    uint64_t damage = (attack * 8 + seed % 997) * (100u + self.buff) / 100u;
    // At least 1, so that each fight counts, and at most the health left, so the subtraction below
    // cannot wrap.
    damage = std::min(std::max<uint64_t>(damage, 1), m_curHp);
    m_curHp -= damage;
    self.damage += damage;
    self.reborn = now + kReviveSeconds;
    const uint32_t coins = static_cast<uint32_t>(damage / kDamagePerCoin);

    std::vector<GameFrame> out;
    GainSinks::into(out, sinks.coin, coins);
    // The generated players hit the boss as well; their hits float on the fighter's screen.
    BodyWriter broadcast;
    std::vector<std::pair<std::string, uint64_t>> hits;
    for (auto& [roleId, other] : m_fighters)
        if (other.generated && m_curHp > 0)
        {
            // Between 20000 and 49999, cut to the health left. In the first fight player 800000
            // hits for 20000 + 804111 % 30000 = 44111. Once the health is gone the remaining ones
            // do not hit.
            const uint64_t hit = std::min<uint64_t>(m_curHp, 20000 + (seed + roleId) % 30000);
            other.damage += hit;
            m_curHp -= hit;
            hits.emplace_back(other.name, hit);
        }
    // The hits were collected first because their count has to be written ahead of them.
    broadcast.u16(static_cast<uint16_t>(hits.size()));
    for (const auto& [name, hit] : hits)
        broadcast.str(name).u64(hit);
    out.push_back(broadcast.frame(kDamageBroadcast));
    BodyWriter reply;
    reply.u8(1).u16(1).raw(record.encode()).u32(self.reborn).u32(coins).u32(0).u64(damage);
    out.push_back(reply.frame(kFightReply));
    // After the reply, which adds its damage on the client: the totals as the server keeps them.
    out.push_back(stateOf(player.roleId));
    out.push_back(BodyWriter().u64(m_curHp).frame(kHp));
    // Ends the event only after the state frame is built, since stateOf reports full health once
    // the event is closed. The fighter's own payout goes into m_owed and comes with the next
    // request.
    if (m_curHp == 0)
        endEvent(true);
    return out;
}

std::vector<GameFrame> SampleWorldBoss::inspire(const GameFrame& request, const SamplePlayer& player, Purse* purse,
                                                const GainSinks& sinks)
{
    BodyReader in(request.body);
    const uint8_t kind = in.u8();
    const auto reply = [kind](uint8_t result) { return BodyWriter().u8(kind).u8(result).frame(kBuffReply); };
    // Kinds count from 1 and must have an option from the config file; 3 is the highest the bonus
    // below knows.
    if (!in.ok() || !m_open || kind == 0 || kind > m_inspires.size() || kind > 3)
        return {reply(4)};
    Fighter& self = fighterOf(player);
    // One bonus per event: the mark goes away when startEvent clears the fighters.
    if (self.buffed)
        return {reply(4)};
    const BossInspire& option = m_inspires[kind - 1u];
    std::vector<GameFrame> out;
    // Cost type 2 is gold, any other is paid in coins. A missing purse is refused like an empty
    // one, with 3 for gold and 2 for coins, and nothing is marked.
    if (option.costType == 2)
    {
        if (!purse || !purse->spendGold(option.cost, &out))
            return {reply(3)};
    }
    else if (!purse || !purse->spendCoin(option.cost, &out))
        return {reply(2)};
    if (option.awardType == 1)
        GainSinks::into(out, sinks.coin, option.award);
    self.buffed = true;
    // Adds 1, 5 or 30 for kinds 1, 2 and 3; fight uses the sum as a percentage on damage.
    self.buff = static_cast<uint16_t>(self.buff + (kind == 2 ? 5 : kind == 3 ? 30 : 1));
    out.push_back(reply(1));
    out.push_back(BodyWriter().u16(self.buff).frame(kBuffNum));
    return out;
}

GameFrame SampleWorldBoss::revive(const SamplePlayer& player, Purse* purse, std::vector<GameFrame>& pushes)
{
    const auto reply = [](uint8_t result) { return BodyWriter().u8(result).frame(kRebornReply); };
    if (!m_open || m_curHp == 0)
        return reply(3);
    if (!purse || !purse->spendGold(kReviveGold, &pushes))
        return reply(2);
    // Any waiting time ends now, so the next fight passes its test at once.
    fighterOf(player).reborn = m_clock();
    return reply(1);
}

std::vector<GameFrame> SampleWorldBoss::pendingLocked(const SamplePlayer& player, const GainSinks& sinks)
{
    std::vector<GameFrame> out;
    const auto found = m_owed.find(player.roleId);
    if (found == m_owed.end())
        return out;
    Owed& owed = found->second;
    if (owed.stateChanged)
        out.push_back(BodyWriter().u8(2).u8(m_open ? 1 : 0).frame(kFeatureState));
    if (owed.ended)
    {
        // Paid here rather than in endEvent, because the coins need the sinks of this player's own
        // connection.
        GainSinks::into(out, sinks.coin, owed.coins);
        BodyWriter end;
        end.u8(owed.killed ? 1 : 0).u64(owed.damage).u32(owed.coins).u32(0);
        out.push_back(end.frame(kEnd));
    }
    // Resets the debt but keeps the entry: nothing is sent twice, and the player still hears of
    // the next change.
    owed = Owed();
    return out;
}

// For use without a request. It adds no entry, so a player the boss does not know gets nothing.
std::vector<GameFrame> SampleWorldBoss::pendingFor(const SamplePlayer& player, const GainSinks& sinks)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    settle();
    return pendingLocked(player, sinks);
}

std::vector<GameFrame> SampleWorldBoss::answer(const GameFrame& request, const SamplePlayer& player, Purse* purse,
                                               const GainSinks& sinks)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    settle();
    // A player who asks about the boss hears of its later openings and ends.
    m_owed[player.roleId];
    // Comes after settle, so a player whose request is the one that ends the event gets the
    // summary in the same answer, ahead of the reply.
    std::vector<GameFrame> out = pendingLocked(player, sinks);
    const auto add = [&out](std::vector<GameFrame> frames) { out.insert(out.end(), frames.begin(), frames.end()); };
    switch (request.number)
    {
    case kOpen:
        out.push_back(openReply(player.roleId));
        out.push_back(stateOf(player.roleId));
        break;
    case kClose:
        out.push_back(BodyWriter().frame(kClose));
        break;
    case kBuff:
        add(inspire(request, player, purse, sinks));
        break;
    case kRewardInfo:
    {
        BodyWriter body;
        mailReward(body, {{1003, 5}});
        body.u16(3);
        // The two numbers are a range of ranks with the same limits as endCoins. They are
        // evaluated as the argument, so they are written before the block itself.
        mailReward(body.u16(1).u16(1), {{1003, 3}, {1002, 2}});
        mailReward(body.u16(2).u16(3), {{1002, 3}});
        mailReward(body.u16(4).u16(10), {{1001, 2}});
        mailReward(body, {{1001, 1}});
        out.push_back(body.frame(kRewardInfoReply));
        break;
    }
    case kLastInfo:
        out.push_back(lastInfo());
        break;
    case kCurInfo:
    {
        // Also works after the end, showing the final order until the next event starts.
        const std::vector<const Fighter*> order = ranking();
        BodyWriter body;
        body.u16(static_cast<uint16_t>(order.size()));
        for (const Fighter* f : order)
            body.str(f->name).u16(f->level).u32(f->head).u8(f->male).u8(f->title).u64(f->damage);
        out.push_back(body.frame(kCurInfoReply));
        break;
    }
    case kRankSync:
        out.push_back(BodyWriter().u16(rankOf(player.roleId)).frame(kRankSyncReply));
        break;
    case kFight:
        add(fight(player, sinks));
        break;
    case kReborn:
    {
        std::vector<GameFrame> pushes;
        const GameFrame reply = revive(player, purse, pushes);
        // The pushes of the gold paid go out before the reply; the state with the new revival time
        // follows only on success.
        add(pushes);
        out.push_back(reply);
        if (reply.body.size() == 1 && reply.body[0] == 1)
            out.push_back(stateOf(player.roleId));
        break;
    }
    case kOfflinePlay:
        out.push_back(BodyWriter().u8(0).frame(kOfflinePlayReply));
        break;
    case kOpenTime:
        out.push_back(BodyWriter().u32(m_begin).u16(m_seconds).frame(kOpenTimeReply));
        break;
    case kMyRank:
    {
        // Falls back to the place in the last event when the player has no rank in a running one.
        uint16_t rank = m_open ? rankOf(player.roleId) : 0;
        for (size_t i = 0; rank == 0 && i < m_last.size(); ++i)
            if (m_last[i].roleId == player.roleId)
                rank = static_cast<uint16_t>(i + 1);
        out.push_back(BodyWriter().u16(rank).frame(kMyRankReply));
        break;
    }
    default:
        break;
    }
    return out;
}

void SampleWorldBoss::answer(GameServer& server, const PlayingOf& playing, const GainSinks& sinks, const Report& report)
{
    for (uint16_t number : {kOpen, kClose, kBuff, kRewardInfo, kLastInfo, kCurInfo, kRankSync, kFight, kReborn,
                            kOfflinePlay, kOpenTime, kMyRank})
        server.reply(number, [playing, sinks, report](const GameFrame& request) {
            // Asked anew for each request; the local copy keeps the boss and the purse alive until
            // the frames are returned.
            const Playing now = playing();
            std::vector<GameFrame> frames = now.boss->answer(request, now.player, now.purse.get(), sinks);
            if (report && request.number == kFight && !frames.empty())
            {
                // The fight reply is searched for because owed news and pushes may come before it
                // and the totals come after it. damageOf can lock again here, since answer has
                // already released the mutex.
                const auto reply = std::find_if(frames.begin(), frames.end(),
                                                [](const GameFrame& frame) { return frame.number == kFightReply; });
                if (reply != frames.end() && !reply->body.empty() && reply->body[0] == 1)
                    report("world boss fought for " + std::to_string(now.boss->damageOf(now.player.roleId)) +
                           " damage in all");
            }
            return frames;
        });
}
} // namespace zrntest
