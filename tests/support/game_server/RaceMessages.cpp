/*
 * Runs a knockout tournament without a timer of its own: the clock is read when a call comes in,
 * and settle then draws and plays whatever has come due. Matches are stored in one bracket at a
 * time, from which the reply and push frames are written; a winner is stored at once but shown to
 * players a step later. Public calls on a race take the mutex, and the private helpers rely on it
 * being held. The static answer connects the requests to the server.
 */
#include "RaceMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"
#include "Purse.h"

#include <algorithm>

namespace zrntest
{
namespace
{
constexpr uint32_t kGeneratedRoles = 930001;
constexpr int kEntrants = SampleRace::kGroups * SampleRace::kGroupSize;
const char* const kNames[] = {"风雷手", "踏浪客", "碎玉拳", "凌霄剑", "听松客", "卷云刀", "飞燕子", "镇岳枪",
                              "落星锤", "白鹤翁", "青竹笛", "赤焰掌", "寒梅客", "惊鸿影", "铁木翁", "流云袖",
                              "追月郎", "断崖刀", "望川生", "啸林虎", "沧浪客", "碧霄女", "荒原狼", "雪中鹰",
                              "紫竹僧", "游龙步", "山海客", "孤灯生", "雁回眸", "石中火", "烟雨楼", "千峰客"};
constexpr size_t kNameCount = sizeof(kNames) / sizeof(kNames[0]);
// The match that decides a final-stage position: its two sides' positions.
struct Decides
{
    uint8_t pos;
    uint8_t first;
    uint8_t second;
};
// Positions 1 to 8 are the group winners and 15 is the champion. The pairs cross over: the winner
// of 9 (groups 1 and 2) meets the winner of 11 (groups 5 and 6) for position 13.
constexpr Decides kFinalMatches[] = {{9, 1, 2},   {10, 3, 4},   {11, 5, 6},  {12, 7, 8},
                                     {13, 9, 11}, {14, 10, 12}, {15, 13, 14}};

// Picks the team from the index alone. Index 1 has 3 + 1 % 3 = 4 members, at table places 5, 0, 7
// and 2. The stride of 7 shares no factor with 12, so no type comes twice in a team.
BattleSide generatedSide(size_t index, uint32_t roleId, const std::string& name, uint16_t level)
{
    static const uint16_t kTypes[] = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012};
    std::vector<TeamMember> members;
    const size_t count = 3 + index % 3;
    for (size_t i = 0; i < count; ++i)
        members.push_back(TeamMember{kTypes[(index * 5 + i * 7) % 12], level, static_cast<uint8_t>(index % 3),
                                     static_cast<uint8_t>(i + 1)});
    return sideOfTemplates(roleId, name, level, members);
}

bool isCoinChoice(uint32_t coins)
{
    return std::find(std::begin(SampleRace::kCoinChoices), std::end(SampleRace::kCoinChoices), coins) !=
           std::end(SampleRace::kCoinChoices);
}
} // namespace

SampleRace::SampleRace(Clock clock, uint32_t origin) : m_clock(std::move(clock)), m_origin(origin) {}

// Counts whole steps since the origin across cycles: 1500 seconds after it gives 2. The time
// before the origin is tested first, because the unsigned subtraction would wrap.
int64_t SampleRace::absoluteStep() const
{
    const uint32_t now = m_clock();
    return now < m_origin ? -1 : static_cast<int64_t>((now - m_origin) / kStepSeconds);
}

// Gives -1 before the first draw. Once the clock has moved on to a later cycle it gives 24, so in
// steps 0 and 1 of the next cycle the old bracket still counts as complete.
int SampleRace::progress() const
{
    if (m_drawnCycle < 0)
        return -1;
    const int64_t at = absoluteStep();
    return at / kSteps == m_drawnCycle ? static_cast<int>(at % kSteps) : kSteps;
}

uint8_t SampleRace::step()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int64_t at = absoluteStep();
    return at < 0 ? 0 : static_cast<uint8_t>(at % kSteps);
}

