#pragma once

#include <cstdint>

#include "activities/ZRN_OneTimeGift.h"

// The controller of the next-day gift (function type 309): claimable from a start time the
// server gives, loaded once per login. Its entrance counts down to the start time on the
// home screen's top row; its window opens over the current function window.
//
//   10168 request  (empty)                                 -> 10169
//   10169 reply    u8 status, u32 start time (server clock), u16 n, n mail reward blocks
//   10170 request  (empty), the claim                      -> 10171
//   10171 reply    u8 result (1 claimed)
class ZRN_FunctionCrlq : public ZRN_OneTimeGift
{
public:
    static constexpr int kFunctionType = 309;
    static constexpr int kInfo = 10168;
    static constexpr int kInfoReply = 10169;
    static constexpr int kClaim = 10170;
    static constexpr int kClaimReply = 10171;

    ZRN_FunctionCrlq();
    ~ZRN_FunctionCrlq() override;

    // The function manager's next-day gift controller, or null.
    static ZRN_FunctionCrlq* getInstance();

    ZRN_Window* createMainWindow(void* data) override;
    // Null when the function is shut for the player or the gift was claimed.
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    void onLoading() override;

    virtual uint32_t getStartTime() const { return m_nStartTime; }

    // Forgets the status and start time, then asks for them.
    void SendCirilingquInfo();
    void SendCirilingquEnter();
    void RecvCirilingquInfo();

protected:
    // u8 status, u32 start time
    bool readInfoHead(ZRN_MsgBuffer& body) override;
    ZRN_GiftRewardData* createRecord() const override;

private:
    uint32_t m_nStartTime = 0;
};
