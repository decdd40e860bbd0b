#pragma once

#include <cstdint>
#include <string>

#include "activities/ZRN_ActivityQixiaProtocol.h"
#include "base/Ref.h"
#include "base/RefVector.h"

class ZRN_MsgBuffer;

// One sub-event of the partner-draw event (type 1 the limited draw, 2 the points draw): its
// schedule, the points type its draws count in, prices, free draws, featured partner, the
// welfare activity its points feed, the player's place and the ranking's reward tiers.
//   u32 start, u32 end, u16 points type, u16 rank, u32 free draws, u16 one-draw cost,
//   u16 ten-draw cost, str description, u16 full card id, u16 related activity id,
//   u16 n, n reward tiers (ZRN_ActivityQixiaProtocol)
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

    // Stores the id and type, then reads the body above; every field read replaces the old
    // one (an empty description too) and the tiers are read anew. False when the body is
    // cut short.
    bool readXmlData(uint32_t activityId, uint8_t type, ZRN_MsgBuffer& buffer);
    const engine::RefVector<ZRN_ActivityQixiaProtocol>& getRewardView() const { return m_vRewards; }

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
    engine::RefVector<ZRN_ActivityQixiaProtocol> m_vRewards;
};