uint32_t SampleRace::stepEnd()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int64_t at = absoluteStep();
    return at < 0 ? m_origin : m_origin + static_cast<uint32_t>(at + 1) * kStepSeconds;
}

// The time may already be past. In absolute step 30, which is step 6 of cycle 1, step 18 gives
// origin + (24 + 18) * 600.
uint32_t SampleRace::timeOfStep(int step)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int64_t at = std::max<int64_t>(absoluteStep(), 0);
    return m_origin + static_cast<uint32_t>((at / kSteps) * kSteps + step) * kStepSeconds;
}

std::string SampleRace::champion()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    settle();
    // Position 15 is shown only once the cycle is over, so while a new bracket is being played the
    // stored name of the last champion is returned.
    if (const Entrant* king = entrant(finalistAt(15)))
        return king->name;
    return m_lastChampion;
}

uint8_t SampleRace::groupOf(uint32_t roleId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    settle();
    const Entrant* found = entrant(roleId);
    return found ? found->group : 0;
}

uint32_t SampleRace::betOf(uint32_t roleId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_bets.find(roleId);
    return found == m_bets.end() ? 0 : found->second.coins;
}

// Can run on each call, because played groups, decided positions and paid bets are marked and
// skipped the next time. Only the clock's current cycle is drawn, so cycles that a clock jump
// passes over stay undrawn.
void SampleRace::settle()
{
    const int64_t at = absoluteStep();
    if (at < 0)
        return;
    // Plays in bracket order, as a stage needs the winners of the one before. Group g is due at
    // step 2g + 1, so at progress 7 groups 1 to 3 have been played.
    const auto catchUp = [this] {
        const int p = progress();
        for (uint8_t g = 1; g <= kGroups; ++g)
            if (p >= 2 * g + 1 && !m_playedGroups.count(g))
                playGroup(g);
        if (p >= 19)
            playFinal(9, 12, 19);
        if (p >= 21)
            playFinal(13, 14, 21);
        if (p >= 23)
            playFinal(15, 15, 23);
        if (p >= kSteps)
            payBets();
    };
    // Finishes the previous bracket first: its progress is 24 once its cycle is over, so the
    // remaining rounds are played and the bets paid before draw clears them.
    catchUp();
    const int64_t cycle = at / kSteps;
    if (at % kSteps >= 2 && m_drawnCycle != cycle)
    {
        // Must be read before draw empties the positions.
        if (const Entrant* king = entrant(finalistAt(15)))
            m_lastChampion = king->name;
        draw(cycle);
        // The clock may be well past step 2 by now: a first call in step 7 draws and then plays
        // three groups at once.
        catchUp();
    }
}

// Empties the old bracket but keeps m_battles, so replays from earlier brackets can still be
// fetched by uid, and m_seen, which may hold winnings not yet handed over.
void SampleRace::draw(int64_t cycle)
{
    m_drawnCycle = cycle;
    m_entrants.clear();
    m_groupMatches.clear();
    m_finalMatches.clear();
    m_playedGroups.clear();
    m_positions.clear();
    m_bets.clear();
    for (const SamplePlayer& player : m_signed[cycle])
    {
        Entrant e;
        e.roleId = player.roleId;
        e.name = player.roleName;
        e.level = player.level;
        e.male = player.isMale;
        e.title = player.title;
        e.head = player.head;
        e.side = sideOf(player);
        e.power = e.side.fightPower;
        m_entrants.push_back(e);
    }
    for (size_t i = 0; m_entrants.size() < static_cast<size_t>(kEntrants); ++i)
    {
        Entrant e;
        e.roleId = kGeneratedRoles + static_cast<uint32_t>(i);
        e.name = kNames[i % kNameCount];
        e.level = static_cast<uint16_t>(25 + (i * 7) % 20);
        e.male = i % 3 == 0 ? 0 : 1;
        e.title = static_cast<uint8_t>(i % 4);
        e.side = generatedSide(i, e.roleId, e.name, e.level);
        e.power = e.side.fightPower;
        m_entrants.push_back(e);
    }
    // Deals the 32 entrants round the groups, four to each: entrants 0, 8, 16 and 24 form group 1,
    // and the first eight to sign up land in different groups.
    for (size_t i = 0; i < m_entrants.size(); ++i)
        m_entrants[i].group = static_cast<uint8_t>(i % kGroups + 1);
}

