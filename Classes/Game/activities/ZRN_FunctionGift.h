#pragma once

#include <cstdint>

#include "base/RefVector.h"
#include "framework/functions/ZRN_Function.h"

class ZRN_DailyRewrdInfo;

// The controller of the gift list (function type 306): the tiered gift groups of three kinds
// (online time, role level, consecutive login days). The activity centre's window reports
// claims (11012).
//
//   11008 reply  u16 n, n groups (ZRN_DailyRewrdInfo)
class ZRN_FunctionGift : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 306;
    static constexpr int kListReply = 11008;

    ZRN_FunctionGift();
    ~ZRN_FunctionGift() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // A group of a type already held keeps its place and takes the new tiers; a new type is
    // appended.
    void RecvDailyRewardList(ZRN_MsgBuffer* body);
    // The group of that type, or null.
    ZRN_DailyRewrdInfo* getInfoByType(uint8_t type) const;

private:
    engine::RefVector<ZRN_DailyRewrdInfo> m_vGroups;
};
