/*
 * Reads three bytes into locals and stores them only when all have arrived, so a short message
 * leaves the record as it was.
 */
#include "activities/ZRN_DailyReward.h"

#include "framework/net/ZRN_MsgBuffer.h"

ZRN_DailyReward::ZRN_DailyReward() = default;

ZRN_DailyReward::~ZRN_DailyReward() = default;

bool ZRN_DailyReward::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    uint8_t type = 0;
    uint8_t value = 0;
    uint8_t claimed = 0;
    if (!buffer.readU8(type) || !buffer.readU8(value) || !buffer.readU8(claimed))
        return false;
    m_nType = type;
    m_nValue = value;
    m_bIsGet = claimed != 0;
    return true;
}
