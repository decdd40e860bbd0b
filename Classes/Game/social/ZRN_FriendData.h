#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_ServerData.h"

// One friend.
//   u32 role id, u8 sex (non-zero male), u8 level, u8 title, str name, u64 fight power,
//   u32 logout time (Unix seconds, 0 while online), str (not kept), u32 head, u32 (skipped),
//   u32 guard partner template id, u16 guard partner rank, u8 draw-energy state, u8 give-energy
//   state, u32 send time, 4 x u32 (skipped), u8 challenged today
// Draw-energy state: 1 energy from this friend can be drawn, 2 it was drawn. Give-energy state:
// 1 energy can be given, 2 it was given. Other values: nothing to do.
class ZRN_FriendData : public ZRN_ServerData
{
public:
    static constexpr uint8_t kEnergyOpen = 1;
    static constexpr uint8_t kEnergyDone = 2;

    static ZRN_FriendData* create();
    ~ZRN_FriendData() override;

    // False when the message ends inside the record (the fields read so far are kept).
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    virtual uint32_t getRoleID() const { return m_nRoleID; }
    virtual bool getIsMale() const { return m_nSex != 0; }
    virtual uint8_t getLevel() const { return m_nLevel; }
    virtual uint8_t getTitle() const { return m_nTitle; }
    virtual const std::string& getRoleName() const { return m_strRoleName; }
    virtual void setRoleName(const std::string& name) { m_strRoleName = name; }
    virtual uint64_t getPower() const { return m_nPower; }
    virtual uint32_t getLogoutTime() const { return m_nLogoutTime; }
    virtual void setLogoutTime(uint32_t time) { m_nLogoutTime = time; }
    virtual uint32_t getHead() const { return m_nHead; }
    virtual uint32_t getGuardPartnerTid() const { return m_nGuardPartnerTid; }
    virtual uint16_t getGuardPartnerRank() const { return m_nGuardPartnerRank; }
    virtual uint8_t getDrawEnergy() const { return m_nDrawEnergy; }
    virtual void setDrawEnergy(uint8_t state) { m_nDrawEnergy = state; }
    virtual uint8_t getGivenEnergy() const { return m_nGivenEnergy; }
    virtual void setGivenEnergy(uint8_t state) { m_nGivenEnergy = state; }
    virtual uint32_t getSendTime() const { return m_nSendTime; }
    virtual bool getChanllenged() const { return m_bChanllenged; }
    virtual void setChanllenged(bool challenged) { m_bChanllenged = challenged; }

protected:
    ZRN_FriendData() = default;

private:
    uint32_t m_nRoleID = 0;
    uint8_t m_nSex = 0;
    uint8_t m_nLevel = 0;
    uint8_t m_nTitle = 0;
    std::string m_strRoleName;
    uint64_t m_nPower = 0;
    uint32_t m_nLogoutTime = 0;
    uint32_t m_nHead = 0;
    uint32_t m_nGuardPartnerTid = 0;
    uint16_t m_nGuardPartnerRank = 0;
    uint8_t m_nDrawEnergy = 0;
    uint8_t m_nGivenEnergy = 0;
    uint32_t m_nSendTime = 0;
    bool m_bChanllenged = false;
};