// Both ids must belong to entrants of the drawn bracket, as their sides are read directly.
SampleRace::Match SampleRace::play(uint32_t atk, uint32_t def, uint8_t step, uint8_t group, uint8_t pos)
{
    Match match;
    match.atk = atk;
    match.def = def;
    match.step = step;
    match.group = group;
    match.pos = pos;
    const Entrant* a = entrant(atk);
    const Entrant* d = entrant(def);
    int atkWins = 0;
    int defWins = 0;
    // Ends as soon as one side has two wins, after two or three battles. atk attacks in rounds 0
    // and 2, def in round 1.
    for (int round = 0; atkWins < 2 && defWins < 2; ++round)
    {
        const bool atkAttacks = round % 2 == 0;
        BattleSetup setup;
        setup.attacker = atkAttacks ? a->side : d->side;
        setup.defender = atkAttacks ? d->side : a->side;
        setup.maxRounds = 8;
        const BattleRecord record = generateBattle(setup, 9100u + m_battlesPlayed * 31u);
        ++m_battlesPlayed;
        const uint64_t uid = m_nextUid++;
        m_battles[uid] = record.encode();
        match.uids.push_back(uid);
        // Stored from the view of that battle's attacker, not of atk: a 1 for the second battle
        // means that def won it.
        match.results.push_back(record.attackerWon ? 1 : 0);
        // Credits the win to a side of the match: if def attacks and loses, both flags are false
        // and so equal, and atk gets the win.
        ++((record.attackerWon == atkAttacks) ? atkWins : defWins);
    }
    match.winner = atkWins > defWins ? atk : def;
    return match;
}

void SampleRace::playGroup(uint8_t group)
{
    m_playedGroups.insert(group);
    std::vector<uint32_t> members;
    for (const Entrant& e : m_entrants)
        if (e.group == group)
            members.push_back(e.roleId);
    if (members.size() < 4)
        return;
    // The step counts down, 2 for the opening matches and 1 for the group's final; historyFrame
    // and liveFrames order by these values. Members pair up in draw order, so group 1 opens with
    // entrants 0 against 8 and 16 against 24.
    const Match first = play(members[0], members[1], 2, group, 0);
    const Match second = play(members[2], members[3], 2, group, 0);
    m_groupMatches.push_back(first);
    m_groupMatches.push_back(second);
    const Match last = play(first.winner, second.winner, 1, group, 0);
    m_groupMatches.push_back(last);
    m_positions[group] = last.winner;
}

void SampleRace::playFinal(uint8_t firstPos, uint8_t lastPos, uint8_t)
{
    for (const Decides& decides : kFinalMatches)
    {
        // A decided position is not played again, which lets settle ask for the same range
        // repeatedly.
        if (decides.pos < firstPos || decides.pos > lastPos || m_positions.count(decides.pos))
            continue;
        const auto a = m_positions.find(decides.first);
        const auto b = m_positions.find(decides.second);
        if (a == m_positions.end() || b == m_positions.end())
            continue;
        const Match match = play(a->second, b->second, 0, 0, decides.pos);
        m_finalMatches.push_back(match);
        m_positions[decides.pos] = match.winner;
    }
}

// The pointer leads into m_entrants and holds only until the next draw. Role id 0 gives null, so
// the result of finalistAt can be passed straight in.
const SampleRace::Entrant* SampleRace::entrant(uint32_t roleId) const
{
    if (roleId == 0)
        return nullptr;
    for (const Entrant& e : m_entrants)
        if (e.roleId == roleId)
            return &e;
    return nullptr;
}

