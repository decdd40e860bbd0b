/*
 * Reads the numbers and the item rewards of an explore result as two separate steps, so each
 * message type can call them in its own order. Both stop at the first field they cannot read and
 * keep what was read before it.
 */
#include "adventure/ZRN_ExploreGains.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"

ZRN_ExploreGains::~ZRN_ExploreGains() = default;

bool ZRN_ExploreGains::readRewards(ZRN_MsgBuffer& buffer)
{
    m_vRewards.clear();
    uint16_t count = 0;
    if (!buffer.readU16(count))
        return false;
    ZRN_MsgFieldReader reader(buffer);
    for (uint16_t i = 0; i < count; ++i)
    {
        ZRN_RewardData* reward = ZRN_RewardData::readIdNum(reader, ZRN_RewardData::kKindItem);
        // Checked before the push, so a reward cut short is not stored.
        if (!reader.isComplete())
            return false;
        m_vRewards.pushBack(reward);
    }
    return true;
}

bool ZRN_ExploreGains::readNumbers(ZRN_MsgBuffer& buffer)
{
    return buffer.readU32(m_nRoleExp) && buffer.readU32(m_nGerExp) && buffer.readU32(m_nCoin) && buffer.readU8(m_nCrit);
}
