/*
 * Holds one task record: it is read from a server message or taken over from a newer copy, and
 * both paths end by recomputing the weight from the status. The list number is not part of the
 * message, so the owner sets it with setType. Rewards are kept one holder per entry and visited
 * through forEachReward.
 */
#include "player/ZRN_TaskData.h"

#include <ostream>

#include "base/RefArray.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/tables/ZRN_RewardData.h"

ZRN_TaskData::ZRN_TaskData() = default;

ZRN_TaskData::~ZRN_TaskData() = default;

ZRN_TaskData* ZRN_TaskData::create()
{
    auto* task = new ZRN_TaskData();
    task->autorelease();
    return task;
}

bool ZRN_TaskData::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    m_rewards.clear();
    ZRN_MsgFieldReader reader(buffer);
    // The reads follow the order of the fields in the message; moving one shifts everything after
    // it.
    m_nTaskId = reader.u32();
    reader.into(m_szName);
    reader.into(m_szDesc);
    m_nStatus = reader.u8();
    m_nTriggerNum = reader.u32();
    m_nTriggerAll = reader.u32();
    m_nFunctionType = reader.u32();
    m_nParam = reader.u32();
    reader.into(m_szIcon);
    reader.readList([&] {
        ZRN_RewardInfo* info = ZRN_RewardInfo::create();
        if (ZRN_RewardData* reward = ZRN_RewardData::readRewardView(reader))
            info->getRewardArray()->addObject(reward);
        // Added even when it holds no reward, so the entries stay in line with those of the
        // message.
        m_rewards.pushBack(info);
    });
    updateWeightValue();
    // On false the record has already been overwritten, not left at its old values.
    return reader.isComplete();
}

void ZRN_TaskData::print(std::ostream& out) const
{
    // The cast prints the status as a number; a uint8_t would come out as a character.
    out << "Id:" << m_nTaskId << " Name:" << m_szName << " Icon:" << m_szIcon << " Status:" << unsigned(m_nStatus)
        << " Num:" << m_nTriggerNum << " All:" << m_nTriggerAll << " Type:" << m_nFunctionType;
}

void ZRN_TaskData::forEachReward(const std::function<void(ZRN_RewardData*)>& visit) const
{
    for (ZRN_RewardInfo* info : m_rewards)
        if (engine::RefArray* array = info->getRewardArray())
            for (std::size_t i = 0; i < array->count(); ++i)
                if (auto* reward = dynamic_cast<ZRN_RewardData*>(array->objectAtIndex(i)))
                    visit(reward);
}

void ZRN_TaskData::updateWeightValue()
{
    // At most one term applies, so claimable gives 1000 + 100 = 1100. setStatus does not call
    // this; after it the weight stays old until this runs.
    m_nWeight = 1000 + (m_nStatus == kClaimable ? 100 : 0) + (m_nStatus == kInProgress ? 10 : 0) +
                (m_nStatus == kClaimed ? 1 : 0);
}

ZRN_TaskData& ZRN_TaskData::operator=(const ZRN_TaskData& other)
{
    if (this == &other)
        return *this;
    // m_szIcon, m_nParam and m_nType are left out on purpose of the rule that they belong to this
    // record.
    m_nTaskId = other.m_nTaskId;
    m_szName = other.m_szName;
    m_szDesc = other.m_szDesc;
    m_nStatus = other.m_nStatus;
    m_nTriggerNum = other.m_nTriggerNum;
    m_nTriggerAll = other.m_nTriggerAll;
    m_rewards = other.m_rewards;
    m_nFunctionType = other.m_nFunctionType;
    // A task that changed status must sort by its new one.
    updateWeightValue();
    return *this;
}

int ZRN_TaskData::statusRank(uint8_t status)
{
    // Ranks differ from weights for unknown statuses: status 0 has rank 1, above claimed, yet
    // weight 1000, below claimed's 1001.
    if (status > kClaimable)
        return 0;
    return status < kClaimable ? 1 : 2;
}