// Holds a result back until the step after its fight: group 1 is fought in step 3 and shown from
// step 4, group 8 from 18, positions 9 to 12 from 20, 13 and 14 from 22, and the champion when the
// cycle is over.
bool SampleRace::shown(uint8_t pos) const
{
    const int p = progress();
    if (pos >= 1 && pos <= 8)
        return p >= 2 * pos + 2;
    if (pos <= 12)
        return p >= 20;
    if (pos <= 14)
        return p >= 22;
    return p >= kSteps;
}

uint32_t SampleRace::finalistAt(uint8_t pos) const
{
    const auto found = m_positions.find(pos);
    return found != m_positions.end() && shown(pos) ? found->second : 0;
}

void SampleRace::writeMatch(std::vector<uint8_t>& out, const Match& match) const
{
    const Entrant* a = entrant(match.atk);
    const Entrant* d = entrant(match.def);
    if (!a || !d)
        return;
    BodyWriter body;
    body.str(a->name).str(d->name).u16(static_cast<uint16_t>(match.uids.size()));
    for (uint64_t uid : match.uids)
        body.u64(uid);
    body.u32(a->roleId).u32(d->roleId).u64(a->power).u64(d->power).u8(match.step).u8(match.group);
    body.u8(a->male).u8(d->male).u8(a->title).u8(d->title).u32(a->head).u32(d->head);
    body.u16(static_cast<uint16_t>(match.results.size()));
    for (uint8_t result : match.results)
        body.u8(result);
    out.insert(out.end(), body.bytes().begin(), body.bytes().end());
}

GameFrame SampleRace::matchFrame(uint16_t number, const Match& match, int pos) const
{
    BodyWriter body;
    if (pos >= 0)
        body.u8(static_cast<uint8_t>(pos));
    Bytes bytes;
    writeMatch(bytes, match);
    return body.raw(bytes).frame(number);
}

GameFrame SampleRace::infoFrame(const SamplePlayer& player) const
{
    const int64_t at = absoluteStep();
    const int64_t cycle = at < 0 ? 0 : at / kSteps;
    const uint8_t step = at < 0 ? 0 : static_cast<uint8_t>(at % kSteps);
    // Looks at the sign-ups of the clock's cycle, not the drawn one: in step 1 the flag speaks of
    // the coming bracket while the finalists below are still those of the last.
    const auto signedUp = m_signed.find(cycle);
    const bool isSigned = signedUp != m_signed.end() &&
                          std::any_of(signedUp->second.begin(), signedUp->second.end(),
                                      [&](const SamplePlayer& p) { return p.roleId == player.roleId; });
    BodyWriter body;
    body.u8(step).u32(m_origin + static_cast<uint32_t>(std::max<int64_t>(at, 0) + 1) * kStepSeconds);
    body.u16(static_cast<uint16_t>(cycle)).u8(isSigned ? 1 : 0);
    std::vector<uint8_t> positions;
    for (uint8_t pos = 1; pos <= 15; ++pos)
        if (finalistAt(pos) != 0)
            positions.push_back(pos);
    body.u16(static_cast<uint16_t>(positions.size()));
    for (uint8_t pos : positions)
    {
        // Not null here: a non-zero finalist won a match between entrants, and draw clears
        // entrants and positions together.
        const Entrant* e = entrant(finalistAt(pos));
        body.u32(e->roleId).str(e->name).u8(e->male).u8(e->title).u32(e->head).u8(pos);
    }
    const Entrant* king = entrant(finalistAt(15));
    body.str(king ? king->name : m_lastChampion);
    const Entrant* self = entrant(player.roleId);
    body.u8(self ? self->group : 0).u8(0);
    return body.frame(kInfoReply);
}

