#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_ServerData.h"

// One arena battle report.
//   u64 report uid, u8 report type, str other player's name, u32 other player's role id,
//   u32 time (server seconds), u16 first argument, u32 second argument
// Bit 7 of the type: the player was the one challenged; bit 6: the challenger won.
class ZRN_HistData : public ZRN_ServerData
{
public:
    static constexpr uint8_t kChallenged = 0x80;
    static constexpr uint8_t kChallengerWon = 0x40;

    // Autoreleased and empty.
    static ZRN_HistData* create();
    ~ZRN_HistData() override;

    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    uint64_t getHistUID() const { return m_nUID; }
    uint8_t getHistType() const { return m_nType; }
    const std::string& getRoleName() const { return m_strRoleName; }
    uint32_t getRoleID() const { return m_nRoleID; }
    uint32_t getTime() const { return m_nTime; }
    uint16_t getArg0() const { return m_nArg0; }
    uint32_t getArg1() const { return m_nArg1; }
    // The player won: challenged and the challenger lost, or challenging and won.
    bool getIsWin() const { return ((m_nType & kChallenged) != 0) != ((m_nType & kChallengerWon) != 0); }

private:
    ZRN_HistData() = default;

    uint64_t m_nUID = 0;
    uint8_t m_nType = 0;
    std::string m_strRoleName;
    uint32_t m_nRoleID = 0;
    uint32_t m_nTime = 0;
    uint16_t m_nArg0 = 0;
    uint32_t m_nArg1 = 0;
};
