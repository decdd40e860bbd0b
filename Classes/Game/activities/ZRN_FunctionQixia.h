#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/functions/ZRN_Function.h"
#include "framework/functions/ZRN_RulePartnerSource.h"

class ZRN_ActivityQixiaRankData;
class ZRN_QixiaInfo;
class ZRN_QixiaLayerRewardView;

// The controller of the partner-draw event (function type 314): the limited draw (activity
// 10012) and the points draw (10013), each with its open flag and its record, and the points
// ranking. It has no window or entrance of its own; the activity centre shows its sub-events.
// It names the partner of the two draws' rules.
//
//   13901 request (empty)                             loading; awaits 13902
//   13902 reply   u8 limited open, u8 points open, u16 n, n x (u32 activity id, u8 type,
//                 type 1 or 2: the sub-event body of ZRN_QixiaInfo)
//   13903 request u32 activity id, u8 kind (0 one draw, 1 ten)  awaits 13904
//   13904 reply   u32 activity id, u8 kind, u8 result (0 drawn); 0: u32 free draws, u16 rank,
//                 then the drawn rewards (the pane reads them)
//   13905 request u32 activity id                     awaits 13906
//   13906 reply   u32 activity id, u8 (skipped), u16 n, n ranking rows
class ZRN_FunctionQixia : public ZRN_Function, public ZRN_RulePartnerSource
{
public:
    static constexpr int kFunctionType = 314;
    static constexpr int kInfoRequest = 13901;
    static constexpr int kInfoReply = 13902;
    static constexpr int kDrawRequest = 13903;
    static constexpr int kDrawReply = 13904;
    static constexpr int kRankRequest = 13905;
    static constexpr int kRankReply = 13906;
    static constexpr uint8_t kTypeLimited = 1;
    static constexpr uint8_t kTypePoints = 2;

    ZRN_FunctionQixia();
    ~ZRN_FunctionQixia() override;

    // The controller the function manager holds, or null.
    static ZRN_FunctionQixia* registered();

    void onLoading() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    // Reached through the activity centre only: no window, no entrance.
    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }

    // Whether the limited draw and the points draw are open.
    virtual bool getStatusQXLX() const { return m_bStatusQXLX; }
    virtual void setStatusQXLX(bool open) { m_bStatusQXLX = open; }
    virtual bool getStatusQXJF() const { return m_bStatusQXJF; }
    virtual void setStatusQXJF(bool open) { m_bStatusQXJF = open; }

    // The limited draw's and the points draw's records; never null.
    ZRN_QixiaInfo* getInfoQXLX() const { return m_pInfoQXLX.get(); }
    ZRN_QixiaInfo* getInfoQXJF() const { return m_pInfoQXJF.get(); }
    // The record of that activity id (the limited draw's first), or null.
    ZRN_QixiaInfo* getInfoByActivityID(uint32_t activityId) const;
    const engine::RefVector<ZRN_ActivityQixiaRankData>& getRankList() const { return m_vRank; }

    bool sendFestivalInfo();
    bool sendFestivalClick(uint32_t activityId, uint8_t kind);
    bool sendFestivalRank(uint32_t activityId);

    // A new view of the limited draw's reward tiers, or of the stored ranking; null when it
    // cannot be created.
    ZRN_QixiaLayerRewardView* createRewardView() const;
    ZRN_QixiaLayerRewardView* createRank() const;

    // The limited rule names the limited draw's partner, any other rule the points draw's.
    bool getRulePartnerName(int ruleType, std::string& name) const override;

private:
    void recvInfo(ZRN_MsgBuffer* body);
    void recvDraw(ZRN_MsgBuffer* body);
    void recvRank(ZRN_MsgBuffer* body);

    engine::RefVector<ZRN_ActivityQixiaRankData> m_vRank;
    engine::RefPtr<ZRN_QixiaInfo> m_pInfoQXLX;
    engine::RefPtr<ZRN_QixiaInfo> m_pInfoQXJF;
    bool m_bStatusQXLX = false;
    bool m_bStatusQXJF = false;
};