GameFrame SampleRace::historyFrame(const GameFrame& request) const
{
    BodyReader in(request.body);
    in.u8();
    const uint8_t group = in.u8();
    const uint16_t start = in.u16();
    const uint16_t count = in.u16();
    std::vector<const Match*> list;
    for (const Match& match : m_groupMatches)
        if (match.group == group)
            list.push_back(&match);
    // Puts the group's final (step 1) before the two opening matches (step 2), which keep the
    // order they were played in.
    std::stable_sort(list.begin(), list.end(), [](const Match* a, const Match* b) { return a->step < b->step; });
    // Clamps the page to the list: with three matches, start 1 and count 5 give records 1 and 2. A
    // start past the end gives an empty page.
    const size_t from = std::min<size_t>(start, list.size());
    const size_t to = std::min<size_t>(from + count, list.size());
    Bytes records;
    for (size_t i = from; i < to; ++i)
        writeMatch(records, *list[i]);
    BodyWriter body;
    body.u8(from > 0 ? list[from - 1]->step : 0).u8(group).u16(static_cast<uint16_t>(to - from)).raw(records);
    return body.frame(kHistoryReply);
}

std::vector<GameFrame> SampleRace::liveFrames() const
{
    std::vector<GameFrame> out;
    const int p = progress();
    const int64_t at = absoluteStep();
    // Fights are live only in the odd steps from 3 to 23 of the drawn cycle; at other times there
    // is nothing to send.
    if (p < 3 || p >= kSteps || p % 2 == 0 || at % kSteps != p)
        return out;
    if (p <= 17)
    {
        // Turns step 2g + 1 back into g, so step 7 gives group 3. The opening matches then go out
        // before the group's final.
        const uint8_t group = static_cast<uint8_t>((p - 1) / 2);
        for (uint8_t round : {2, 1})
            for (const Match& match : m_groupMatches)
                if (match.group == group && match.step == round)
                    out.push_back(matchFrame(kNewFight, match));
        return out;
    }
    const uint8_t first = p == 19 ? 9 : p == 21 ? 13 : 15;
    const uint8_t last = p == 19 ? 12 : p == 21 ? 14 : 15;
    for (const Match& match : m_finalMatches)
        if (match.pos >= first && match.pos <= last)
            out.push_back(matchFrame(kNewFight, match));
    return out;
}

std::vector<GameFrame> SampleRace::signUp(const SamplePlayer& player)
{
    const auto reply = [](uint8_t code) { return std::vector<GameFrame>{BodyWriter().u8(code).frame(kSignReply)}; };
    const int64_t at = absoluteStep();
    // Sign-ups close before the draw, which comes in step 2 at the earliest, so a cycle's list no
    // longer changes once it is drawn.
    if (at < 0 || at % kSteps != 1)
        return reply(1);
    if (player.level < kSignLevel)
        return reply(2);
    std::vector<SamplePlayer>& list = m_signed[at / kSteps];
    for (const SamplePlayer& p : list)
        if (p.roleId == player.roleId)
            return reply(3);
    if (list.size() >= static_cast<size_t>(kEntrants))
        return reply(4);
    list.push_back(player);
    return reply(0);
}

std::vector<GameFrame> SampleRace::guess(const GameFrame& request, const SamplePlayer& player, Purse* purse)
{
    BodyReader in(request.body);
    const uint32_t coins = in.u32();
    const uint32_t roleId = in.u32();
    const auto reply = [](uint8_t code) { return BodyWriter().u8(code).frame(kGuessReply); };
    // Needs a drawn bracket in its own step 18. By then all eight group winners are shown, so a
    // bet can name any of them.
    if (progress() != kBetStep || absoluteStep() % kSteps != kBetStep)
        return {reply(2)};
    if (m_bets.count(player.roleId))
        return {reply(3)};
    bool finalist = false;
    for (uint8_t pos = 1; pos <= 8; ++pos)
        finalist = finalist || (roleId != 0 && finalistAt(pos) == roleId);
    if (!finalist)
        return {reply(4)};
    if (!in.ok() || !isCoinChoice(coins))
        return {reply(5)};
    std::vector<GameFrame> out;
    // Comes last, so a refused bet costs nothing; a missing purse counts as too few coins. On
    // success the coin push precedes the reply.
    if (!purse || !purse->spendCoin(coins, &out))
        return {reply(1)};
    m_bets[player.roleId] = Bet{roleId, coins, false};
    out.push_back(reply(0));
    return out;
}

