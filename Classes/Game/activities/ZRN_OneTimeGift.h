#pragma once

#include <cstdint>

#include "base/RefVector.h"
#include "framework/functions/ZRN_Function.h"

class ZRN_GiftRewardData;
class ZRN_MsgBuffer;
class ZRN_RewardData;

// What the two one-time gifts (the next-day and the first-recharge gift) share: a status from
// the server and the gift's rewards, a claim that sets the status to claimed, and a window
// that opens over the current function window.
// Status: 0 nothing known yet, 1 pending (not yet claimable), 2 claimable, 3 claimed.
class ZRN_OneTimeGift : public ZRN_Function
{
public:
    static constexpr uint8_t kUnknown = 0;
    static constexpr uint8_t kPending = 1;
    static constexpr uint8_t kClaimable = 2;
    static constexpr uint8_t kClaimed = 3;
    static constexpr uint8_t kClaimDone = 1;

    ~ZRN_OneTimeGift() override;

    // The info reply: its head, then the reward blocks into a fresh record, whose rewards
    // become the gift's. The claim reply: u8 result, 1 sets the status to claimed.
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // Pushes the main window as a child of the main scene's current function window (which
    // stays); false without a main scene, a function window or a main window.
    bool enter(engine::Ref* sender, void* data, ZRN_ResultDetail* detail, bool replace) override;

    virtual uint8_t getStatus() const { return m_nStatus; }
    virtual void setStatus(uint8_t status) { m_nStatus = status; }
    // Pending or claimable.
    bool actived() const { return m_nStatus == kPending || m_nStatus == kClaimable; }
    // Every reward of the gift, items then partners of each block, retained.
    const engine::RefVector<ZRN_RewardData>& getRewardData() const { return m_rewards; }

protected:
    // Registers the info reply, then the claim reply.
    ZRN_OneTimeGift(uint8_t status, int infoReply, int claimReply);

    // The info reply's fields before the reward blocks; false on a short body (the rewards
    // are then left as they were).
    virtual bool readInfoHead(ZRN_MsgBuffer& body) = 0;
    // The gift's own record, autoreleased.
    virtual ZRN_GiftRewardData* createRecord() const = 0;

private:
    int m_nInfoReply;
    int m_nClaimReply;
    uint8_t m_nStatus;
    engine::RefVector<ZRN_RewardData> m_rewards;
};
