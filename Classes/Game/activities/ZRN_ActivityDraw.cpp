/*
 * Reads one claimable row from a message and gives filtered views of its rewards and cost. The
 * fixed fields, the reward list and the cost list are read from the same buffer in wire order, so
 * each part starts where the previous one ended. The reward getters build a new vector on each
 * call.
 */
#include "activities/ZRN_ActivityDraw.h"

#include <ostream>

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_RewardInfo.h"

ZRN_ActivityDraw* ZRN_ActivityDraw::create()
{
    auto* draw = new ZRN_ActivityDraw();
    draw->autorelease();
    return draw;
}

ZRN_ActivityDraw::ZRN_ActivityDraw() : m_pRewardInfo(ZRN_RewardInfo::create()) {}

ZRN_ActivityDraw::~ZRN_ActivityDraw() = default;

// A false return does not restore the earlier values: fields read before the failure are already
// overwritten.
bool ZRN_ActivityDraw::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    {
        ZRN_MsgFieldReader reader(buffer);
        m_nDrawID = reader.u16();
        // A fresh text: an empty wire string leaves it empty.
        std::string description;
        reader.into(description);
        m_strDescription = description;
        m_nMaxDrawTimes = reader.u16();
        m_nAlreadyDrawTimes = reader.u16();
        m_nCanDrawTimes = reader.u16();
        if (!reader.isComplete())
            return false;
    }
    if (!m_pRewardInfo->readMsgBuffer(buffer))
        return false;
    // Cleared so that a second read replaces the costs instead of appending to them.
    m_vCostInfo.clear();
    bool complete = true;
    ZRN_MsgFieldReader reader(buffer);
    reader.readList([this, &buffer, &complete] {
        ZRN_RewardInfo* cost = ZRN_RewardInfo::create();
        // The read stands left of && so that it still runs after an earlier entry failed. One
        // failure keeps complete false to the end, and the failed record is still added.
        complete = cost->readMsgBufferRewardView(buffer) && complete;
        m_vCostInfo.pushBack(cost);
    });
    return complete && reader.isComplete();
}

// Activity 7, draw 3, claimed once out of 5 and claimable twice now prints "draw 7/3 1/5 can 2".
void ZRN_ActivityDraw::print(std::ostream& out) const
{
    out << "draw " << m_nActivityID << "/" << m_nDrawID << " " << m_nAlreadyDrawTimes << "/" << m_nMaxDrawTimes
        << " can " << m_nCanDrawTimes;
}

engine::RefVector<ZRN_RewardData> ZRN_ActivityDraw::getRewards() const
{
    engine::RefVector<ZRN_RewardData> rewards;
    for (engine::Ref* object : *m_pRewardInfo->getRewardArray())
        if (auto* reward = dynamic_cast<ZRN_RewardData*>(object))
            rewards.pushBack(reward);
    return rewards;
}

engine::RefVector<ZRN_RewardData> ZRN_ActivityDraw::getShownRewards() const
{
    engine::RefVector<ZRN_RewardData> shown;
    for (ZRN_RewardData* reward : getRewards())
        if (reward->getCount() != 0)
            shown.pushBack(reward);
    return shown;
}

// Null covers both a row without cost records and a first record without entries.
ZRN_RewardData* ZRN_ActivityDraw::getFirstCost() const
{
    if (m_vCostInfo.empty())
        return nullptr;
    engine::RefArray* entries = m_vCostInfo.at(0)->getRewardArray();
    return entries->count() > 0 ? dynamic_cast<ZRN_RewardData*>(entries->objectAtIndex(0)) : nullptr;
}
