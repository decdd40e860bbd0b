#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/functions/ZRN_Function.h"

class ZRN_MailReward;
class ZRN_PlayerBattleInfo;
class ZRN_PreBattleRecord;
class ZRN_RankBoosReward;
class ZRN_ResWindow;

// The controller of the world boss (function type 502): the event's state, the player's damage
// and revive time, the current damage ranking, the last event's summary and the rank rewards.
// It registers its messages before any window, so a window reading a shared reply sees the
// state already updated. Main thread only.
//
// Requests (no body unless given):
//   12401 open              -> 12402 u8 open, u64 max hp, u16 rank, u8 buffed, u16 buff num, u8,
//                              u32 begin time, u16 interval, u16 boss level
//   12404 close             (awaits 12404)
//   12405 u8 kind           -> 12406 u8 kind, u8 result (1 inspired)
//   12407 reward info       -> 12408 mail reward (top), u16 n, n x rank reward, mail reward (others)
//   12411 u32 0             -> 12413 last-fight record, or 12414 u16 rank, u32 seconds
//   12416 current ranking   -> 12418 u16 n, n full ZRN_PlayerBattleInfo
//   12426 rank sync         -> 12427 u16 cur rank
//   12431 fight             -> 12432 (read by the main window)
//   12441 revive            -> 12442 u8 result (1 revived, 2 no gold, 3 boss beaten)
//   12443 offline play      (awaits 12444; nothing reads it)
//   12450 open time         (awaits 12451; nothing reads it)
//   12452 my rank           -> 12453 u16 my rank
// Pushes: 12403 u64 cur hp, u64 cur harm, u32 cur rank, u32 reborn time; 12420 u64 cur hp;
// 12424 u16 buff num; 12425 the event's end (read by the main window); 12501 u8 feature code,
// code 2: u8 state (1 open).
class ZRN_FunctionWorldBoss : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 502;
    static constexpr int kOpen = 12401;
    static constexpr int kOpenReply = 12402;
    static constexpr int kState = 12403;
    static constexpr int kClose = 12404;
    static constexpr int kBuff = 12405;
    static constexpr int kBuffReply = 12406;
    static constexpr int kRewardInfo = 12407;
    static constexpr int kRewardInfoReply = 12408;
    static constexpr int kLastInfo = 12411;
    static constexpr int kLastInfoReply = 12413;
    static constexpr int kLastInfoEmpty = 12414;
    static constexpr int kCurInfo = 12416;
    static constexpr int kCurInfoReply = 12418;
    static constexpr int kHp = 12420;
    static constexpr int kDamageBroadcast = 12421;
    static constexpr int kBuffNum = 12424;
    static constexpr int kEnd = 12425;
    static constexpr int kRankSync = 12426;
    static constexpr int kRankSyncReply = 12427;
    static constexpr int kFight = 12431;
    static constexpr int kFightReply = 12432;
    static constexpr int kReborn = 12441;
    static constexpr int kRebornReply = 12442;
    static constexpr int kOfflinePlay = 12443;
    static constexpr int kOfflinePlayReply = 12444;
    static constexpr int kOpenTime = 12450;
    static constexpr int kOpenTimeReply = 12451;
    static constexpr int kMyRank = 12452;
    static constexpr int kMyRankReply = 12453;
    static constexpr int kFeatureState = 12501;
    // The feature code of 12501 that carries the boss's state.
    static constexpr uint8_t kFeatureCodeBoss = 2;

    ZRN_FunctionWorldBoss();
    ~ZRN_FunctionWorldBoss() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    // Open and under way.
    bool activated() override;
    // The open time, then the reward table.
    void onLoading() override;
    void onDestroy() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // The damage-ranking window over the current ranking ("当前战况") and over the last
    // event's ("上次战况"); null when it cannot be made.
    virtual ZRN_ResWindow* createDamageRank();
    virtual ZRN_ResWindow* createPreRecord();
    // The rank reward view of the boss (show type 2); null when it cannot be made.
    virtual ZRN_ResWindow* createRewardView();
    virtual bool getIsUnderWay() const { return m_bIsUnderWay; }
    virtual void setIsOpen(bool open) { m_bIsUnderWay = open; }
    virtual bool getIsBuffed() const { return m_bIsBuffed; }
    virtual bool getIsAutoPlay() const { return m_bIsAutoPlay; }
    virtual void setIsAutoPlay(bool autoPlay) { m_bIsAutoPlay = autoPlay; }
    virtual uint64_t getMaxHp() const { return m_nMaxHp; }
    virtual uint16_t getRank() const { return m_nRank; }
    virtual uint16_t getBuffNum() const { return m_nBuffNum; }
    virtual void setBuffNum(uint16_t buff) { m_nBuffNum = buff; }
    virtual uint32_t getBeginTime() const { return m_nBeginTime; }
    virtual uint16_t getInterval() const { return m_nInterval; }
    virtual uint16_t getBossLv() const { return m_nBossLv; }
    virtual uint64_t getCurHp() const { return m_nCurHp; }
    virtual uint64_t getCurHarm() const { return m_nCurHarm; }
    virtual void setCurHarm(uint64_t harm) { m_nCurHarm = harm; }
    virtual uint32_t getCurRank() const { return m_nCurRank; }
    virtual uint32_t getRebornTime() const { return m_nRebornTime; }
    virtual void setRebornTime(uint32_t time) { m_nRebornTime = time; }
    virtual uint16_t getMyRank() const { return m_nMyRank; }

    // The reward of the first range holding the rank; outside every range the others reward,
    // except for rank 0 (not ranked): null.
    ZRN_MailReward* getDataByRank(uint16_t rank) const;
    ZRN_MailReward* getTopReward() const { return m_pTopReward.get(); }
    ZRN_MailReward* getOthersReward() const { return m_pOthersReward.get(); }
    const engine::RefVector<ZRN_RankBoosReward>& getRankRewards() const { return m_vRankRewards; }
    const engine::RefVector<ZRN_PlayerBattleInfo>& getDamageList() const { return m_vDamageList; }
    ZRN_PreBattleRecord* getLastFight() const { return m_pLastFight.get(); }

    static bool send_rocketteam_open();
    static bool send_rocketteam_close();
    static bool send_rocketteam_buff(uint8_t kind);
    static bool send_worldboss_reward_info();
    static bool send_rocketteam_last_info();
    static bool send_rocketteam_cur_info();
    static bool send_rocketteam_rank_sync();
    static bool send_rocketteam_fight();
    static bool send_rocketteam_reborn();
    static bool send_rocketteam_offline_play();
    static bool send_rocketteam_open_time();
    static bool send_rocket_rank();

