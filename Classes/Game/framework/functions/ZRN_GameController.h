#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/net/ZRN_MsgDeliver.h"
#include "framework/tables/ZRN_Singleton.h"

class ZRN_ResultDetail;

// The feature gates the server sends after login: a role level and/or a VIP level for the
// battle speeds, chat, sweeping, the hard and gold dungeons, skipping arena battles and the
// automatic upgrades. Checks write the reason of a refusal into a ZRN_ResultDetail. Also
// keeps the switch of the feedback form and sends the form, and raises the battle speed at
// the moment a speed gate opens. Every gate is 0, and so open, until 10161 arrives. Rebuilt
// for every login. Main thread only.
//
// Messages:
//   10161 reply  the gate table (recv_role_control)
//   10133 reply  u8 feedback open (non-zero: the form may be used)
//   10107 push   the level changed    } read by the player record, which registered
//   10113 push   the VIP level changed} earlier; here only their arrival counts
class ZRN_GameController : public ZRN_MsgDeliver, public ZRN_Singleton<ZRN_GameController>
{
public:
    // Refusal texts keep at most this many bytes.
    static constexpr std::size_t kMsgTextBytes = 127;

    ZRN_GameController();
    ~ZRN_GameController() override;

    // 10160, then 10132.
    void onLoading() override;
    // Clears the feedback switch, the speed, chat, sweep and dungeon gates and the refusal
    // text; the arena and automatic-upgrade gates keep their values.
    void onDestroy() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    virtual uint8_t getFeedbackOpen() const { return m_nFeedbackOpen; }
    virtual uint16_t getBattleSpeedUpLv2() const { return m_nBattleSpeedUpLv2; }
    virtual uint8_t getBattleSpeedUpVipLv2() const { return m_nBattleSpeedUpVipLv2; }
    virtual uint16_t getBattleSpeedUpLv3() const { return m_nBattleSpeedUpLv3; }
    virtual uint8_t getBattleSpeedUpVipLv3() const { return m_nBattleSpeedUpVipLv3; }
    virtual uint8_t getChatVipLv() const { return m_nChatVipLv; }
    virtual uint16_t getChatLv() const { return m_nChatLv; }
    virtual uint8_t getSweepVipLv() const { return m_nSweepVipLv; }
    virtual uint16_t getSweepLv() const { return m_nSweepLv; }
    virtual uint16_t getAbsolvedHardLv() const { return m_nAbsolvedHardLv; }
    virtual uint16_t getAbsolvedGlodLv() const { return m_nAbsolvedGlodLv; }
    virtual uint16_t getArenaSkipBattleLevel() const { return m_nArenaSkipBattleLevel; }
    virtual uint8_t getArenaSkipBattleVipLevel() const { return m_nArenaSkipBattleVipLevel; }
    virtual uint8_t getAutoFlowerUpVip() const { return m_nAutoFlowerUpVip; }
    virtual uint8_t getAutoEquipUpVip() const { return m_nAutoEquipUpVip; }
    virtual uint8_t getAutoCardUpVip() const { return m_nAutoCardUpVip; }
    virtual uint8_t getAutoExchangeCoinVip() const { return m_nAutoExchangeCoinVip; }

    void send_role_control();
    void send_feedback_open();
    // Nothing when either text is empty.
    void send_feedback(const std::string& first, const std::string& second);

    // The battle's time scale for a speed level: 2 gives 1.8, 3 gives 2.5, any other 1.2.
    static float getSpeedByLevel(int level);
    // The battle speed level the player has reached: 1, 2 or 3; 1 at program start. The gates
    // of onRoleLevelChanged() and onRoleVipChanged() raise it; the battle stage reads and sets
    // it as ZRN_BattleLayerMain::m_nSpeedLevel.
    static uint8_t s_nBattleSpeedLevel;

    // Speed 1 is always allowed; 2 and 3 test their gate; any other speed is code 2.
    bool getBattleSpeedUpRestrictDetail(ZRN_ResultDetail& detail, int speed);
    // Refused (code 1) only when the player is below both the level and the VIP level: a VIP
    // gate of 0 is always met here.
    bool compareBattleSeepDetail(uint8_t vip, uint16_t level, int speed, ZRN_ResultDetail& detail);
    // Allowed when the player reaches the level, or, when the gate has a VIP level, that VIP
    // level; otherwise code 1. True when allowed.
    bool compare(uint8_t vip, uint16_t level, ZRN_ResultDetail& detail);
    bool getChatRestrictDetail(ZRN_ResultDetail& detail);
    bool getSweepRestrictDetail(ZRN_ResultDetail& detail);
    // Mode 2 the hard dungeons, mode 3 the gold dungeons, by level only; any other mode is open.
    bool getAbsolvedRestrictDetail(int mode, ZRN_ResultDetail& detail);

private:
    void recv_role_control(ZRN_MsgBuffer* body);
    void onRoleLevelChanged();
    void onRoleVipChanged();
    bool allow(ZRN_ResultDetail& detail);
    // Keeps the text as the last refusal and gives it to the detail with the code.
    bool refuse(ZRN_ResultDetail& detail, int code, std::string text);

    uint8_t m_nFeedbackOpen;
    uint16_t m_nBattleSpeedUpLv2;
    uint8_t m_nBattleSpeedUpVipLv2;
    uint16_t m_nBattleSpeedUpLv3;
    uint8_t m_nBattleSpeedUpVipLv3;
    uint8_t m_nChatVipLv;
    uint16_t m_nChatLv;
    uint8_t m_nSweepVipLv;
    uint16_t m_nSweepLv;
    uint16_t m_nAbsolvedHardLv;
    uint16_t m_nAbsolvedGlodLv;
    uint16_t m_nArenaSkipBattleLevel;
    uint8_t m_nArenaSkipBattleVipLevel;
    uint8_t m_nAutoFlowerUpVip;
    uint8_t m_nAutoEquipUpVip;
    uint8_t m_nAutoCardUpVip;
    uint8_t m_nAutoExchangeCoinVip;
    // The last refusal, shared by all checks.
    std::string m_strMsgText;
};
