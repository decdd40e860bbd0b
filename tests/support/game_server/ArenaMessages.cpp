/*
 * Keeps an arena ladder in memory and answers the client's requests about it. The order of
 * m_ladder is the ranking: generated players fill it first, accounts join at the bottom, and a
 * fight won against a higher place swaps the two entries. The handlers that depend on the account
 * first seat its current player through join, then call the method that builds the reply frames.
 * Daily counters are renewed lazily by settleDay, so code that spends or reports them settles
 * first. The public methods that touch the ladder lock m_mutex, which is not recursive, so the
 * private helpers expect it to be held already.
 */
#include "ArenaMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"
#include "PartnerMessages.h"
#include "Purse.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace zrntest
{
namespace
{
constexpr uint32_t kSecondsPerDay = 86400;
// Bits of a report's type. The first is set only in the defender's report, the second in both
// reports when the challenger won, so a defender who lost stores 0xC0 and one who held stores
// 0x80.
constexpr uint8_t kChallenged = 0x80;
constexpr uint8_t kChallengerWon = 0x40;
constexpr uint16_t kCoinItem = 1;
constexpr uint16_t kReputationItem = 3;
constexpr uint16_t kRankItem = 20001;
constexpr uint32_t kGeneratedRoles = 900001;

// Sized by kGenerated and read by index in the constructor: raising that constant without adding
// names would leave null pointers to be assigned as names.
const char* const kNames[SampleArena::kGenerated] = {
    "云间鹭", "铁掌翁", "碧水仙", "寒江客", "赤霞生", "青锋客", "落霞子", "孤舟翁", "踏雪郎", "清风侠",
    "墨竹生", "野鹤僧", "紫电女", "石门客", "飞花女", "松间客", "听雨生", "山樵夫", "渔歌子", "柳下客"};

// A file that cannot be opened yields an empty string, so the constructor's searches find nothing
// and the limits keep their earlier values.
std::string readFile(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A generated team: stronger partners, more of them and higher levels towards rank 1.
BattleSide generatedSide(size_t index, uint32_t roleId, const std::string& name, uint16_t level)
{
    static const uint16_t kStrong[] = {1020, 1011, 1010, 1001, 1009, 1005};
    static const uint16_t kMiddle[] = {1007, 1008, 1012, 1004, 1006};
    static const uint16_t kWeak[] = {1002, 1003, 1004, 1006};
    std::vector<TeamMember> members;
    // Indexes 0 to 4 field six partners, 5 to 11 five, the rest three. No count exceeds the length
    // of its type list, so the rotation below never repeats a type within a team: index 4 starts
    // at kStrong[4] and gives 1009, 1005, 1020, 1011, 1010, 1001.
    const size_t count = index < 5 ? 6 : index < 12 ? 5 : 3;
    for (size_t i = 0; i < count; ++i)
    {
        uint16_t type = 0;
        if (index < 5)
            type = kStrong[(index + i) % 6];
        else if (index < 12)
            type = kMiddle[(index + i) % 5];
        else
            type = kWeak[(index + i) % 4];
        members.push_back(TeamMember{type, level, static_cast<uint8_t>(index < 5 ? 3 : index < 12 ? 1 : 0),
                                     static_cast<uint8_t>(i + 1)});
    }
    return sideOfTemplates(roleId, name, level, members);
}

// Writes a u16 count, then a u16 id and u32 amount per item, and closes with a u16 zero that
// belongs to the block and must stay even when the items change.
void mailReward(BodyWriter& out, std::initializer_list<std::pair<uint16_t, uint32_t>> items)
{
    out.u16(static_cast<uint16_t>(items.size()));
    for (const auto& [id, amount] : items)
        out.u16(id).u32(amount);
    out.u16(0);
}
} // namespace

// Takes the limits from the configuration by text search rather than an XML parser, so the
// patterns depend on attribute order and spacing. Then it seats the generated players, best first,
// because their position in the vector is their rank.
SampleArena::SampleArena(const std::string& configDir, Clock clock) : m_clock(std::move(clock))
{
    const std::string configure = readFile(configDir + "/data_configure.xml");
    std::smatch match;
    static const std::regex limit("name=\"pvplimit\" value=\"(\\d+)\"");
    if (std::regex_search(configure, match, limit))
        m_dailyTimes = static_cast<uint8_t>(std::stoul(match[1].str()));
    const std::string vip = readFile(configDir + "/vip_limit.xml");
    // The [^>]* keeps both captures inside one tag; level has to be the first attribute, with
    // arena_buy_max somewhere after it.
    static const std::regex row("<vip level=\"(\\d+)\"[^>]*arena_buy_max=\"(\\d+)\"");
    for (auto it = std::sregex_iterator(vip.begin(), vip.end(), row); it != std::sregex_iterator(); ++it)
    {
        const auto level = static_cast<size_t>(std::stoul((*it)[1].str()));
        // Rows may come in any order: the table grows to the highest level met, and levels without
        // a row stay at 0 resets.
        if (m_vipResets.size() <= level)
            m_vipResets.resize(level + 1, 0);
        m_vipResets[level] = static_cast<uint8_t>(std::stoul((*it)[2].str()));
    }
    for (size_t i = 0; i < kGenerated; ++i)
    {
        auto generated = std::make_unique<Competitor>();
        generated->roleId = kGeneratedRoles + static_cast<uint32_t>(i);
        generated->name = kNames[i];
        generated->isMale = i % 3 == 2 ? 0 : 1;
        // Falls by two per place: 60 at index 0, 22 at index 19.
        generated->level = static_cast<uint16_t>(60 - 2 * i);
        generated->title = static_cast<uint8_t>(i < 3 ? 3 : i < 10 ? 2 : 1);
        generated->side = generatedSide(i, generated->roleId, generated->name, generated->level);
        m_ladder.push_back(std::move(generated));
    }
}

uint8_t SampleArena::resetsOfVip(uint8_t vip) const
{
    return vip < m_vipResets.size() ? m_vipResets[vip] : 0;
}

// Renews the daily counters when the clock has entered another 86400-second day, and does nothing
// on further calls that day. Resets come from the vip level at that moment, so a vip level gained
// later in the day counts from the next one. The caller holds m_mutex.
void SampleArena::settleDay(Competitor& competitor)
{
    const uint32_t day = m_clock() / kSecondsPerDay;
    if (competitor.day == day)
        return;
    competitor.day = day;
    competitor.leftTimes = m_dailyTimes;
    competitor.resetsLeft = resetsOfVip(competitor.vip);
}

SampleArena::Competitor* SampleArena::byAccount(uint32_t accid)
{
    // Generated players are given no account id by the constructor; the test against 0 keeps a
    // request without an account from matching one of them.
    for (auto& competitor : m_ladder)
        if (competitor->accid == accid && accid != 0)
            return competitor.get();
    return nullptr;
}

const SampleArena::Competitor* SampleArena::byAccount(uint32_t accid) const
{
    return const_cast<SampleArena*>(this)->byAccount(accid);
}

// Compares addresses, not ids. A null or unknown competitor gives the ladder's size, which callers
// must not use as an index.
size_t SampleArena::indexOf(const Competitor* competitor) const
{
    for (size_t i = 0; i < m_ladder.size(); ++i)
        if (m_ladder[i].get() == competitor)
            return i;
    return m_ladder.size();
}

// Adds the account at the bottom on its first call; later calls refresh the player's details and
// leave place, reports and reputation alone.
void SampleArena::join(uint32_t accid, const SamplePlayer& player)
{
    if (accid == 0)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    Competitor* competitor = byAccount(accid);
    if (!competitor)
    {
        m_ladder.push_back(std::make_unique<Competitor>());
        competitor = m_ladder.back().get();
        competitor->accid = accid;
    }
    // Accounts of new roles share the sample's role id: each keeps one of its own here.
    competitor->roleId = player.roleId;
    // Role ids must be unique because teamView finds a competitor by role id alone and fight
    // checks it. On a clash, account 7 becomes 800007; the other holder keeps its id.
    for (const auto& other : m_ladder)
        if (other.get() != competitor && other->roleId == competitor->roleId)
            competitor->roleId = 800000 + accid;
    competitor->name = player.roleName;
    competitor->isMale = player.isMale;
    competitor->level = player.level;
    competitor->title = player.title;
    competitor->head = player.head;
    competitor->vip = player.vipLevel;
    competitor->badge = player.badge;
    competitor->side = sideOf(player);
    // The side was built from the player, so it takes over the id settled above to agree with the
    // ladder.
    competitor->side.roleId = competitor->roleId;
    // Has to follow the vip assignment, since the day's resets are derived from it.
    settleDay(*competitor);
}

// Ranks 1 to 15 see the first fifteen places, with the own row left out at rank 11. Others see the
// top three and the ten places directly above them: rank 20 gets ranks 1 to 3 and 10 to 19. An
// account not on the ladder gets rank 0, the top three and the last ten.
GameFrame SampleArena::list(uint32_t accid)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Competitor* self = byAccount(accid);
    const size_t own = indexOf(self);
    const uint16_t ownRank = self ? rankOfIndex(own) : 0;
    std::vector<size_t> shown;
    if (ownRank != 0 && ownRank <= 15)
    {
        for (size_t i = 0; i < 15 && i < m_ladder.size(); ++i)
            if (!(i == own && ownRank == 11))
                shown.push_back(i);
    }
    else
    {
        const size_t end = self ? own : m_ladder.size();
        for (size_t i = 0; i < 3 && i < end; ++i)
            shown.push_back(i);
        // Starting no lower than index 3 keeps the top three from being listed twice on a short
        // ladder.
        for (size_t i = std::max<size_t>(3, end >= 10 ? end - 10 : 0); i < end; ++i)
            shown.push_back(i);
    }
    BodyWriter body;
    body.u16(ownRank).u16(static_cast<uint16_t>(shown.size()));
    for (size_t i : shown)
    {
        const Competitor& c = *m_ladder[i];
        body.u32(c.roleId).u8(c.isMale).u8(static_cast<uint8_t>(c.level)).u8(c.title).str(c.name);
        body.u64(c.side.fightPower).u16(rankOfIndex(i)).u32(c.head);
    }
    return body.frame(kListReply);
}

// Replies with 1 and the battle when it is fought, 2 for an unknown account, malformed request or
// mismatched target, 6 for challenging oneself and 3 when no challenges are left. A refusal
// changes neither ladder nor reports and costs no challenge.
std::vector<GameFrame> SampleArena::fight(uint32_t accid, const GameFrame& request)
{
    BodyReader in(request.body);
    const uint32_t targetRole = in.u32();
    const uint16_t targetRank = in.u16();
    std::lock_guard<std::mutex> lock(m_mutex);
    Competitor* self = byAccount(accid);
    if (!self || !in.ok())
        return {BodyWriter().u8(2).frame(kFightReply)};
    settleDay(*self);
    const size_t own = indexOf(self);
    const size_t target = static_cast<size_t>(targetRank) - 1;
    // Rank and role id must both match, so a challenge from a list that has since changed is
    // refused instead of hitting whoever now holds that place.
    if (targetRank == 0 || target >= m_ladder.size() || m_ladder[target]->roleId != targetRole)
        return {BodyWriter().u8(2).frame(kFightReply)};
    if (target == own)
        return {BodyWriter().u8(6).frame(kFightReply)};
    if (self->leftTimes == 0)
        return {BodyWriter().u8(3).frame(kFightReply)};
    Competitor* defender = m_ladder[target].get();
    BattleSetup setup;
    setup.attacker = self->side;
    setup.defender = defender->side;
    // The seed depends only on the fights so far and the target's rank: after 3 fights, a
    // challenge to rank 5 uses 5000 + 51 + 5 = 5056. The same sequence of challenges therefore
    // repeats its seeds, while a rematch gets a new one.
    const BattleRecord record = generateBattle(setup, 5000u + m_fights * 17u + targetRank);
    ++m_fights;
    --self->leftTimes;
    const bool won = record.attackerWon;
    // Only a win against a better place moves anyone: rank 18 beating rank 12 trades the two
    // places. The swap exchanges owning pointers, so self and defender still point at the same
    // competitors and their new ranks can be looked up below.
    if (won && target < own)
        std::swap(m_ladder[target], m_ladder[own]);
    const uint16_t newRank = rankOfIndex(indexOf(self));
    const uint16_t defenderRank = rankOfIndex(indexOf(defender));
    const uint32_t reputation = won ? kWinReputation : kLoseReputation;
    self->reputation += reputation;
    // The battle is stored under the uid the challenger's report is about to take. With m_nextUid
    // at 40, battle and challenger's report are 40 and the defender's report is 41, both naming
    // battle 40.
    const uint64_t battle = m_nextUid;
    m_battles.emplace(battle, record);
    const uint32_t now = m_clock();
    // Newest first; the notice in answer relies on the front report being the fight just made.
    self->reports.insert(self->reports.begin(),
                         Report{m_nextUid++, static_cast<uint8_t>(won ? kChallengerWon : 0), defender->name,
                                defender->roleId, now, newRank, reputation, battle});
    defender->reports.insert(defender->reports.begin(),
                             Report{m_nextUid++, static_cast<uint8_t>(kChallenged | (won ? kChallengerWon : 0)),
                                    self->name, self->roleId, now, defenderRank, 0, battle});
    ++defender->unread;
    if (won)
        ++defender->lostUnread;
    BodyWriter body;
    body.u8(1).u16(newRank).u32(reputation).u8(self->leftTimes).u16(1).raw(record.encode());
    return {body.frame(kFightReply), BodyWriter().u32(self->badge + self->reputation).frame(kBadgePush)};
}

// Expects m_mutex to be held, as reset and times do; locking here would deadlock.
GameFrame SampleArena::timesOf(Competitor& c)
{
    settleDay(c);
    BodyWriter body;
    body.u8(c.leftTimes).u8(c.resetsLeft).u16(kResetGold).u16(c.unread).u16(c.lostUnread);
    return body.frame(kTimesReply);
}

// Replies 0 when bought, 1 while challenges remain, 2 for an unknown account or no resets left, 3
// when there is no purse or it refuses the gold. Payment is tried last, so the other refusals cost
// nothing. On success the purse's pushes and the new times follow the reply.
std::vector<GameFrame> SampleArena::reset(uint32_t accid, Purse* purse)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Competitor* self = byAccount(accid);
    if (!self)
        return {BodyWriter().u8(2).frame(kResetReply)};
    settleDay(*self);
    if (self->leftTimes != 0)
        return {BodyWriter().u8(1).frame(kResetReply)};
    if (self->resetsLeft == 0)
        return {BodyWriter().u8(2).frame(kResetReply)};
    std::vector<GameFrame> pushes;
    if (!purse || !purse->spendGold(kResetGold, &pushes))
        return {BodyWriter().u8(3).frame(kResetReply)};
    --self->resetsLeft;
    self->leftTimes = m_dailyTimes;
    std::vector<GameFrame> frames{BodyWriter().u8(0).frame(kResetReply)};
    frames.insert(frames.end(), pushes.begin(), pushes.end());
    frames.push_back(timesOf(*self));
    return frames;
}

