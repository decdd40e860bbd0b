#pragma once

#include <cstdint>
#include <string>

#include "framework/functions/ZRN_RoleLevelSource.h"
#include "framework/net/ZRN_MsgDeliver.h"
#include "framework/tables/ZRN_Singleton.h"

// The signed-in player's role as the server last sent it: identity, level and experience,
// currencies, VIP level, the regenerating attempt counters with their next regeneration times
// (server-clock seconds), the head picture and a few switches. The full record arrives once
// after login (10102); each later change is a small push. Only the server changes it, besides
// the rename window (setRoleName) and the first-pay window (setGetFirstPayRewardNum).
// Destroyed with the player's stores at logout; never saved. Main thread only.
//
// A message cut short keeps the fields from the first missing one on at their values. The
// record is the gates' level source while it exists.
class ZRN_RoleData : public ZRN_MsgDeliver, public ZRN_RoleLevelSource, public ZRN_Singleton<ZRN_RoleData>
{
public:
    static constexpr int kSettingBytes = 9;

    ZRN_RoleData();
    ~ZRN_RoleData() override;

    // 10101, 11801, 10124 and 10128, in this order; no loading overlay.
    void onLoading() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // The setting block as last sent by the server, kSettingBytes long; not interpreted.
    const uint8_t* getSettings() const { return m_szSettings; }

    virtual uint16_t getSttingLength() const { return m_nSttingLength; }
    virtual uint32_t getRoleID() const { return m_nRoleID; }
    virtual std::string getRoleName() const { return m_strRoleName; }
    virtual void setRoleName(const std::string& name) { m_strRoleName = name; }
    virtual uint8_t getIsMale() const { return m_nIsMale; }
    virtual std::string getDescription() const { return m_strDescription; }
    virtual uint32_t getGuildID() const { return m_nGuildID; }
    uint16_t getLevel() const override { return m_nLevel; }
    virtual uint16_t getMaxLevel() const { return m_nMaxLevel; }
    // Total experience since level 1.
    virtual uint64_t getExp() const { return m_nExp; }
    virtual uint32_t getCoin() const { return m_nCoin; }
    // Reputation, the currency of the reputation shop.
    virtual uint32_t getBadge() const { return m_nBadge; }
    // Paid gold; features show and spend Gold + GoldBonus.
    virtual uint32_t getGold() const { return m_nGold; }
    virtual uint32_t getGoldBonus() const { return m_nGoldBonus; }
    virtual uint32_t getGoldUsed() const { return m_nGoldUsed; }
    uint8_t getVipLevel() const override { return m_nVipLevel; }
    virtual uint32_t getGoldTotalPaid() const { return m_nGoldTotalPaid; }
    virtual uint16_t getEnergy() const { return m_nEnergy; }
    virtual uint16_t getEnergyBuyTimes() const { return m_nEnergyBuyTimes; }
    virtual uint32_t getNextEnergyTime() const { return m_nNextEnergyTime; }
    virtual uint16_t getDiscoveryTimes() const { return m_nDiscoveryTimes; }
    virtual uint32_t getNextDescoveryTime() const { return m_nNextDescoveryTime; }
    // Arena title rank shown beside the head.
    virtual uint8_t getTitle() const { return m_nTitle; }
    virtual uint8_t getIsPvpArenaPushOpen() const { return m_nIsPvpArenaPushOpen; }
    virtual uint8_t getIsPushNightMute() const { return m_nIsPushNightMute; }
    virtual uint16_t getDescoveryBuyTimes() const { return m_nDescoveryBuyTimes; }
    virtual uint16_t getPvpArenaBuyTimes() const { return m_nPvpArenaBuyTimes; }
    virtual uint16_t getCoinBuyTimes() const { return m_nCoinBuyTimes; }
    virtual uint32_t getNextPvpArenaTime() const { return m_nNextPvpArenaTime; }
    // A partner template id; 0 is the default head of the role's sex.
    virtual uint32_t getHead() const { return m_nHead; }
    virtual void setHead(uint32_t head) { m_nHead = head; }
    // Bit (pay item id mod 1000) - 1 is set once that pay item was bought.
    virtual uint32_t getPayExtReward() const { return m_nPayExtReward; }
    // Coins the next coin purchase yields.
    virtual uint32_t getBuyConinValue() const { return m_nBuyConinValue; }
    virtual uint16_t getEnergyMax() const { return m_nEnergyMax; }
    virtual uint8_t getDiscoveryTimesMax() const { return m_nDiscoveryTimesMax; }
    virtual uint8_t getIsBindWeiBo() const { return m_nIsBindWeiBo; }
    virtual uint8_t getIsInputInviteNumber() const { return m_nIsInputInviteNumber; }
    virtual uint16_t getInviteCode() const { return m_nInviteCode; }
    virtual std::string getInviter() const { return m_strInviter; }
    virtual uint16_t getGetFirstPayRewardNum() const { return m_nGetFirstPayRewardNum; }
    virtual void setGetFirstPayRewardNum(uint16_t n) { m_nGetFirstPayRewardNum = n; }
    // Each Pre value is the property's value before it was last overwritten.
    virtual uint32_t getPreEnergy() const { return m_nPreEnergy; }
    virtual uint32_t getPreDiscoveryTimes() const { return m_nPreDiscoveryTimes; }
    virtual uint32_t getPreLevel() const { return m_nPreLevel; }

