/*
 * Turns a task's rewards into one line of text, with tasksRewards collecting what rewardText makes
 * of each reward.
 */
#include "player/ZRN_TaskRewardText.h"

#include "framework/tables/ZRN_RewardData.h"
#include "player/ZRN_TaskData.h"

namespace ZRN_TaskRewardText
{
std::string rewardText(const ZRN_RewardData& reward)
{
    // The templates name items and partners; the currencies have names of their own here.
    if (!reward.getIsCoin() && !reward.getIsExp() && !reward.getIsRepu())
    {
        const std::string text = reward.getText();
        // An empty template text falls through to the name built below from kind and value.
        if (!text.empty())
            return text;
    }
    std::string name;
    if (reward.getIsCoin())
        name = "铜钱";
    else if (reward.getIsExp())
        name = "经验";
    else if (reward.getIsRepu())
        name = "声望";
    else if (reward.getType() == ZRN_RewardData::kKindPartner)
        name = "侠客" + std::to_string(reward.getValue());
    else
        name = "物品" + std::to_string(reward.getValue());
    // A reward that is neither currency nor partner, with value 12, count 3 and no template text,
    // gives "物品12×3".
    return name + "×" + std::to_string(reward.getCount());
}

std::string tasksRewards(const ZRN_TaskData& task)
{
    std::string text;
    task.forEachReward([&text](ZRN_RewardData* reward) {
        if (reward->getValue() != 0)
            text += rewardText(*reward);
    });
    return text;
}
}