private:
    void recv_rocketteam_open(ZRN_MsgBuffer& body);
    void recv_rocketteam_state(ZRN_MsgBuffer& body);
    void recv_rocketteam_buff(ZRN_MsgBuffer& body);
    void recv_worldboss_reward_info(ZRN_MsgBuffer& body);
    void recv_rocketteam_last_empty(ZRN_MsgBuffer& body);
    void recv_rocketteam_cur_info(ZRN_MsgBuffer& body);
    void recv_rocketteam_reborn(ZRN_MsgBuffer& body);
    void recv_feature_state(ZRN_MsgBuffer& body);
    // A closed event fights nothing by itself.
    void setUnderWay(bool open);
    // The ranking window over the list, or null.
    ZRN_ResWindow* createRankWindow(const engine::RefVector<ZRN_PlayerBattleInfo>& list, const char* title);

    bool m_bIsUnderWay = false;
    bool m_bIsBuffed = false;
    bool m_bIsAutoPlay = false;
    uint64_t m_nMaxHp = 0;
    uint16_t m_nRank = 0;
    uint16_t m_nBuffNum = 0;
    uint32_t m_nBeginTime = 0;
    uint16_t m_nInterval = 0;
    uint16_t m_nBossLv = 0;
    uint64_t m_nCurHp = 0;
    uint64_t m_nCurHarm = 0;
    uint32_t m_nCurRank = 0;
    uint32_t m_nRebornTime = 0;
    uint16_t m_nMyRank = 0;
    engine::RefPtr<ZRN_PreBattleRecord> m_pLastFight;
    engine::RefVector<ZRN_PlayerBattleInfo> m_vDamageList;
    engine::RefPtr<ZRN_MailReward> m_pTopReward;
    engine::RefVector<ZRN_RankBoosReward> m_vRankRewards;
    engine::RefPtr<ZRN_MailReward> m_pOthersReward;
};
