#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_ServerData.h"

// One recommended or searched player.
//   u32 role id, u8 sex, u8 level, u8 title, str name, u64 fight power, u32 logout time,
//   str (not kept), u32 head, u8 add state (1 a request can be sent, 2 one was sent; other
//   values: no request possible)
class ZRN_StrangeFriend : public ZRN_ServerData
{
public:
    static constexpr uint8_t kAddOpen = 1;
    static constexpr uint8_t kAddSent = 2;

    static ZRN_StrangeFriend* create();
    ~ZRN_StrangeFriend() override;

    // False when the message ends inside the record.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    virtual uint32_t getRoleID() const { return m_nRoleID; }
    virtual bool getIsMale() const { return m_nSex != 0; }
    virtual uint8_t getLevel() const { return m_nLevel; }
    virtual uint8_t getTitle() const { return m_nTitle; }
    virtual const std::string& getRoleName() const { return m_strRoleName; }
    virtual uint64_t getPower() const { return m_nPower; }
    virtual uint32_t getLogoutTime() const { return m_nLogoutTime; }
    virtual uint32_t getHead() const { return m_nHead; }
    virtual uint8_t getAddStatus() const { return m_nAddStatus; }
    virtual void setAddStatus(uint8_t state) { m_nAddStatus = state; }

protected:
    ZRN_StrangeFriend() = default;

private:
    uint32_t m_nRoleID = 0;
    uint8_t m_nSex = 0;
    uint8_t m_nLevel = 0;
    uint8_t m_nTitle = 0;
    std::string m_strRoleName;
    uint64_t m_nPower = 0;
    uint32_t m_nLogoutTime = 0;
    uint32_t m_nHead = 0;
    uint8_t m_nAddStatus = 0;
};
