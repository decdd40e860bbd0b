#pragma once

#include <cstdint>

#include "framework/tables/ZRN_ServerData.h"

// The fate points one partner collected towards its next fate level. Wire record (10478):
// u64 uid, u16 value.
class ZRN_PartnerFateInfo : public ZRN_ServerData
{
public:
    ZRN_PartnerFateInfo(uint64_t uid = 0, uint32_t value = 0);
    ~ZRN_PartnerFateInfo() override;

    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    virtual uint64_t getUid() const { return m_nUid; }
    virtual void setUid(uint64_t uid) { m_nUid = uid; }
    virtual uint32_t getFateValue() const { return m_nFateValue; }
    virtual void setFateValue(uint32_t value) { m_nFateValue = value; }

private:
    uint64_t m_nUid;
    uint32_t m_nFateValue;
};