    // Registers every number this record reads, in the order later receivers rely on.
    void registerMsgProtocol();
    void send_role_info();
    void send_invite_info();
    void send_role_setting();
    void send_role_buy_coin_value();
    void send_appstore_receipt(const std::string& receipt, uint8_t flag);
    void recv_role_info(ZRN_MsgBuffer* body);
    // False until a player record with a role id and a level of at least 1 was read; such a
    // record is logged by number and the player is not taken into the game with it.
    bool isRecordUsable() const { return m_bRecordUsable; }
    void recv_invite_info(ZRN_MsgBuffer* body);
    // After a level push: the coin value again, the function manager, the guide, the platform.
    void onRoleLevelUp();
    // After a VIP push: the function manager.
    void onRoleVipLevelUp();

    // The experience bar's fill in percent (0..100) from Exp alone, against the level rows of
    // the local configuration up to MaxLevel - 1. A missing row, or one that needs no
    // experience, ends the walk: the bar is then full.
    static float calcExpPrecent();

private:
    void recv_role_setting(ZRN_MsgBuffer* body);
    void recv_buy_coin_result(ZRN_MsgBuffer* body);
    void recv_push_setting(ZRN_MsgBuffer* body);
    void recv_head_change(ZRN_MsgBuffer* body);
    void recv_appstore_receipt(ZRN_MsgBuffer* body);

    uint8_t m_szSettings[kSettingBytes];
    uint16_t m_nSttingLength;
    uint32_t m_nRoleID;
    std::string m_strRoleName;
    uint8_t m_nIsMale;
    std::string m_strDescription;
    uint32_t m_nGuildID;
    uint16_t m_nLevel;
    uint16_t m_nMaxLevel;
    uint64_t m_nExp;
    uint32_t m_nCoin;
    uint32_t m_nBadge;
    uint32_t m_nGold;
    uint32_t m_nGoldBonus;
    uint32_t m_nGoldUsed;
    uint8_t m_nVipLevel;
    uint32_t m_nGoldTotalPaid;
    uint16_t m_nEnergy;
    uint16_t m_nEnergyBuyTimes;
    uint32_t m_nNextEnergyTime;
    uint16_t m_nDiscoveryTimes;
    uint32_t m_nNextDescoveryTime;
    uint8_t m_nTitle;
    uint8_t m_nIsPvpArenaPushOpen;
    uint8_t m_nIsPushNightMute;
    uint16_t m_nDescoveryBuyTimes;
    uint16_t m_nPvpArenaBuyTimes;
    uint16_t m_nCoinBuyTimes;
    uint32_t m_nNextPvpArenaTime;
    uint32_t m_nHead;
    uint32_t m_nPayExtReward;
    uint32_t m_nBuyConinValue;
    uint16_t m_nEnergyMax;
    uint8_t m_nDiscoveryTimesMax;
    uint8_t m_nIsBindWeiBo;
    uint8_t m_nIsInputInviteNumber;
    uint16_t m_nInviteCode;
    std::string m_strInviter;
    uint16_t m_nGetFirstPayRewardNum;
    uint32_t m_nPreEnergy;
    uint32_t m_nPreDiscoveryTimes;
    uint32_t m_nPreLevel;
    uint8_t m_nPvpArenaTimes;
    bool m_bRecordUsable;
};
