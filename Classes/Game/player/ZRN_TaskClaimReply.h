#pragma once

#include <cstdint>

#include "base/RefVector.h"
#include "framework/tables/ZRN_RewardData.h"

class ZRN_MsgBuffer;

// What the task and achievement windows read of the replies to a claim.
namespace ZRN_TaskClaimReply
{
// 20106 after the list number, task id and status: u16 n, n reward views; the rewards that
// exist, and with `skipZeroIds` only those whose template id is not 0.
engine::RefVector<ZRN_RewardData> readRewards(ZRN_MsgBuffer& body, bool skipZeroIds);
// 20107: u8 code, shown as its fixed text; `missingText` is the text of code 1. Unknown codes
// show nothing.
void showError(ZRN_MsgBuffer& body, const char* missingText);
}