GameFrame SampleArena::times(uint32_t accid)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Competitor* self = byAccount(accid);
    if (!self)
        return BodyWriter().u8(0).u8(0).u16(kResetGold).u16(0).u16(0).frame(kTimesReply);
    return timesOf(*self);
}

GameFrame SampleArena::rewards() const
{
    BodyWriter body;
    // Must equal the number of rows in kRanges, as the loop writes them all.
    body.u16(7);
    const struct
    {
        uint16_t first, last;
        uint32_t coins, reputation, items;
    } kRanges[] = {{1, 1, 20000, 300, 5}, {2, 2, 15000, 250, 4}, {3, 3, 12000, 200, 3}, {4, 10, 8000, 150, 2},
                   {11, 20, 5000, 100, 1}, {21, 50, 3000, 60, 0}, {51, 100, 1000, 30, 0}};
    for (const auto& range : kRanges)
    {
        body.u16(range.first).u16(range.last);
        if (range.items != 0)
            mailReward(body, {{kCoinItem, range.coins}, {kReputationItem, range.reputation}, {kRankItem, range.items}});
        else
            mailReward(body, {{kCoinItem, range.coins}, {kReputationItem, range.reputation}});
    }
    return body.frame(kRewardsReply);
}

GameFrame SampleArena::curRank(uint32_t accid)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Competitor* self = byAccount(accid);
    return BodyWriter().u16(self ? rankOfIndex(indexOf(self)) : 0).frame(kCurRankReply);
}

