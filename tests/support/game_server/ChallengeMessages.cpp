/*
 * Plays daily challenge fights and turns their outcome into reply frames. readLevels() pulls the
 * difficulties out of the XML with regular expressions, and fight() checks a request against them,
 * builds a defender from the player's own side and runs the battle. State lives per mode and is
 * reached through modeOf(), which expects m_mutex to be held and applies the day change before
 * handing anything out. answer() connects this to the server and reads the finished reply back to
 * report the outcome.
 */
#include "ChallengeMessages.h"

#include "BattleRecord.h"
#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"

#include <ctime>
#include <fstream>
#include <regex>
#include <sstream>

namespace zrntest
{
namespace
{
constexpr uint32_t kDaySeconds = 86400;
constexpr uint64_t kDefenderRole = 90000;
const char* const kDefenderNames[] = {"", "宫廷守卫", "清兵"};

// The word boundary keeps a name from matching the tail of a longer one: "id" does not match
// inside "lv_id". A missing or non-numeric attribute gives 0.
uint32_t number(const std::string& attributes, const std::string& name)
{
    const std::regex pattern("\\b" + name + "=\"([0-9]+)\"");
    std::smatch match;
    return std::regex_search(attributes, match, pattern) ? static_cast<uint32_t>(std::stoul(match[1].str())) : 0;
}

uint32_t wallClock()
{
    return static_cast<uint32_t>(std::time(nullptr));
}

// Multiplies before dividing, so 300 scaled from power 1500 to 2000 gives 400. A zero `from`
// leaves the value as it is, and the result is at least 1.
uint32_t scaled(uint64_t value, uint32_t to, uint32_t from)
{
    const uint64_t result = from == 0 ? value : value * to / from;
    return static_cast<uint32_t>(result == 0 ? 1 : result);
}

// The player's own team, as strong as the difficulty.
BattleSide defenderOf(const BattleSide& attacker, uint8_t mode, const ChallengeLevel& level)
{
    // The mode indexes kDefenderNames, so it must already be known to be 1 or 2.
    BattleSide side = attacker;
    side.roleId = kDefenderRole + mode;
    side.name = kDefenderNames[mode];
    side.fightPower = level.fighting;
    for (BattleFighter& fighter : side.fighters)
    {
        fighter.id = side.roleId * 10 + fighter.slot;
        // Scales from attacker.fightPower, because side.fightPower already holds the difficulty's
        // power by now.
        fighter.attack = scaled(fighter.attack, level.fighting, attacker.fightPower);
        fighter.maxHp = scaled(fighter.maxHp, level.fighting, attacker.fightPower);
    }
    return side;
}
} // namespace

// Row order sets the difficulty: the first row of a chapter becomes difficulty 1. An unreadable
// file leaves the text empty and so the map too, and fight() then answers 4.
SampleChallenges::Levels SampleChallenges::readLevels(const std::string& configDir)
{
    Levels levels;
    std::ifstream file(configDir + "/chapter_resources.xml");
    std::stringstream read;
    read << file.rdbuf();
    const std::string text = read.str();
    static const std::regex chapterElement("<chapter\\b([^>]*)>([\\s\\S]*?)</chapter>");
    // The lazy attribute match leaves the slash to the self-closing branch; a greedy one could
    // swallow it and run on to a later row's closing tag.
    static const std::regex rowElement("<rewards\\b([^>]*?)(?:/>|>([\\s\\S]*?)</rewards>)");
    static const std::regex rewardElement("<reward\\b([^>]*)>");
    for (auto c = std::sregex_iterator(text.begin(), text.end(), chapterElement); c != std::sregex_iterator(); ++c)
    {
        const uint32_t type = number((*c)[1].str(), "type");
        if (type != 1 && type != 2)
            continue;
        // Kept in a named string because the iterators and matches below point into it.
        const std::string rows = (*c)[2].str();
        for (auto r = std::sregex_iterator(rows.begin(), rows.end(), rowElement); r != std::sregex_iterator(); ++r)
        {
            ChallengeLevel level;
            level.needLevel = static_cast<uint16_t>(number((*r)[1].str(), "lv_need"));
            level.fighting = number((*r)[1].str(), "fighting");
            const std::string inner = (*r)[2].str();
            std::smatch reward;
            if (std::regex_search(inner, reward, rewardElement))
            {
                level.rewardId = static_cast<uint16_t>(number(reward[1].str(), "id"));
                level.rewardValue = number(reward[1].str(), "value");
            }
            levels[static_cast<uint8_t>(type)].push_back(level);
        }
    }
    return levels;
}

SampleChallenges::SampleChallenges(Levels levels, SamplePlayer player, Clock clock)
    : m_levels(std::move(levels))
    , m_player(std::move(player))
    , m_clock(clock ? std::move(clock) : Clock(wallClock))
{
}

// Locks nothing itself, since the callers already hold the non-recursive m_mutex. The pointer is
// good until the next day change clears the map.
SampleChallenges::Mode* SampleChallenges::modeOf(uint8_t mode)
{
    if (mode != 1 && mode != 2)
        return nullptr;
    // Whole days of the clock: 86399 is day 0 and 86400 is day 1. With the wall clock the change
    // falls at midnight UTC.
    const uint32_t day = m_clock() / kDaySeconds;
    if (day != m_day)
    {
        m_day = day;
        m_modes.clear();
    }
    // A mode not yet used today is created here with its full fights and no cool-down.
    return &m_modes[mode];
}

GameFrame SampleChallenges::info(const GameFrame& request)
{
    BodyReader in(request.body);
    const uint8_t mode = in.u8();
    std::lock_guard<std::mutex> lock(m_mutex);
    const Mode* state = modeOf(mode);
    BodyWriter body;
    body.u8(mode).u16(state ? state->left : 0).u32(state ? state->coolDown : 0);
    return body.frame(kInfoReply);
}

std::vector<GameFrame> SampleChallenges::fight(const GameFrame& request, const GainSinks& sinks)
{
    BodyReader in(request.body);
    const uint8_t mode = in.u8();
    const uint8_t difficulty = in.u8();
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto refuse = [mode](uint8_t result) {
        return std::vector<GameFrame>{BodyWriter().u8(mode).u8(result).frame(kFightReply)};
    };
    Mode* state = modeOf(mode);
    const auto levels = m_levels.find(mode);
    // Must come before any use of state or levels, as either may point at nothing.
    if (!state || !in.ok() || levels == m_levels.end() || difficulty == 0 || difficulty > levels->second.size())
        return refuse(4);
    const uint32_t now = m_clock();
    if (state->left == 0)
        return refuse(1);
    // Fighting is allowed again at the exact end second: a fight at 1000 blocks up to 1599.
    if (now < state->coolDown)
        return refuse(2);
    const ChallengeLevel& level = levels->second[difficulty - 1u];
    if (m_player.level < level.needLevel)
        return refuse(3);

    BattleSetup setup;
    setup.attacker = sideOf(m_player);
    setup.defender = defenderOf(setup.attacker, mode, level);
    // m_fights makes this number differ between repeats: mode 1, difficulty 2 gives 1239 as the
    // first fight and 1240 as the second.
    const BattleRecord record = generateBattle(setup, mode * 977u + difficulty * 131u + m_fights);
    ++m_fights;
    state->coolDown = now + kCoolDownSeconds;
    std::vector<GameFrame> out;
    const bool won = record.attackerWon;
    const uint32_t coins = won ? kCoinsPerDifficulty * difficulty : 0;
    const bool rewarded = won && level.rewardId != 0 && level.rewardValue != 0;
    if (won)
    {
        // Cannot wrap below zero, since a mode with no fights left was refused above.
        --state->left;
        GainSinks::into(out, sinks.coin, coins);
        if (rewarded)
            GainSinks::into(out, sinks.item, level.rewardId, level.rewardValue);
    }
    BodyWriter body;
    body.u8(mode).u8(0).u32(state->coolDown).u8(0).u32(coins).u16(rewarded ? 1 : 0);
    if (rewarded)
        body.u16(level.rewardId).u16(0).u16(static_cast<uint16_t>(level.rewardValue));
    body.u16(1).raw(record.encode());
    // The reply goes after the gains' pushes; answer() relies on finding it at the back.
    out.push_back(body.frame(kFightReply));
    return out;
}

uint16_t SampleChallenges::fightsLeft(uint8_t mode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Mode* state = modeOf(mode);
    return state ? state->left : 0;
}

uint32_t SampleChallenges::coolDown(uint8_t mode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Mode* state = modeOf(mode);
    return state ? state->coolDown : 0;
}

// A running total that a new day does not reset; refused requests are not counted.
uint32_t SampleChallenges::fights() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fights;
}

void SampleChallenges::answer(GameServer& server, const StateOf& playing, const GainSinks& sinks,
                              const Report& report)
{
    server.reply(kInfo, [playing](const GameFrame& request) { return std::vector<GameFrame>{playing()->info(request)}; });
    server.reply(kFight, [playing, sinks, report](const GameFrame& request) {
        std::vector<GameFrame> frames = playing()->fight(request, sinks);
        // The reply comes last; a fight played pays coins only when won.
        BodyReader reply(frames.back().body);
        const uint8_t mode = reply.u8();
        const uint8_t result = reply.u8();
        // Skips the cool-down end and the zero byte to reach the coins, so these reads must follow
        // the layout fight() writes. A refusal ends after the result.
        reply.u32();
        reply.u8();
        const uint32_t coins = reply.u32();
        if (report && reply.ok() && result == 0)
        {
            BodyReader asked(request.body);
            asked.u8();
            report("daily challenge " + std::to_string(mode) + " difficulty " + std::to_string(asked.u8()) +
                   (coins != 0 ? " won" : " lost"));
        }
        return frames;
    });
}
}
