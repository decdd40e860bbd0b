/*
 * Keeps one player's task lists, activity points, level and experience in memory and turns task
 * requests into reply and push frames. A claim marks the task as claimed, builds the reply, then
 * applies the rewards in order, which can open activity boxes, raise the level and advance an
 * achievement, each change adding its own push. The public methods that read or change this state
 * lock one mutex, while the private helpers expect it to be held already. List numbers in requests
 * and pushes start at 1, so list n is stored at lists[n - 1].
 */
#include "TaskMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"

namespace zrntest
{
namespace
{
// List numbers as they are sent, starting at 1; subtract 1 to index `lists`.
constexpr uint8_t kDaily = 2;
constexpr uint8_t kAchievement = 3;
constexpr uint8_t kActive = 4;
constexpr uint8_t kRewardCoin = 1;
constexpr uint8_t kRewardGold = 2;
constexpr uint8_t kRewardExp = 4;
constexpr uint8_t kRewardItem = 6;
constexpr uint8_t kRewardPoints = 8;

SampleTask task(uint32_t id, std::string name, std::string desc, uint8_t status, uint32_t num, uint32_t all,
                uint32_t functionType, std::vector<SampleReward> rewards, uint32_t param = 0)
{
    SampleTask t;
    t.id = id;
    t.name = std::move(name);
    t.desc = std::move(desc);
    t.status = status;
    t.triggerNum = num;
    t.triggerAll = all;
    t.functionType = functionType;
    t.param = param;
    t.icon = "icon/task_icon.png";
    t.rewards = std::move(rewards);
    return t;
}
}

// Fills lists 2 to 5 and leaves list 1 empty; taskInfo() still sends it, with a count of 0.
std::shared_ptr<SampleTasks> SampleTasks::sample(uint16_t level, uint64_t exp, std::vector<uint32_t> expNeeds)
{
    auto tasks = std::make_shared<SampleTasks>();
    tasks->m_level = level;
    tasks->m_exp = exp;
    tasks->m_expNeeds = std::move(expNeeds);
    tasks->lists[kDaily - 1] = {
        task(2001, "每日签到", "{ffe4a0|登录游戏}即可完成", 3, 1, 1, 101, {{kRewardExp, 0, 150}, {kRewardPoints, 0, 20}}),
        task(2002, "闯荡江湖", "通关任意关卡{66ff66|3}次", 3, 3, 3, 103, {{kRewardCoin, 0, 500}, {kRewardPoints, 0, 20}},
             258),
        task(2003, "切磋武艺", "参与竞技场挑战{66ff66|5}次", 2, 1, 5, 503, {{kRewardGold, 0, 10}, {kRewardPoints, 0, 20}}),
    };
    // For a box, triggerAll is the activity points it needs: claim() compares the player's points
    // with it. The boxes start in status 2 and become claimable at 20, 40, 60 and 80 points.
    tasks->lists[kActive - 1] = {
        task(4001, "", "20", 2, 0, 20, 0, {{kRewardCoin, 0, 1000}}),
        task(4002, "", "40", 2, 0, 40, 0, {{kRewardCoin, 0, 2000}}),
        task(4003, "", "60", 2, 0, 60, 0, {{kRewardGold, 0, 20}}),
        task(4004, "", "80", 2, 0, 80, 0, {{kRewardItem, 10, 1}}),
    };
    tasks->lists[4] = {
        task(5001, "每周历练", "本周通关关卡{66ff66|20}次", 2, 4, 20, 103, {{kRewardCoin, 0, 5000}}, 1),
        task(5002, "每周论剑", "本周竞技场获胜{66ff66|10}次", 3, 10, 10, 503, {{kRewardGold, 0, 50}}),
    };
    // The level achievement is set from the level passed in: level 3 gives status 2 with progress
    // 3 of 5, level 7 gives status 3 with progress 5 of 5.
    tasks->lists[kAchievement - 1] = {
        task(kDailyAchievement, "勤勉不辍", "完成2个每日任务", 2, 0, 2, 402, {{kRewardGold, 0, 30}}),
        task(3002, "初出茅庐", "角色达到5级", level >= 5 ? 3 : 2, level >= 5 ? 5 : level, 5, 101, {{kRewardCoin, 0, 3000}}),
        task(3003, "小有名气", "完成首次登录", 3, 1, 1, 101, {{kRewardExp, 0, 80}, {kRewardItem, 10, 2}}),
    };
    return tasks;
}

std::vector<SampleTask> SampleTasks::list(uint8_t number) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returns a copy, so the caller can read it after the lock is released. A number outside 1 to
    // 5 gives an empty list.
    return number >= 1 && number <= 5 ? lists[number - 1] : std::vector<SampleTask>();
}

uint16_t SampleTasks::activePoint() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_activePoint;
}

uint16_t SampleTasks::level() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_level;
}

uint64_t SampleTasks::exp() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_exp;
}

void SampleTasks::writeTask(BodyWriter& body, const SampleTask& t)
{
    body.u32(t.id).str(t.name).str(t.desc).u8(t.status).u32(t.triggerNum).u32(t.triggerAll);
    body.u32(t.functionType).u32(t.param).str(t.icon).u16(static_cast<uint16_t>(t.rewards.size()));
    for (const SampleReward& reward : t.rewards)
    {
        body.u8(reward.type);
        // Both forms take four bytes, so a reader has to look at the type to tell them apart. Item
        // amounts are cut to 16 bits.
        if (reward.type == kRewardItem)
            body.u16(reward.id).u16(static_cast<uint16_t>(reward.amount));
        else
            body.u32(reward.amount);
    }
}

