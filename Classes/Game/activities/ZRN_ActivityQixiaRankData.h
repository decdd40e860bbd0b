#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_ServerData.h"

// One row of the partner-draw points ranking.
//   u32 role id, u8 male, u8 title, u32 head, u16 level, str role name, u32 total score,
//   u16 rank
class ZRN_ActivityQixiaRankData : public ZRN_ServerData
{
public:
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;

    virtual uint32_t getRoleID() const { return m_nRoleID; }
    virtual bool getIsMale() const { return m_bIsMale; }
    virtual uint8_t getTitle() const { return m_nTitle; }
    virtual uint32_t getHead() const { return m_nHead; }
    virtual uint16_t getLevel() const { return m_nLevel; }
    virtual const std::string& getRoleName() const { return m_strRoleName; }
    virtual uint32_t getTotalScore() const { return m_nTotalScore; }
    virtual uint16_t getRank() const { return m_nRank; }

private:
    uint32_t m_nRoleID = 0;
    bool m_bIsMale = true;
    uint8_t m_nTitle = 0;
    uint32_t m_nHead = 0;
    uint16_t m_nLevel = 0;
    std::string m_strRoleName;
    uint32_t m_nTotalScore = 0;
    uint16_t m_nRank = 0;
};
