#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/RefVector.h"
#include "framework/tables/ZRN_RewardInfo.h"
#include "framework/tables/ZRN_ServerData.h"

// One task or achievement as the server sends it. The open-service carnival reads the same
// record from its own messages.
class ZRN_TaskData : public ZRN_ServerData
{
public:
    enum Status : uint8_t
    {
        kInProgress = 2,
        kClaimable = 3,
        kClaimed = 4,
    };

    ZRN_TaskData();
    ~ZRN_TaskData() override;
    static ZRN_TaskData* create();

    // u32 task id, text name, text description, u8 status, u32 trigger num, u32 trigger all,
    // u32 function type, u32 param, text icon, u16 n, n typed reward views. The rewards are
    // emptied first; the weight is recomputed last. False when the record was cut short.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    virtual uint8_t getType() const { return m_nType; }
    virtual void setType(uint8_t type) { m_nType = type; }
    virtual uint32_t getTaskID() const { return m_nTaskId; }
    virtual const std::string& getTaskName() const { return m_szName; }
    virtual const std::string& getTaskDesc() const { return m_szDesc; }
    virtual const std::string& getTaskIcon() const { return m_szIcon; }
    virtual uint8_t getStatus() const { return m_nStatus; }
    virtual void setStatus(uint8_t status) { m_nStatus = status; }
    virtual uint32_t getTriggerNum() const { return m_nTriggerNum; }
    virtual uint32_t getTriggerAll() const { return m_nTriggerAll; }
    virtual uint32_t getFunctionType() const { return m_nFunctionType; }
    virtual uint32_t getWeightValue() const { return m_nWeight; }
    virtual uint32_t getParam() const { return m_nParam; }

    // Each holds one reward, or none for a view that gives no reward.
    const engine::RefVector<ZRN_RewardInfo>& getRewards() const { return m_rewards; }
    // The reward of each entry, skipping the empty ones, in order.
    void forEachReward(const std::function<void(ZRN_RewardData*)>& visit) const;

    // "1" followed by the digits (status 3, status 2, status 4): 1100, 1010, 1001, else 1000.
    void updateWeightValue();

    // The server resent a task already in a list: takes over what the server says of it and
    // recomputes the weight; the icon, param and list number of this record stay.
    ZRN_TaskData& operator=(const ZRN_TaskData& other);

    // The position of the status in the list order: 0 claimed (and any status above 3),
    // 1 in progress (and any status below 3), 2 claimable.
    static int statusRank(uint8_t status);

private:
    uint32_t m_nTaskId = 0;
    std::string m_szName;
    std::string m_szDesc;
    uint8_t m_nStatus = 0;
    uint32_t m_nTriggerNum = 0;
    uint32_t m_nTriggerAll = 0;
    uint32_t m_nFunctionType = 0;
    uint32_t m_nParam = 0;
    std::string m_szIcon;
    engine::RefVector<ZRN_RewardInfo> m_rewards;
    uint8_t m_nType = 0;
    uint32_t m_nWeight = 1000;
};