GameFrame SampleTasks::taskInfo() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BodyWriter body;
    for (const std::vector<SampleTask>& tasks : lists)
    {
        body.u16(static_cast<uint16_t>(tasks.size()));
        for (const SampleTask& t : tasks)
            writeTask(body, t);
    }
    body.u16(m_activePoint);
    return body.frame(kTaskInfo);
}

// The caller holds m_mutex and passes a list number from 1 to 5, which is not checked here. The
// pointer leads into the list itself, so changes through it are kept; it is null when the id is
// not in that list.
SampleTask* SampleTasks::find(uint8_t list, uint32_t id)
{
    for (SampleTask& t : lists[list - 1])
        if (t.id == id)
            return &t;
    return nullptr;
}

// Builds a push for a single changed task. It does not lock, because claim() calls it with m_mutex
// held.
GameFrame SampleTasks::change(uint8_t list, const SampleTask& t) const
{
    BodyWriter body;
    body.u8(list).u16(1);
    writeTask(body, t);
    body.u16(0);
    return body.frame(kTaskChange);
}

// The caller holds m_mutex. Frames are appended to `out`, so they follow whatever the caller has
// put there.
void SampleTasks::gainExp(uint32_t amount, std::vector<GameFrame>& out)
{
    // The experience is the total: level L is left once it reaches the needs of levels 1..L.
    m_exp += amount;
    const uint16_t before = m_level;
    uint64_t reach = 0;
    for (uint16_t l = 1; l <= m_level && l <= m_expNeeds.size(); ++l)
        reach += m_expNeeds[l - 1];
    // With needs {100, 200, 300}, level 1 and a total of 310, the first threshold is 100 and gives
    // level 2, the next is 300 and gives level 3. The loop then stops, since the level never rises
    // here beyond the number of needs.
    while (m_level < m_expNeeds.size() && m_exp >= reach)
    {
        ++m_level;
        reach += m_expNeeds[m_level - 1];
    }
    // The experience push goes out even if the level stays. Several levels gained at once give a
    // single level push with the final level.
    out.push_back(BodyWriter().u64(m_exp).frame(kExpPush));
    if (m_level != before)
        out.push_back(BodyWriter().u16(m_level).frame(kLevelPush));
}

std::vector<GameFrame> SampleTasks::addExp(uint32_t amount)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<GameFrame> out;
    gainExp(amount, out);
    return out;
}

std::vector<GameFrame> SampleTasks::claim(const GameFrame& request)
{
    BodyReader reader(request.body);
    const uint8_t op = reader.u8();
    const uint32_t id = reader.u32();
    std::lock_guard<std::mutex> lock(m_mutex);
    uint8_t list = 0;
    SampleTask* found = nullptr;
    // An op other than 2 or a reader not at its end skips the search, so such a request gets the
    // same code 1 as an unknown id. The first list holding the id wins.
    for (uint8_t number = 1; number <= 5 && !found && reader.atEnd() && op == 2; ++number)
        if ((found = find(number, id)))
            list = number;
    if (!found)
        return {BodyWriter().u8(1).frame(kClaimError)};
    // Status 3 is the claimable one. A second claim of the same task finds status 4 and is refused
    // here, so rewards are given once.
    if (found->status != 3)
        return {BodyWriter().u8(4).frame(kClaimError)};

    // Set before the copy is taken, so that the reply and the task push both carry the claimed
    // status.
    found->status = 4;
    const SampleTask claimed = *found;
    BodyWriter reply;
    reply.u8(list).u32(id).u8(claimed.status).u16(static_cast<uint16_t>(claimed.rewards.size()));
    for (const SampleReward& reward : claimed.rewards)
    {
        reply.u8(reward.type);
        if (reward.type == kRewardItem)
            reply.u16(reward.id).u16(static_cast<uint16_t>(reward.amount));
        else
            reply.u32(reward.amount);
    }
    std::vector<GameFrame> out{reply.frame(kClaimReply), change(list, claimed)};

    // Points and experience change the state kept here; coins, gold and items appear just in the
    // reply.
    for (const SampleReward& reward : claimed.rewards)
    {
        if (reward.type == kRewardPoints)
        {
            m_activePoint = static_cast<uint16_t>(m_activePoint + reward.amount);
            out.push_back(BodyWriter().u16(m_activePoint).frame(kActivePoint));
            // Only boxes still in status 2 are opened, so one already open or claimed is not
            // pushed again. Two daily claims of 20 points each open the 20 box first and the 40
            // box second.
            for (SampleTask& box : lists[kActive - 1])
                if (box.status == 2 && m_activePoint >= box.triggerAll)
                {
                    box.status = 3;
                    box.triggerNum = box.triggerAll;
                    out.push_back(change(kActive, box));
                }
        }
        if (reward.type == kRewardExp)
            gainExp(reward.amount, out);
    }
    // Counting stops once the achievement has left status 2. In the sample the first daily claim
    // pushes progress 1 of 2, and the second pushes 2 of 2 with status 3.
    if (list == kDaily)
        if (SampleTask* achievement = find(kAchievement, kDailyAchievement); achievement && achievement->status == 2)
        {
            ++achievement->triggerNum;
            if (achievement->triggerNum >= achievement->triggerAll)
                achievement->status = 3;
            out.push_back(change(kAchievement, *achievement));
        }
    return out;
}

void SampleTasks::answer(GameServer& server, const std::shared_ptr<SampleTasks>& tasks)
{
    // The handlers hold their own shared pointer, which keeps the task book alive as long as they
    // are registered.
    server.reply(kTaskLoading, [tasks](const GameFrame&) { return std::vector<GameFrame>{tasks->taskInfo()}; });
    server.reply(kClaim, [tasks](const GameFrame& request) { return tasks->claim(request); });
}
}
