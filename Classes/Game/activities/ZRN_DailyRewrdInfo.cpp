/*
 * Reads one gift group and answers which of its tiers are claimable or unclaimed. The type and
 * value come first in the message and are copied into each tier, since a tier judges by itself
 * whether it is enabled. The counts are taken from the tiers on each call, so they follow the
 * clock and the player's level.
 */
#include "activities/ZRN_DailyRewrdInfo.h"

#include "framework/net/ZRN_MsgBuffer.h"

#include <algorithm>

ZRN_DailyRewrdInfo::ZRN_DailyRewrdInfo() = default;

ZRN_DailyRewrdInfo::~ZRN_DailyRewrdInfo() = default;

bool ZRN_DailyRewrdInfo::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    uint16_t count = 0;
    if (!buffer.readU8(m_nType) || !buffer.readU32(m_nNowValue) || !buffer.readU16(count))
        return false;
    // The old tiers go only once the group's header has been read. If a later tier fails, those
    // read before it stay in the list.
    m_vRewards.clear();
    for (uint16_t i = 0; i < count; ++i)
    {
        engine::RefPtr<ZRN_DailyRewrd> tier = engine::RefPtr<ZRN_DailyRewrd>::adopt(new ZRN_DailyRewrd());
        if (!tier->readMsgBuffer(buffer))
            return false;
        tier->setType(m_nType);
        // The tier keeps its own copy; a later setNowValue on the group does not reach it.
        tier->setNowValue(m_nNowValue);
        // With a current value of 3, the tiers for days 1 and 2 are marked claimed, while the day
        // 3 tier keeps the flag the server sent.
        if (m_nType == kLoginDays && tier->getNeedValue() < m_nNowValue)
            tier->setIsGet(true);
        m_vRewards.pushBack(tier.get());
    }
    return true;
}

ZRN_DailyRewrd* ZRN_DailyRewrdInfo::getRewardByNeedValue(uint32_t need) const
{
    for (ZRN_DailyRewrd* tier : m_vRewards)
        if (tier->getNeedValue() == need)
            return tier;
    return nullptr;
}

void ZRN_DailyRewrdInfo::takeFrom(ZRN_DailyRewrdInfo& other)
{
    m_nType = other.m_nType;
    m_nNowValue = other.m_nNowValue;
    m_vRewards = other.m_vRewards;
}

int ZRN_DailyRewrdInfo::getUnGetCount() const
{
    return static_cast<int>(
        std::count_if(m_vRewards.begin(), m_vRewards.end(), [](const ZRN_DailyRewrd* tier) { return tier->getEnable(); }));
}

int ZRN_DailyRewrdInfo::getEnableCount() const
{
    return getUnGetCount();
}

bool ZRN_DailyRewrdInfo::getIsOpen() const
{
    // An empty group is not open. A tier whose need is not yet reached keeps the group open,
    // though the counts above leave it out.
    return std::any_of(m_vRewards.begin(), m_vRewards.end(),
                       [](const ZRN_DailyRewrd* tier) { return !tier->getIsGet(); });
}
