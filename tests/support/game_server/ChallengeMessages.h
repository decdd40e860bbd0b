#ifndef ZRN_TESTS_GAME_SERVER_CHALLENGEMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_CHALLENGEMESSAGES_H

#include "GainSinks.h"
#include "GameFrame.h"
#include "SamplePlayer.h"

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

// One difficulty of "config/chapter_resources.xml".
struct ChallengeLevel
{
    uint16_t needLevel = 0;
    uint32_t fighting = 0;
    uint16_t rewardId = 0;
    uint32_t rewardValue = 0;
};

// The two daily challenges of one player as the stand-in game server keeps them: per mode
// (1 gold, 2 second) the fights left today and the cool-down end. A fight plays the player's
// formation against a team as strong as the difficulty's recommended power (the player's own
// partners, their attack and hit points scaled to it) with the battle-record generator, so
// the stronger side usually wins. A won fight costs one fight and pays coins and the
// difficulty's reward; every fight starts the cool-down. A new day (by the clock) gives every
// mode its fights again and ends the cool-downs.
//
//   10217 u8 mode ->                10218 u8 mode, u16 fights left, u32 cool-down end
//   10219 u8 mode, u8 difficulty -> the gains' pushes; 10220 u8 mode, u8 result (0 fought,
//                                   1 no fights left, 2 cooling down, 3 level too low, 4 no such
//                                   difficulty); 0: u32 cool-down end, u8 0, u32 coins, u16 reward
//                                   flag, item view, u16 1, battle record
class SampleChallenges
{
public:
    static constexpr uint16_t kInfo = 10217;
    static constexpr uint16_t kInfoReply = 10218;
    static constexpr uint16_t kFight = 10219;
    static constexpr uint16_t kFightReply = 10220;
    static constexpr uint16_t kFightsPerDay = 5;
    static constexpr uint32_t kCoolDownSeconds = 600;
    // Coins of a won fight, per difficulty number.
    static constexpr uint32_t kCoinsPerDifficulty = 1000;

    using Levels = std::map<uint8_t, std::vector<ChallengeLevel>>;
    using Clock = std::function<uint32_t()>;

    // The difficulties of both modes in the file below the directory; none without it.
    static Levels readLevels(const std::string& configDir);

    // The clock defaults to the wall clock.
    SampleChallenges(Levels levels, SamplePlayer player, Clock clock = {});

    GameFrame info(const GameFrame& request);
    std::vector<GameFrame> fight(const GameFrame& request, const GainSinks& sinks);

    uint16_t fightsLeft(uint8_t mode);
    uint32_t coolDown(uint8_t mode);
    uint32_t fights() const;

    using StateOf = std::function<std::shared_ptr<SampleChallenges>()>;
    // Told of every fight played, as "daily challenge 1 difficulty 2 won" or "... lost".
    using Report = std::function<void(const std::string&)>;
    // Answers 10217 and 10219 from the challenges of the account playing.
    static void answer(GameServer& server, const StateOf& playing, const GainSinks& sinks = {},
                       const Report& report = {});

private:
    struct Mode
    {
        uint16_t left = kFightsPerDay;
        uint32_t coolDown = 0;
    };
    // The mode after a new day's reset; null for an unknown mode.
    Mode* modeOf(uint8_t mode);

    mutable std::mutex m_mutex;
    Levels m_levels;
    SamplePlayer m_player;
    Clock m_clock;
    std::map<uint8_t, Mode> m_modes;
    uint32_t m_day = 0;
    uint32_t m_fights = 0;
};
}

#endif
