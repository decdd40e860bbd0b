#pragma once

#include <cstdint>
#include <string>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/tables/ZRN_ServerData.h"

class ZRN_RewardData;
class ZRN_RewardInfo;

// One claimable row of a welfare activity: what it pays, what it costs (exchanges), how often
// it may be claimed (65535: without limit), how often it was and how often it can be now.
//   u16 draw id, str description, u16 max times, u16 already times, u16 can-draw times,
//   reward list (ZRN_RewardInfo::readMsgBuffer), u16 m, m x one typed reward view (each
//   into its own cost record)
// The activity id and type are the owning activity's, set by it.
class ZRN_ActivityDraw : public ZRN_ServerData
{
public:
    static constexpr uint16_t kUnlimited = 0xFFFF;

    static ZRN_ActivityDraw* create();
    ~ZRN_ActivityDraw() override;

    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    virtual uint16_t getActivityID() const { return m_nActivityID; }
    virtual void setActivityID(uint16_t id) { m_nActivityID = id; }
    virtual uint16_t getDrawID() const { return m_nDrawID; }
    virtual const std::string& getDescription() const { return m_strDescription; }
    virtual uint16_t getMaxDrawTimes() const { return m_nMaxDrawTimes; }
    virtual void setMaxDrawTimes(uint16_t times) { m_nMaxDrawTimes = times; }
    virtual uint16_t getAlreadyDrawTimes() const { return m_nAlreadyDrawTimes; }
    virtual void setAlreadyDrawTimes(uint16_t times) { m_nAlreadyDrawTimes = times; }
    virtual uint16_t getCanDrawTimes() const { return m_nCanDrawTimes; }
    virtual void setCanDrawTimes(uint16_t times) { m_nCanDrawTimes = times; }
    virtual ZRN_RewardInfo* getRewardInfo() const { return m_pRewardInfo.get(); }
    virtual uint8_t getType() const { return m_nType; }
    virtual void setType(uint8_t type) { m_nType = type; }

    // One record per cost entry of the message, in order.
    const engine::RefVector<ZRN_RewardInfo>& getCostInfo() const { return m_vCostInfo; }
    // The reward list's entries, in order, those of amount 0 included.
    engine::RefVector<ZRN_RewardData> getRewards() const;
    // The reward list's entries whose amount is not 0, in order.
    engine::RefVector<ZRN_RewardData> getShownRewards() const;
    // The first entry of the first cost record, or null.
    ZRN_RewardData* getFirstCost() const;
    bool isUnlimited() const { return m_nMaxDrawTimes == kUnlimited; }
    // The row's red dot: it can be claimed now.
    bool actived() const { return m_nCanDrawTimes > 0; }

protected:
    ZRN_ActivityDraw();

private:
    uint16_t m_nActivityID = 0;
    uint16_t m_nDrawID = 0;
    std::string m_strDescription;
    uint16_t m_nMaxDrawTimes = 0;
    uint16_t m_nAlreadyDrawTimes = 0;
    uint16_t m_nCanDrawTimes = 0;
    engine::RefPtr<ZRN_RewardInfo> m_pRewardInfo;
    engine::RefVector<ZRN_RewardInfo> m_vCostInfo;
    uint8_t m_nType = 0;
};
