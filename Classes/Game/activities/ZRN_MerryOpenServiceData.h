#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/tables/ZRN_ServerData.h"

class ZRN_RevelryActivityData;
class ZRN_RevelryDiscount;
class ZRN_RevelryTaskInfo;

// One day of the open-service carnival with its four pages, each created empty and owned.
//   u8 day, welfare page, main tasks, daily tasks, discount
class ZRN_MerryOpenServiceData : public ZRN_ServerData
{
public:
    static ZRN_MerryOpenServiceData* create();
    ~ZRN_MerryOpenServiceData() override;

    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;

    virtual uint8_t getDay() const { return m_nDay; }
    virtual ZRN_RevelryActivityData* getActivityData() const { return m_pActivityData.get(); }
    virtual ZRN_RevelryTaskInfo* getMainTask() const { return m_pMainTask.get(); }
    virtual ZRN_RevelryTaskInfo* getDailyTask() const { return m_pDailyTask.get(); }
    virtual ZRN_RevelryDiscount* getDisCountData() const { return m_pDiscount.get(); }

protected:
    ZRN_MerryOpenServiceData();

private:
    uint8_t m_nDay = 0;
    engine::RefPtr<ZRN_RevelryActivityData> m_pActivityData;
    engine::RefPtr<ZRN_RevelryTaskInfo> m_pMainTask;
    engine::RefPtr<ZRN_RevelryTaskInfo> m_pDailyTask;
    engine::RefPtr<ZRN_RevelryDiscount> m_pDiscount;
};
