/*
 * Parses a sweep reply into a list of rounds and one merged bonus list. The reader and the reward
 * objects take turns on the same buffer, so the reads must stay in wire order: a byte, the round
 * count, the rounds, the list count, the lists. When a read fails, what came before it is kept and
 * false is returned.
 */
#include "adventure/ZRN_OnekeySweepData.h"

#include "base/RefArray.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_RewardInfo.h"

ZRN_OnekeySweepData::ZRN_OnekeySweepData() = default;

ZRN_OnekeySweepData::~ZRN_OnekeySweepData() = default;

void ZRN_OnekeySweepData::cleanUp()
{
    m_vRounds.clear();
    m_vBonus.clear();
    m_nRewardLength = 0;
}

bool ZRN_OnekeySweepData::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    cleanUp();
    ZRN_MsgFieldReader reader(buffer);
    // Read only to move past it to the count; its value is not kept.
    reader.u8();
    // The count of round blocks is 16 bits wide: every block is read, whatever the count.
    m_nRewardLength = reader.u16();
    if (!reader.isComplete())
        return false;
    for (uint16_t i = 0; i < m_nRewardLength; ++i)
    {
        ZRN_RewardInfo* round = ZRN_RewardInfo::create();
        const bool read = round->readMsgBufferReward(buffer);
        // Stored before the check, so a round that broke off midway still appears in the list.
        m_vRounds.pushBack(round);
        if (!read)
            return false;
    }
    const uint16_t lists = reader.u16();
    if (!reader.isComplete())
        return false;
    // One object serves all the lists, since merging copies each reward's type, value and count
    // out of it before the next read.
    engine::RefPtr<ZRN_RewardInfo> list(ZRN_RewardInfo::create());
    for (uint16_t i = 0; i < lists; ++i)
    {
        const bool read = list->readMsgBuffer(buffer);
        // Merged before the check too, so rewards read ahead of a cut still count.
        mergeBonus(*list);
        if (!read)
            return false;
    }
    return true;
}

void ZRN_OnekeySweepData::mergeBonus(const ZRN_RewardInfo& list)
{
    engine::RefArray* rewards = list.getRewardArray();
    for (std::size_t i = 0; rewards && i < rewards->count(); ++i)
    {
        auto* reward = dynamic_cast<ZRN_RewardData*>(rewards->objectAtIndex(i));
        if (!reward)
            break;
        mergeReward(m_vBonus, *reward);
    }
}

void ZRN_OnekeySweepData::mergeReward(engine::RefVector<ZRN_RewardData>& list, const ZRN_RewardData& reward)
{
    // Type and value together identify a reward: 5 of an item and then 3 of the same give one
    // entry of 8, while the same value under another type gets its own.
    for (ZRN_RewardData* known : list)
        if (known->getType() == reward.getType() && known->getValue() == reward.getValue())
        {
            known->setCount(known->getCount() + reward.getCount());
            return;
        }
    // A fresh copy goes in, so adding to its count later cannot alter the source list.
    list.pushBack(ZRN_RewardData::create(reward.getType(), reward.getValue(), reward.getCount()));
}

void ZRN_OnekeySweepData::getRewardData(engine::RefVector<ZRN_RewardInfo>& rounds) const
{
    // Replaces whatever the caller's list held.
    rounds = m_vRounds;
}