void SampleRace::payBets()
{
    const uint32_t king = finalistAt(15);
    for (auto& [bettor, bet] : m_bets)
    {
        if (bet.paid || king == 0)
            continue;
        // settle comes here again on calls after the cycle has ended, and the flag keeps a bet
        // from being paid twice.
        bet.paid = true;
        // Only notes the debt, as the bettor may not be the player asking now; pendingLocked hands
        // it over later. A bet of 1000 on the champion brings 4000.
        if (bet.roleId == king)
            m_seen[bettor].owedCoins += bet.coins * kPayout;
    }
}

// Expects settle to have run under the same lock. A player without a Seen entry, who has neither
// asked for the state nor won a bet, gets nothing.
std::vector<GameFrame> SampleRace::pendingLocked(const SamplePlayer& player, const GainSinks& sinks)
{
    std::vector<GameFrame> out;
    const auto found = m_seen.find(player.roleId);
    if (found == m_seen.end())
        return out;
    Seen& seen = found->second;
    const int64_t at = absoluteStep();
    const int step = at < 0 ? 0 : static_cast<int>(at % kSteps);
    // A step of -1 marks a player who has not asked for the state, to whom step changes are not
    // pushed.
    if (seen.step >= 0 && seen.step != step)
        out.push_back(BodyWriter()
                          .u8(static_cast<uint8_t>(step))
                          .u32(m_origin + static_cast<uint32_t>(std::max<int64_t>(at, 0) + 1) * kStepSeconds)
                          .frame(kNewStatus));
    if (seen.step >= 0)
        seen.step = step;
    for (uint8_t pos = 1; pos <= 15; ++pos)
    {
        const Entrant* e = entrant(finalistAt(pos));
        if (!e || seen.positions.count(pos))
            continue;
        seen.positions.insert(pos);
        out.push_back(BodyWriter().u32(e->roleId).str(e->name).u8(e->male).u8(e->title).u32(e->head).u8(pos).frame(
            kNewFirst));
    }
    if (seen.owedCoins != 0)
    {
        GainSinks::into(out, sinks.coin, seen.owedCoins);
        // Cleared so that the winnings are handed over once.
        seen.owedCoins = 0;
    }
    return out;
}

std::vector<GameFrame> SampleRace::pendingFor(const SamplePlayer& player, const GainSinks& sinks)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    settle();
    return pendingLocked(player, sinks);
}

