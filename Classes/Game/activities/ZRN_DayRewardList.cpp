/*
 * Keeps the rewards and the status bytes of the calendar days in two parallel lists that are
 * filled from server messages and read by index. The two lists are refilled by separate calls, so
 * their lengths can differ and callers must not assume that they match. A claim reply later
 * changes a single status in place, and the status queries work from whatever the list then holds.
 */
#include "activities/ZRN_DayRewardList.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "social/ZRN_MailReward.h"

#include <algorithm>

ZRN_DayRewardList::ZRN_DayRewardList() = default;

ZRN_DayRewardList::~ZRN_DayRewardList() = default;

void ZRN_DayRewardList::clear()
{
    m_vRewards.clear();
    m_vStatus.clear();
}

bool ZRN_DayRewardList::readRewards(ZRN_MsgBuffer& body)
{
    // The old rewards go before anything is read. When a read fails part way, the rewards read so
    // far stay in the list and the caller gets false.
    m_vRewards.clear();
    uint16_t count = 0;
    if (!body.readU16(count))
        return false;
    for (uint16_t i = 0; i < count; ++i)
    {
        ZRN_MailReward* reward = ZRN_MailReward::create();
        if (!reward->readMsgBuffer(body))
            return false;
        m_vRewards.pushBack(reward);
    }
    return true;
}

bool ZRN_DayRewardList::readBytes(ZRN_MsgBuffer& body, std::vector<uint8_t>& out)
{
    out.clear();
    uint16_t count = 0;
    if (!body.readU16(count))
        return false;
    for (uint16_t i = 0; i < count; ++i)
    {
        uint8_t value = 0;
        if (!body.readU8(value))
            return false;
        out.push_back(value);
    }
    return true;
}

bool ZRN_DayRewardList::recvDayStatus(ZRN_MsgBuffer& body)
{
    uint8_t result = 0;
    uint8_t day = 0;
    uint8_t status = 0;
    // The result is tested before the day is read, because a refusal carries no further bytes.
    if (!body.readU8(result) || result != kDone || !body.readU8(day) || !body.readU8(status))
        return false;
    // Day 0 wraps to 255 and so lies beyond any calendar.
    const uint8_t index = static_cast<uint8_t>(day - 1);
    // Day 3 sets index 2. A day past the end of the list changes nothing but still returns true,
    // so true means that the claim was accepted, not that a status changed.
    if (index < m_vStatus.size())
        m_vStatus[index] = status;
    return true;
}

ZRN_MailReward* ZRN_DayRewardList::getReward(size_t index) const
{
    return m_vRewards.at(index);
}

bool ZRN_DayRewardList::getStatus(size_t index, uint8_t& status) const
{
    if (index >= m_vStatus.size())
        return false;
    status = m_vStatus[index];
    return true;
}

bool ZRN_DayRewardList::hasStatus(uint8_t status) const
{
    return std::find(m_vStatus.begin(), m_vStatus.end(), status) != m_vStatus.end();
}

bool ZRN_DayRewardList::hasStatusOtherThan(uint8_t status) const
{
    // An empty list gives false, here and in hasStatus.
    return std::any_of(m_vStatus.begin(), m_vStatus.end(), [status](uint8_t each) { return each != status; });
}

size_t ZRN_DayRewardList::getVisibleIndex(size_t days) const
{
    if (days < 2)
        return 0;
    // Statuses 3, 3, 2, 1 with days 4 give index 2; four times 3 gives index 3. A day without a
    // status is passed over.
    for (size_t i = 0; i < days; ++i)
    {
        uint8_t status = 0;
        if (getStatus(i, status) && (status == kOpen || status == kNoMark))
            return i;
    }
    return days - 1;
}

void ZRN_DayRewardList::showRewards(const ZRN_MailReward& rewards, uint32_t factor)
{
    engine::RefVector<ZRN_RewardData> all;
    rewards.getAllReward(all);
    engine::RefVector<ZRN_RewardData> shown;
    // The amounts are multiplied in new records, so the day's own rewards stay as they are: 50
    // with factor 2 is shown as 100.
    for (const ZRN_RewardData* reward : all)
        shown.pushBack(ZRN_RewardData::create(reward->getType(), reward->getValue(), reward->getCount() * factor));
    // An empty list makes no pop-up.
    if (ZRN_LayerIconRewardMore* popup = ZRN_LayerIconRewardMore::createWithRewards(shown))
        ::pushDetailWindow(popup);
}