// Sending the list also marks it read: both unread counters, which times reports, go back to 0. An
// unknown account gets an empty list with the same two closing zeros.
GameFrame SampleArena::reports(uint32_t accid)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Competitor* self = byAccount(accid);
    BodyWriter body;
    body.u8(4).u8(1);
    if (!self)
        return body.u16(0).u16(0).u16(0).frame(kHistListReply);
    body.u16(static_cast<uint16_t>(self->reports.size()));
    for (const Report& r : self->reports)
        body.u64(r.uid).u8(r.type).str(r.name).u32(r.roleId).u32(r.time).u16(r.rank).u32(r.reputation);
    self->unread = 0;
    self->lostUnread = 0;
    return body.u16(0).u16(0).frame(kHistListReply);
}

// Looks the uid up among the account's own reports and follows it to the shared battle, so both
// sides replay the same record under different uids. Anything not found answers 2.
GameFrame SampleArena::replay(uint32_t accid, const GameFrame& request)
{
    BodyReader in(request.body);
    const uint64_t uid = in.u64();
    std::lock_guard<std::mutex> lock(m_mutex);
    const Competitor* self = byAccount(accid);
    if (self && in.ok())
        for (const Report& r : self->reports)
            if (r.uid == uid)
            {
                const auto found = m_battles.find(r.battle);
                if (found != m_battles.end())
                    return BodyWriter().u8(1).u16(1).raw(found->second.encode()).frame(kReplayReply);
            }
    return BodyWriter().u8(2).frame(kReplayReply);
}

