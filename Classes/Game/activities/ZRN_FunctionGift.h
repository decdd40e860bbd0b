#pragma once

#include <cstdint>

#include "base/RefVector.h"
#include "framework/functions/ZRN_Function.h"

class ZRN_DailyRewrdInfo;

// The controller of the gift list (function type 306): the tiered gift groups of three kinds
// (online time, role level, consecutive login days), fetched once per login. Its groups are
// shown by the level and online gifts of the activity centre, which has no entrance of its
// own here: entering 306 opens the centre's window. The centre's window reports claims
// (11012) and marks the tier claimed; the gift panes and banners redraw after it.
//
//   11007 request  (empty)
//   11008 reply    u16 n, n groups (ZRN_DailyRewrdInfo)
//   11011 request  u8 gift type, u32 need value of the tier
//   11012 reply    u8 gift type, u32 need value, u8 result (ZRN_ActivityLayerMainNew)
class ZRN_FunctionGift : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 306;
    static constexpr int kListRequest = 11007;
    static constexpr int kListReply = 11008;
    static constexpr int kClaimRequest = 11011;
    static constexpr int kClaimReply = 11012;
    // EGiftType
    static constexpr uint8_t kOnlineTime = 1;
    static constexpr uint8_t kRoleLevel = 2;
    static constexpr uint8_t kLoginDays = 3;

    // The server clock when the last list arrived (0 before the first): the online count of a
    // list is the server's at that moment.
    static uint32_t m_LoginTime;

    ZRN_FunctionGift();
    ~ZRN_FunctionGift() override;

    // The activity centre's window for the same entry data; null without the centre.
    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    void onLoading() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    virtual void SendDailyRewardList();
    virtual void SendDailyRewardGet(uint8_t type, uint32_t need);
    // A group of a type already held keeps its place and takes the new tiers; a new type is
    // appended. Every list restarts the online count from its own arrival.
    void RecvDailyRewardList(ZRN_MsgBuffer* body);
    // The group of that type, or null.
    ZRN_DailyRewrdInfo* getInfoByType(uint8_t type) const;
    // True when the group exists and has a claimable tier.
    bool hasRewardByType(uint8_t type) const;
    // The index of the group's first unclaimed tier; the last index when all are claimed; 0
    // for an empty or absent group.
    int getVisibleIndex(uint8_t type) const;
    const engine::RefVector<ZRN_DailyRewrdInfo>& getGroups() const { return m_vGroups; }

private:
    engine::RefVector<ZRN_DailyRewrdInfo> m_vGroups;
};
