#pragma once

#include <cstdint>

#include "base/RefVector.h"
#include "framework/functions/ZRN_Function.h"

class ZRN_HistData;
class ZRN_MailReward;
class ZRN_RankBoosReward;
class ZRN_RankPvpData;

// Whether a row of the opponent list shows a fight button: from above rank 15 every rank above
// 10; from rank 6 or better (0 too) the other ranks of the top six; from 7 to 15 the five ranks
// just above the player's.
bool canFight(uint16_t ownRank, uint16_t targetRank);

// The controller of the arena (function type 503): the player's arena state, the opponents
// shown, the battle reports and the rank rewards. It registers its replies when built, so it
// has read each one before any arena window does; the main window reads the rest of 10805 and
// 11521 and plays their battles.
//
//   10801 ->  10802 u16 own rank, u16 n, n x ZRN_RankPvpData
//   10804 u32 target role id, u16 target rank
//         ->  10805 u8 code; 1: u16 new rank, u32 reputation, u8 challenges left, u16 battle
//                   flag, [battle record]
//   10811 ->  10812 u8 result (1 challenges left, 2 no resets left, 3 gold short)
//   10813 ->  10814 u8 challenges left, s8 resets left, u16 reset gold, u16 unread reports,
//                   u16 lost defences
//   10815 ->  10816 u16 n, n x ZRN_RankBoosReward
//   10818 ->  10819 u16 current rank for the rewards
//   11501 u8 list type (4) ->  11502 u8 list type, u8 clear flag, u16 n, n x ZRN_HistData,
//                   type 4: u16 unread, u16 lost defences; type 5: u16 unread, u16 unused
//   11520 u64 report uid, u8 list type (4) ->  11521 u8 code; 1: u16 battle flag, [record]
//             11504 u16 n, n x ZRN_HistData (new reports, pushed)
//             11531 u8 list type, u16, u16 (unread counts as in 11502, pushed)
class ZRN_FunctionPvp : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 503;
    static constexpr int kPvpListRequest = 10801;
    static constexpr int kPvpListReply = 10802;
    static constexpr int kFightRequest = 10804;
    static constexpr int kFightReply = 10805;
    static constexpr int kResetRequest = 10811;
    static constexpr int kResetReply = 10812;
    static constexpr int kTimesRequest = 10813;
    static constexpr int kTimesReply = 10814;
    static constexpr int kRankRewardRequest = 10815;
    static constexpr int kRankRewardReply = 10816;
    static constexpr int kCurRankRequest = 10818;
    static constexpr int kCurRankReply = 10819;
    static constexpr int kHistListRequest = 11501;
    static constexpr int kHistListReply = 11502;
    static constexpr int kHistPush = 11504;
    static constexpr int kReplayRequest = 11520;
    static constexpr int kReplayReply = 11521;
    static constexpr int kUnreadPush = 11531;
    static constexpr uint8_t kArenaReports = 4;
    static constexpr uint8_t kRuleReports = 5;
    static constexpr uint8_t kFightDone = 1;
    static constexpr uint8_t kFightNoTimes = 3;

    ZRN_FunctionPvp();
    ~ZRN_FunctionPvp() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    // Open and a lost defence not yet seen.
    bool activated() override;
    void onLoading() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    virtual uint16_t getMyRank() const { return m_nMyRank; }
    virtual uint8_t getLeftTimes() const { return m_nLeftTimes; }
    virtual int8_t getLeftResetTimes() const { return m_nLeftResetTimes; }
    virtual uint16_t getResetCostGold() const { return m_nResetCostGold; }
    virtual uint16_t getArenaLoseNum() const { return m_nArenaLoseNum; }
    virtual void setArenaLoseNum(uint16_t n) { m_nArenaLoseNum = n; }
    virtual uint16_t getRuleUnReadNum() const { return m_nRuleUnReadNum; }
    virtual void setRuleUnReadNum(uint16_t n) { m_nRuleUnReadNum = n; }
    virtual uint16_t getPvpAllUnReadNum() const { return m_nPvpAllUnReadNum; }
    virtual void setPvpAllUnReadNum(uint16_t n) { m_nPvpAllUnReadNum = n; }
    virtual uint16_t getMyCurRank() const { return m_nMyCurRank; }

    static void SendPvpList();
    static void SendPvpFight(uint32_t roleId, uint16_t rank);
    static void send_pvp_reset();
    static void send_pvp_times_info();
    static void sendPvpRankReward();
    static void sendPvpCurRank();
    static void SendHistGetList(uint8_t type);
    static void SendHistReplay(uint64_t uid, uint8_t type);
    // Nothing calls it; a failed reset is the window's message.
    void recv_pvp_reset_error() {}

    // The reward of the first range holding the rank, or null.
    ZRN_MailReward* getDataByRank(uint16_t rank) const;

    engine::RefVector<ZRN_RankPvpData>& getRankList() { return m_vRankList; }
    engine::RefVector<ZRN_HistData>& getHistList() { return m_vHistList; }
    const engine::RefVector<ZRN_HistData>& getRuleHistList() const { return m_vRuleHistList; }
    const engine::RefVector<ZRN_RankBoosReward>& getRankRewards() const { return m_vRankRewards; }

private:
    void RecvPvpList(ZRN_MsgBuffer& body);
    void RecvPvpFight(ZRN_MsgBuffer& body);
    void RecvTimesInfo(ZRN_MsgBuffer& body);
    void RecvRankReward(ZRN_MsgBuffer& body);
    void RecvCurRank(ZRN_MsgBuffer& body);
    void RecvHistList(ZRN_MsgBuffer& body);
    void RecvHistPush(ZRN_MsgBuffer& body);
    void RecvUnread(ZRN_MsgBuffer& body);
    // The two counts after a report list of the type.
    void readUnread(ZRN_MsgBuffer& body, uint8_t type);
    // Appends the u16-counted reports.
    static void readReports(ZRN_MsgBuffer& body, engine::RefVector<ZRN_HistData>& into);

    uint16_t m_nMyRank = 0;
    uint8_t m_nLeftTimes = 0;
    int8_t m_nLeftResetTimes = 0;
    uint16_t m_nResetCostGold = 0;
    uint16_t m_nArenaLoseNum = 0;
    uint16_t m_nRuleUnReadNum = 0;
    uint16_t m_nPvpAllUnReadNum = 0;
    uint16_t m_nMyCurRank = 0;
    engine::RefVector<ZRN_RankPvpData> m_vRankList;
    engine::RefVector<ZRN_HistData> m_vHistList;
    engine::RefVector<ZRN_HistData> m_vRuleHistList;
    engine::RefVector<ZRN_RankBoosReward> m_vRankRewards;
};
