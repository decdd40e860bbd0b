#ifndef ZRN_TESTS_GAME_SERVER_TASKMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_TASKMESSAGES_H

#include "GameFrame.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zrntest
{
class GameServer;
class BodyWriter;

// One reward of a task as a typed reward view: u8 type, then u32 amount (1 coins, 2 gold,
// 4 experience, 8 activity points) or u16 template id, u16 amount (6 item).
struct SampleReward
{
    uint8_t type = 0;
    uint16_t id = 0;
    uint32_t amount = 0;
};

struct SampleTask
{
    uint32_t id = 0;
    std::string name;
    std::string desc;
    uint8_t status = 2;
    uint32_t triggerNum = 0;
    uint32_t triggerAll = 1;
    uint32_t functionType = 0;
    uint32_t param = 0;
    std::string icon;
    std::vector<SampleReward> rewards;
};

// The task lists of one player as the stand-in game server keeps them, with the player's level
// and experience: claims change them as the server would. Thread-safe: the server thread
// answers from it while a test reads it.
//
//   20103 -> 20104  the five lists and the activity points
//   20105 (u8 op 2, u32 id) -> 20106 (list, id, 4, the rewards), then the pushes:
//     20108 the claimed task; a daily task adds its activity points (20102), opens the boxes
//     they reach and advances the daily-task achievement (20108 lists 4 and 3); experience
//     gives 10108 and, when a level is reached, 10107
//   a task that is not claimable -> 20107 code 4; an unknown id -> 20107 code 1
class SampleTasks
{
public:
    static constexpr uint16_t kTaskLoading = 20103;
    static constexpr uint16_t kTaskInfo = 20104;
    static constexpr uint16_t kClaim = 20105;
    static constexpr uint16_t kClaimReply = 20106;
    static constexpr uint16_t kClaimError = 20107;
    static constexpr uint16_t kActivePoint = 20102;
    static constexpr uint16_t kTaskChange = 20108;
    static constexpr uint16_t kLevelPush = 10107;
    static constexpr uint16_t kExpPush = 10108;
    // The achievement that counts claimed daily tasks.
    static constexpr uint32_t kDailyAchievement = 3001;

    // Two claimable daily tasks, one in progress, four boxes, two weekly tasks and three
    // achievements, for a player of the level and experience; `expNeeds[i]` is the experience
    // level i + 1 needs (the
    // experience is the total gained).
    static std::shared_ptr<SampleTasks> sample(uint16_t level, uint64_t exp, std::vector<uint32_t> expNeeds);

    std::vector<SampleTask> list(uint8_t number) const;
    uint16_t activePoint() const;
    uint16_t level() const;
    uint64_t exp() const;

    GameFrame taskInfo() const;
    std::vector<GameFrame> claim(const GameFrame& request);
    // Experience from elsewhere (an explore): the exp push, and the level push when it rose.
    std::vector<GameFrame> addExp(uint32_t amount);

    // Answers 20103 and 20105 from this book.
    static void answer(GameServer& server, const std::shared_ptr<SampleTasks>& tasks);

    // One record as 20104 and 20108 carry it.
    static void writeTask(BodyWriter& body, const SampleTask& task);

    std::vector<SampleTask> lists[5];

private:
    SampleTask* find(uint8_t list, uint32_t id);
    GameFrame change(uint8_t list, const SampleTask& task) const;
    void gainExp(uint32_t amount, std::vector<GameFrame>& out);

    mutable std::mutex m_mutex;
    uint16_t m_activePoint = 0;
    uint16_t m_level = 1;
    uint64_t m_exp = 0;
    std::vector<uint32_t> m_expNeeds;
};
}

#endif
