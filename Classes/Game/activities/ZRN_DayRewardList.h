#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/RefVector.h"

class ZRN_MailReward;
class ZRN_MsgBuffer;
class ZRN_RewardData;

// The days of the sign-in calendar and of the login reward: one mail reward and one status
// byte per day, index 0 being day 1. Status 2 can be taken now, 3 taken; 1 is also a place to
// scroll to.
//   rewards   u16 n, n mail reward blocks, in day order
//   statuses  u16 k, k x u8
//   a claim   u8 result (1 done, other refused); when 1: u8 day (1-based), u8 new status
class ZRN_DayRewardList
{
public:
    static constexpr uint8_t kNoMark = 1;
    static constexpr uint8_t kOpen = 2;
    static constexpr uint8_t kTaken = 3;
    static constexpr uint8_t kDone = 1;

    ZRN_DayRewardList();
    ~ZRN_DayRewardList();

    void clear();
    bool readRewards(ZRN_MsgBuffer& body);
    // u16 k, k bytes into the list, emptied first.
    static bool readBytes(ZRN_MsgBuffer& body, std::vector<uint8_t>& out);
    bool readStatuses(ZRN_MsgBuffer& body) { return readBytes(body, m_vStatus); }
    // A successful claim sets the day's new status when the day is in the list; false for a
    // refusal or a short body.
    bool recvDayStatus(ZRN_MsgBuffer& body);

    size_t getRewardCount() const { return m_vRewards.size(); }
    size_t getStatusCount() const { return m_vStatus.size(); }
    // Null beyond the rewards.
    ZRN_MailReward* getReward(size_t index) const;
    // False beyond the statuses.
    bool getStatus(size_t index, uint8_t& status) const;
    bool hasStatus(uint8_t status) const;
    bool hasStatusOtherThan(uint8_t status) const;
    // Of the first `days` days, the index of the first of status 2 or 1; else the last; 0 for
    // fewer than two days.
    size_t getVisibleIndex(size_t days) const;

    // Every reward of the day (items, then partners), each amount times the factor, in the
    // shared reward pop-up on the detail layer; nothing for a day without rewards.
    static void showRewards(const ZRN_MailReward& rewards, uint32_t factor);

private:
    engine::RefVector<ZRN_MailReward> m_vRewards;
    std::vector<uint8_t> m_vStatus;
};
