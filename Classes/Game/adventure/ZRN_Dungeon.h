#pragma once

#include <cstdint>

#include "framework/tables/ZRN_ServerData.h"

// The player's state of one dungeon.
//   u32 dungeon id, u16 attempts left today, u8 best score (stars 0..3), u8 resets left today
class ZRN_Dungeon : public ZRN_ServerData
{
public:
    static ZRN_Dungeon* create();

    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    virtual uint32_t getDungeonID() const { return m_nDungeonId; }
    virtual void setDungeonID(uint32_t id) { m_nDungeonId = id; }
    virtual uint16_t getLeftTimes() const { return m_nLeftTimes; }
    virtual void setLeftTimes(uint16_t times) { m_nLeftTimes = times; }
    virtual uint8_t getBestScore() const { return m_nBestScore; }
    virtual void setBestScore(uint8_t score) { m_nBestScore = score; }
    virtual uint8_t getDungeonResetTimes() const { return m_nResetTimes; }
    virtual void setDungeonResetTimes(uint8_t times) { m_nResetTimes = times; }

private:
    uint32_t m_nDungeonId = 0;
    uint16_t m_nLeftTimes = 0;
    uint8_t m_nBestScore = 0;
    uint8_t m_nResetTimes = 0;
};
