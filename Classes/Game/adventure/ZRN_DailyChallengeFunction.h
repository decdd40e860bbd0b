#pragma once

#include <cstdint>

#include "adventure/ZRN_BattleCoinData.h"
#include "base/RefPtr.h"
#include "framework/functions/ZRN_Function.h"

// What the two daily challenges' controllers share: the mode byte that starts each of their
// messages and the state record of that mode. Both controllers register their replies when
// built, so the state is updated before a challenge window reads a reply.
//
//   10217 u8 mode ->                 10218 u8 mode, u16 fights left, u32 cool-down end
//   10219 u8 mode, u8 difficulty ->  10220 u8 mode, u8 result (0 success); 0: u32 cool-down end,
//                                    u8 (not used), u32 coins, u16 reward flag (non-zero: one item
//                                    view), u16 battle flag (non-zero: a battle record)
class ZRN_DailyChallengeFunction : public ZRN_Function
{
public:
    static constexpr int kInfoRequest = 10217;
    static constexpr int kInfoReply = 10218;
    static constexpr int kFightRequest = 10219;
    static constexpr int kFightReply = 10220;

    ~ZRN_DailyChallengeFunction() override;

    uint8_t getMode() const { return m_nMode; }
    ZRN_BattleCoinData* getData() const { return m_pData.get(); }

    // The challenge has no entrance of its own: the challenge hall opens it.
    engine::Node* createEntrance() override { return nullptr; }
    // The only info request: the state of the mode.
    void onLoading() override;
    // A new day resets the server's counts: ask for them again.
    void onDayPassed() override;
    // Open and fights left.
    bool activated() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    uint16_t getFightCount() const { return m_pData->getTimes(); }
    uint32_t getCoolDown() const { return m_pData->getCoolDown(); }
    void setFightCount(uint16_t times) { m_pData->setTimes(times); }

    bool sendInfo();
    // Not forced: nothing is sent while the client is not connected.
    bool sendFight(uint8_t difficulty);

protected:
    // Takes the record, which must not be null.
    ZRN_DailyChallengeFunction(uint8_t mode, ZRN_BattleCoinData* data);

    // The state of this mode; other modes' replies are left alone.
    void recvInfo(ZRN_MsgBuffer* body);
    // A success of this mode stores the new cool-down and, on a won battle, one fight less.
    void recvFight(ZRN_MsgBuffer* body);

private:
    const uint8_t m_nMode;
    engine::RefPtr<ZRN_BattleCoinData> m_pData;
};
