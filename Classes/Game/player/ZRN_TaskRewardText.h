#pragma once

#include <string>

class ZRN_RewardData;
class ZRN_TaskData;

// Plain texts of a task's rewards for the task and achievement rows: each reward whose template
// id is not 0, by its template's name ("精炼石 x 2") or, for currencies and rewards no template
// names, by its kind and amount ("铜钱×500"), joined without separator.
namespace ZRN_TaskRewardText
{
std::string rewardText(const ZRN_RewardData& reward);
std::string tasksRewards(const ZRN_TaskData& task);
}
