#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/tables/ZRN_ServerData.h"

// The opponent of the trainer road's current stage, as the server pushes it (14111):
//   u8 result (1: a player's team follows), u32 role id, u32 head, string name,
//   u32 fight power, u16 n, n x (u8 position, u16 partner template id)
// Every field is cleared before a read, so nothing of an earlier opponent survives a short
// or empty field of the next one.
class ZRN_TrainerRoadFightInfo : public ZRN_ServerData
{
public:
    using Team = std::map<uint8_t, uint16_t>;

    static ZRN_TrainerRoadFightInfo* create();
    ~ZRN_TrainerRoadFightInfo() override;

    // False when the message was cut short (what was there is kept).
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    virtual uint8_t getResult() const { return m_nResult; }
    virtual void setResult(uint8_t result) { m_nResult = result; }
    virtual uint32_t getTargetRoleID() const { return m_nTargetRoleID; }
    virtual void setTargetRoleID(uint32_t id) { m_nTargetRoleID = id; }
    virtual uint32_t getTargetHead() const { return m_nTargetHead; }
    virtual void setTargetHead(uint32_t head) { m_nTargetHead = head; }
    virtual const std::string& getTargetRoleName() const { return m_strTargetRoleName; }
    virtual void setTargetRoleName(const std::string& name) { m_strTargetRoleName = name; }
    virtual uint32_t getFightPower() const { return m_nFightPower; }
    virtual void setFightPower(uint32_t power) { m_nFightPower = power; }

    // Position -> partner template id, ascending; the first entry of a position wins.
    const Team& getPosVector() const { return m_team; }
    // The partner at the lowest position whose id is not 0; 0 when none.
    uint16_t getFirstRoleID() const;

private:
    ZRN_TrainerRoadFightInfo();
    void clear();

    uint8_t m_nResult = 0;
    uint32_t m_nTargetRoleID = 0;
    uint32_t m_nTargetHead = 0;
    std::string m_strTargetRoleName;
    uint32_t m_nFightPower = 0;
    Team m_team;
};
