#ifndef ZRN_TESTS_GAME_SERVER_TRAINERROADMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_TRAINERROADMESSAGES_H

#include "BattleRecord.h"
#include "GainSinks.h"
#include "GameFrame.h"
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

// One stage of the client's "config/trainer_road.xml", as far as the server needs it.
struct RoadStage
{
    uint16_t id = 0;
    std::string name;
    std::vector<uint16_t> monsters;
};

// Who holds a stage: a generated player with a team (position, partner), or nobody (the stage's
// own team fights).
struct RoadOpponent
{
    bool player = false;
    uint32_t roleId = 0;
    std::string name;
    uint16_t level = 1;
    std::vector<std::pair<uint8_t, uint16_t>> team;
    uint32_t fightPower = 0;
};

// The trainer road of one player as the stand-in game server keeps it: the stage reached, its
// status (0 open, 1 won and its box waiting, 2 road complete), the resets left and the
// mysterious stage. Each stage has a generated opponent, stronger along the road, so that the
// sample team wins the first stages and loses later ones; fights play the player's formation
// against it with the battle-record generator. Thread-safe.
//
//   14101 ->  14102 u8 resets, u16 stage, u8 status, u8 mysterious, u16 n, n x (string, u16)
//             (the holders of the stages before the current one), then 14111 for the current
//             stage unless the road is complete
//   14103 ->  14104 u8 result (0 reset, 1 none left)
//   14105 ->  14106 u8 result (0, 1 box waiting, 2 road complete); 0: u8 won, u8 mysterious,
//             u16 1, record, u16 1, mail reward (coin and reputation)
//   14107 ->  14108 u8 result (0, 1 no mysterious stage); 0: u8 won, u16 1, record, u16 1, reward
//   14109 ->  14110 u8 result (0, 1 no stage won, 2 road complete), u16 1, reward list; on
//             success the gains' pushes and 14111 for the next stage follow
class SampleTrainerRoad
{
public:
    static constexpr uint16_t kInfo = 14101;
    static constexpr uint16_t kInfoReply = 14102;
    static constexpr uint16_t kReset = 14103;
    static constexpr uint16_t kResetReply = 14104;
    static constexpr uint16_t kFight = 14105;
    static constexpr uint16_t kFightReply = 14106;
    static constexpr uint16_t kExtFight = 14107;
    static constexpr uint16_t kExtFightReply = 14108;
    static constexpr uint16_t kBox = 14109;
    static constexpr uint16_t kBoxReply = 14110;
    static constexpr uint16_t kOpponent = 14111;
    // Every third stage won reveals the mysterious stage (id 1) when none is open.
    static constexpr int kMysteryEvery = 3;

    // The stages of "config/trainer_road.xml" below the directory, in file order.
    static std::vector<RoadStage> readStages(const std::string& configDir);
    // The opponent generated for the stage at the index.
    static RoadOpponent opponentOf(const RoadStage& stage, size_t index);

    // The player at the first stage with `resets` resets.
    SampleTrainerRoad(std::vector<RoadStage> stages, SamplePlayer player, uint8_t resets = 2);

    std::vector<GameFrame> info() const;
    GameFrame reset();
    GameFrame fight();
    GameFrame fightExt();
    // The box's coins, experience and materials go to the sinks that are set.
    std::vector<GameFrame> box(const GainSinks& sinks = {});
    // The 14111 push of the stage at the index.
    GameFrame opponent(size_t index) const;

    uint16_t currentStage() const;
    uint8_t status() const;
    uint8_t resetsLeft() const;
    uint8_t mysteriousStage() const;
    uint32_t fights() const;

    // Told of every stage fight, as "trainer road stage 3001 won" or "... lost".
    using Report = std::function<void(const std::string&)>;
    // Answers 14101, 14103, 14105, 14107 and 14109 from the road the function gives.
    static void answer(GameServer& server, const std::function<std::shared_ptr<SampleTrainerRoad>()>& road,
                       const Report& report = {}, const GainSinks& sinks = {});

private:
    // The player's formation against the opponent's team at the rank.
    BattleRecord battleAgainst(const RoadOpponent& opponent, const std::string& name, uint8_t rank,
                               uint32_t seed) const;

    mutable std::mutex m_mutex;
    std::vector<RoadStage> m_stages;
    std::vector<RoadOpponent> m_opponents;
    SamplePlayer m_player;
    size_t m_current = 0;
    uint8_t m_status = 0;
    uint8_t m_resets = 0;
    uint8_t m_mysterious = 0;
    uint32_t m_fights = 0;
    uint32_t m_wins = 0;
};
} // namespace zrntest

#endif
