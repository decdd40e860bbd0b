#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

// One sub-event of the partner-draw event: its schedule, prices, free draws and featured
// partner.
class ZRN_QixiaInfo : public engine::Ref
{
public:
    ZRN_QixiaInfo();
    ~ZRN_QixiaInfo() override;

    virtual uint32_t getActivityID() const { return m_nActivityID; }
    virtual uint8_t getType() const { return m_nType; }
    virtual uint32_t getStartTime() const { return m_nStartTime; }
    virtual uint32_t getEndTime() const { return m_nEndTime; }
    virtual uint16_t getIntegrateType() const { return m_nIntegrateType; }
    virtual void setIntegrateType(uint16_t type) { m_nIntegrateType = type; }
    virtual uint32_t getFreeTime() const { return m_nFreeTime; }
    virtual void setFreeTime(uint32_t free) { m_nFreeTime = free; }
    virtual uint16_t getOneCost() const { return m_nOneCost; }
    virtual void setOneCost(uint16_t cost) { m_nOneCost = cost; }
    virtual uint16_t getTenCost() const { return m_nTenCost; }
    virtual void setTenCost(uint16_t cost) { m_nTenCost = cost; }
    virtual const std::string& getDescribe() const { return m_strDescribe; }
    virtual void setDescribe(const std::string& text) { m_strDescribe = text; }
    // The partner template id of the featured partner.
    virtual uint16_t getFullCardID() const { return m_nFullCardID; }
    virtual void setFullCardID(uint16_t id) { m_nFullCardID = id; }
    virtual uint16_t getRelativeActID() const { return m_nRelativeActID; }
    virtual void setRelativeActID(uint16_t id) { m_nRelativeActID = id; }
    virtual uint16_t getRank() const { return m_nRank; }
    virtual void setRank(uint16_t rank) { m_nRank = rank; }

private:
    uint32_t m_nActivityID;
    uint8_t m_nType;
    uint32_t m_nStartTime;
    uint32_t m_nEndTime;
    uint16_t m_nIntegrateType;
    uint32_t m_nFreeTime;
    uint16_t m_nOneCost;
    uint16_t m_nTenCost;
    std::string m_strDescribe;
    uint16_t m_nFullCardID;
    uint16_t m_nRelativeActID;
    uint16_t m_nRank;
};
