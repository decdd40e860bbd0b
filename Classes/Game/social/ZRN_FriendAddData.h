#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_ServerData.h"

// One friend request from another player, waiting for this player's answer.
//   u32 role id, u32 time stamp (Unix seconds), u8 sex, u8 level, u8 title, str name,
//   u64 fight power, u32 head
class ZRN_FriendAddData : public ZRN_ServerData
{
public:
    static ZRN_FriendAddData* create();
    ~ZRN_FriendAddData() override;

    // False when the message ends inside the record.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    virtual uint32_t getRoleID() const { return m_nRoleID; }
    virtual uint32_t getTimeStamp() const { return m_nTimeStamp; }
    virtual bool getIsMale() const { return m_nSex != 0; }
    virtual uint8_t getLevel() const { return m_nLevel; }
    virtual uint8_t getTitle() const { return m_nTitle; }
    virtual const std::string& getRoleName() const { return m_strRoleName; }
    virtual uint64_t getPower() const { return m_nPower; }
    virtual uint32_t getHead() const { return m_nHead; }

protected:
    ZRN_FriendAddData() = default;

private:
    uint32_t m_nRoleID = 0;
    uint32_t m_nTimeStamp = 0;
    uint8_t m_nSex = 0;
    uint8_t m_nLevel = 0;
    uint8_t m_nTitle = 0;
    std::string m_strRoleName;
    uint64_t m_nPower = 0;
    uint32_t m_nHead = 0;
};
