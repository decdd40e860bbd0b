/*
 * Reads the rewards before the numbers, their order in the message; a failed first part skips the
 * second.
 */
#include "adventure/ZRN_CheckCaseRewardData.h"

ZRN_CheckCaseRewardData::ZRN_CheckCaseRewardData() = default;

ZRN_CheckCaseRewardData::~ZRN_CheckCaseRewardData() = default;

bool ZRN_CheckCaseRewardData::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    return readRewards(buffer) && readNumbers(buffer);
}