std::vector<GameFrame> SampleRace::answer(const GameFrame& request, const SamplePlayer& player, Purse* purse,
                                          const GainSinks& sinks)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    settle();
    // Gathered before the request is handled, so these pushes are judged against what the player
    // knew until now.
    std::vector<GameFrame> out = pendingLocked(player, sinks);
    const auto add = [&out](std::vector<GameFrame> frames) { out.insert(out.end(), frames.begin(), frames.end()); };
    switch (request.number)
    {
    case kHistory:
        out.push_back(historyFrame(request));
        break;
    case kReplay:
    {
        BodyReader in(request.body);
        const auto found = m_battles.find(in.u64());
        if (found == m_battles.end())
            out.push_back(BodyWriter().u8(2).frame(kReplayReply));
        else
            out.push_back(BodyWriter().u8(0).raw(found->second).frame(kReplayReply));
        break;
    }
    case kFightList:
    {
        BodyReader in(request.body);
        const uint8_t group = in.u8();
        std::vector<const Entrant*> members;
        for (const Entrant& e : m_entrants)
            if (e.group == group && group != 0)
                members.push_back(&e);
        BodyWriter body;
        body.u8(group).u16(static_cast<uint16_t>(members.size()));
        for (const Entrant* e : members)
            body.u32(e->roleId).str(e->name).u64(e->power).u16(e->level).u8(e->male).u8(e->title).u32(e->head);
        out.push_back(body.frame(kFightListReply));
        break;
    }
    case kSign:
        add(signUp(player));
        break;
    case kInfo:
    {
        out.push_back(infoFrame(player));
        // The reply carries the step and the finalists: pushes start from here.
        Seen& seen = m_seen[player.roleId];
        const int64_t at = absoluteStep();
        seen.step = at < 0 ? 0 : static_cast<int>(at % kSteps);
        // Matches the remembered positions to what the reply showed. Those not shown are erased,
        // so that after a new draw their finalists count as new.
        for (uint8_t pos = 1; pos <= 15; ++pos)
            if (finalistAt(pos) != 0)
                seen.positions.insert(pos);
            else
                seen.positions.erase(pos);
        break;
    }
    case kEnter:
        add(liveFrames());
        break;
    case kPosHistory:
    {
        BodyReader in(request.body);
        const uint8_t pos = in.u8();
        const Match* decided = nullptr;
        // A match already fought still counts as undecided here until its position is shown.
        for (const Match& match : m_finalMatches)
            if (match.pos == pos && finalistAt(pos) != 0)
                decided = &match;
        if (decided)
            out.push_back(matchFrame(kPosHistoryReply, *decided, pos));
        else
            out.push_back(BodyWriter().u8(pos).frame(kPosHistoryReply));
        break;
    }
    case kIsOpen:
        out.push_back(BodyWriter().u8(1).frame(kIsOpenReply));
        break;
    case kSelfRecord:
    {
        Bytes records;
        uint16_t n = 0;
        for (const std::vector<Match>* list : {&m_groupMatches, &m_finalMatches})
            for (const Match& match : *list)
                if (match.atk == player.roleId || match.def == player.roleId)
                {
                    writeMatch(records, match);
                    ++n;
                }
        out.push_back(BodyWriter().u16(n).raw(records).frame(kSelfRecordReply));
        break;
    }
    case kGuessInfo:
    {
        const auto found = m_bets.find(player.roleId);
        BodyWriter body;
        body.u32(found == m_bets.end() ? 0 : found->second.coins).u32(found == m_bets.end() ? 0 : found->second.roleId);
        body.u16(3);
        for (uint32_t coins : kCoinChoices)
            body.u32(coins);
        out.push_back(body.frame(kGuessInfoReply));
        break;
    }
    case kGuess:
        add(guess(request, player, purse));
        break;
    // kLeave lands here: it is registered but changes nothing, so only owed pushes go back.
    default:
        break;
    }
    return out;
}

void SampleRace::answer(GameServer& server, const PlayingOf& playing, const GainSinks& sinks, const Report& report)
{
    // The account is looked up for each request, so a change of player needs no new registration,
    // and the local copy keeps its race and purse alive during the answer.
    for (uint16_t number : {kHistory, kReplay, kFightList, kSign, kInfo, kEnter, kLeave, kPosHistory, kIsOpen,
                            kSelfRecord, kGuessInfo, kGuess})
        server.reply(number, [playing, sinks, report](const GameFrame& request) {
            const Playing now = playing();
            std::vector<GameFrame> frames = now.race->answer(request, now.player, now.purse.get(), sinks);
            // The frames may begin with owed pushes, so the reply is picked out by its number. Its
            // first byte is 0 on success, and refusals are not reported.
            if (report && (request.number == kSign || request.number == kGuess || request.number == kReplay))
                for (const GameFrame& frame : frames)
                    if ((frame.number == kSignReply || frame.number == kGuessReply || frame.number == kReplayReply) &&
                        !frame.body.empty() && frame.body[0] == 0)
                        report(request.number == kSign    ? "tournament signed up"
                               : request.number == kGuess ? "tournament bet placed"
                                                          : "tournament replay sent");
            return frames;
        });
}
} // namespace zrntest