// Searches the whole ladder, generated players included. An unknown role or unreadable request
// gets the same layout with an empty name and no fighters.
GameFrame SampleArena::teamView(const GameFrame& request) const
{
    BodyReader in(request.body);
    const uint32_t roleId = in.u32();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& c : m_ladder)
    {
        if (c->roleId != roleId || !in.ok())
            continue;
        BodyWriter body;
        body.u32(c->roleId).str(c->name).u16(c->level).u64(c->side.fightPower);
        body.u16(static_cast<uint16_t>(c->side.fighters.size()));
        uint8_t stand = 0;
        for (const BattleFighter& f : c->side.fighters)
        {
            // Someone else's slot has partner uid 0: the partner's record and both defences
            // follow it, the record under a uid no account's own partner has.
            const uint64_t uid = (static_cast<uint64_t>(c->roleId) << 20) + ++stand;
            // The uid above widens the role id to 64 bits before shifting, so it cannot overflow;
            // stand was raised there too and counts from 1. Role 900001 gives its first partner
            // 943719448577.
            body.u8(f.slot).u8(stand).u64(0).u16(0).u16(0);
            body.u64(uid).u16(f.typeId).u16(f.rank).u16(f.level).u16(0).u32(f.attack).u32(static_cast<uint32_t>(f.maxHp));
            body.u64(f.attack + f.maxHp / 10).u64(0);
            body.u32(PartnerMessages::detailValue(f.level, PartnerMessages::kPhysicalDefencePlace));
            body.u32(PartnerMessages::detailValue(f.level, PartnerMessages::kMagicDefencePlace));
            body.u16(0);
        }
        return body.frame(kTeamViewReply);
    }
    return BodyWriter().u32(roleId).str("").u16(0).u64(0).u16(0).frame(kTeamViewReply);
}

