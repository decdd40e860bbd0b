#pragma once

#include <cstdint>

#include "adventure/ZRN_FishingUpdate.h"
#include "base/RefVector.h"
#include "framework/tables/ZRN_ServerData.h"

// The reply of a one-key explore: 10532 -> 10533 u8 result (2 the player's level rose, 3 all
// stamina used), u16 n, n rounds. The rounds read before a cut are kept.
class ZRN_OnekeyFishingData : public ZRN_ServerData
{
public:
    static constexpr int kRequest = 10532;
    static constexpr int kReply = 10533;

    ZRN_OnekeyFishingData();
    ~ZRN_OnekeyFishingData() override;

    // False when the message is cut short.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    virtual uint8_t getResult() const { return m_nResult; }

    // At least one round.
    bool isSuccess() const { return !m_vUpdates.empty(); }
    void cleanUp();
    // Replaces the caller's list with the rounds.
    void getUpdateList(engine::RefVector<ZRN_FishingUpdate>& list) const { list = m_vUpdates; }
    const engine::RefVector<ZRN_FishingUpdate>& getUpdates() const { return m_vUpdates; }

    static bool send_onekey_fishing();

private:
    uint8_t m_nResult = 0;
    engine::RefVector<ZRN_FishingUpdate> m_vUpdates;
};
