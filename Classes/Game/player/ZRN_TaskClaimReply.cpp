/*
 * Decodes the replies to a task claim: the rewards on success, or a code turned into a message on
 * failure. Both functions read from the message body and keep no state between calls.
 */
#include "player/ZRN_TaskClaimReply.h"

#include <string>

#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace ZRN_TaskClaimReply
{
engine::RefVector<ZRN_RewardData> readRewards(ZRN_MsgBuffer& body, bool skipZeroIds)
{
    ZRN_MsgFieldReader reader(body);
    // Steps over the list number (1 byte), task id (4) and status (1), 6 bytes in all.
    reader.skip(1 + 4 + 1);
    engine::RefVector<ZRN_RewardData> rewards;
    reader.readList([&] {
        // Each view is read before it is filtered, so the reader moves on even when the reward is
        // dropped. With skipZeroIds, values 0, 7, 0 leave one reward.
        ZRN_RewardData* reward = ZRN_RewardData::readRewardView(reader);
        if (reward && (!skipZeroIds || reward->getValue() != 0))
            rewards.pushBack(reward);
    });
    return rewards;
}

void showError(ZRN_MsgBuffer& body, const char* missingText)
{
    ZRN_MsgFieldReader reader(body);
    const char* text = nullptr;
    switch (reader.u8())
    {
    case 1:
        text = missingText;
        break;
    case 2:
        text = "等级不足";
        break;
    case 3:
        text = "参数错误";
        break;
    case 4:
        text = "状态操作不正确";
        break;
    case 5:
        text = "操作时发生不可预知的错误";
        break;
    default:
        break;
    }
    // Stays null for an unknown code, and also for code 1 when missingText is null.
    if (text)
        ZRN_ResWindow::showMessage(text);
}
}