uint16_t SampleArena::rankOf(uint32_t accid) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Competitor* self = byAccount(accid);
    return self ? rankOfIndex(indexOf(self)) : 0;
}

// Reads the counter as last settled; it does not start a new day itself.
uint8_t SampleArena::leftTimes(uint32_t accid) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Competitor* self = byAccount(accid);
    return self ? self->leftTimes : 0;
}

void SampleArena::useUpChallenges(uint32_t accid)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (Competitor* self = byAccount(accid))
    {
        // Settling first matters: otherwise the next settleDay could still see an old day and
        // refill the challenges just used up.
        settleDay(*self);
        self->leftTimes = 0;
    }
}

// Returns a copy, so the caller can read it after the lock is released.
std::vector<SampleArena::Report> SampleArena::reportsOf(uint32_t accid) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Competitor* self = byAccount(accid);
    return self ? self->reports : std::vector<Report>();
}

// The callbacks run on each request rather than once here, so a change of account, player or purse
// takes effect without registering again.
void SampleArena::answer(GameServer& server, const std::function<std::shared_ptr<SampleArena>()>& arena,
                         const std::function<uint32_t()>& accid, const std::function<SamplePlayer()>& player,
                         const std::function<std::shared_ptr<Purse>()>& purse, const Notice& notice)
{
    // Every request first seats the account's player, as it now stands.
    const auto seated = [arena, accid, player] {
        std::shared_ptr<SampleArena> a = arena();
        a->join(accid(), player());
        return a;
    };
    server.reply(kList, [seated, accid](const GameFrame&) { return std::vector<GameFrame>{seated()->list(accid())}; });
    server.reply(kFight, [seated, accid, notice](const GameFrame& request) {
        std::shared_ptr<SampleArena> a = seated();
        std::vector<GameFrame> frames = a->fight(accid(), request);
        const Bytes& body = frames.front().body;
        // Only a first byte of 1 means a battle took place; refusals leave the front report
        // describing an older fight.
        if (notice && !body.empty() && body[0] == 1)
        {
            const std::vector<Report> reports = a->reportsOf(accid());
            const bool won = !reports.empty() && (reports.front().type & kChallengerWon) != 0;
            notice(std::string("arena fight ") + (won ? "won" : "lost") + ", rank " + std::to_string(a->rankOf(accid())));
        }
        return frames;
    });
    server.reply(kReset, [seated, accid, purse](const GameFrame&) {
        // The shared pointer is held for the whole call because reset receives only a raw pointer.
        std::shared_ptr<Purse> paying = purse();
        return seated()->reset(accid(), paying.get());
    });
    server.reply(kTimes, [seated, accid](const GameFrame&) { return std::vector<GameFrame>{seated()->times(accid())}; });
    server.reply(kRewards, [arena](const GameFrame&) { return std::vector<GameFrame>{arena()->rewards()}; });
    server.reply(kCurRank,
                 [seated, accid](const GameFrame&) { return std::vector<GameFrame>{seated()->curRank(accid())}; });
    server.reply(kHistList,
                 [seated, accid](const GameFrame&) { return std::vector<GameFrame>{seated()->reports(accid())}; });
    // Like the rewards, this does not seat the asking account; it shows competitors as they last
    // joined.
    server.reply(kTeamView,
                 [arena](const GameFrame& request) { return std::vector<GameFrame>{arena()->teamView(request)}; });
    server.reply(kReplay, [seated, accid](const GameFrame& request) {
        return std::vector<GameFrame>{seated()->replay(accid(), request)};
    });
}
} // namespace zrntest
