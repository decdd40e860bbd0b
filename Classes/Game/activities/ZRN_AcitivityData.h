#pragma once

#include <cstdint>
#include <string>

#include "base/RefVector.h"
#include "framework/tables/ZRN_ServerData.h"

class ZRN_ActivityDraw;

// One server-defined welfare activity: its tab (icon, name), and once its detail has been
// read, its type, description, rows, times and the player's progress.
//   header  u16 activity id, str icon, str name
//   detail  u8 type, str description, u16 n, n rows (ZRN_ActivityDraw), u32 begin,
//           u32 end (0: does not end), u32 type value, u8 forever, u8 daily refresh
class ZRN_AcitivityData : public ZRN_ServerData
{
public:
    // Activity types (the row layouts follow them).
    static constexpr uint8_t kTypeDescription = 0;
    static constexpr uint8_t kTypeExchange = 1;
    static constexpr uint8_t kTypeTotalPay = 2;
    static constexpr uint8_t kTypeSpecificPay = 3;
    static constexpr uint8_t kTypePayDays = 4;
    static constexpr uint8_t kTypeExchangeMore = 5;
    static constexpr uint8_t kTypeTotalConsume = 6;
    static constexpr uint8_t kTypeGet = 7;
    static constexpr uint8_t kTypeLoginDays = 8;
    static constexpr uint8_t kTypeTotalConsume2 = 16;

    static ZRN_AcitivityData* create();
    ~ZRN_AcitivityData() override;

    // The header.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    virtual uint16_t getActivityID() const { return m_nActivityID; }
    virtual const std::string& getIconRes() const { return m_strIcon; }
    virtual const std::string& getActivityName() const { return m_strName; }
    virtual uint8_t getActivityType() const { return m_nActivityType; }
    virtual const std::string& getActivityDesc() const { return m_strDescription; }
    virtual uint32_t getBeginTime() const { return m_nBeginTime; }
    virtual uint32_t getEndTime() const { return m_nEndTime; }
    virtual uint32_t getTypeValue() const { return m_nTypeValue; }
    virtual void setTypeValue(uint32_t value) { m_nTypeValue = value; }
    virtual uint8_t getIsForever() const { return m_nForever; }
    virtual uint8_t getIsDailyRefresh() const { return m_nDailyRefresh; }
    // The detail: replaces the rows and marks the detail present. False when cut short.
    virtual bool readMsgBufferMoreInfo(ZRN_MsgBuffer& buffer);
    virtual bool getHasDetailInfo() const { return m_bHasDetail; }

    engine::RefVector<ZRN_ActivityDraw>& getDraws() { return m_vDraws; }
    // The first row of that id, or null.
    ZRN_ActivityDraw* queryAcitvityDraw(uint16_t drawId) const;
    // Some row can be claimed now.
    bool actived() const;
    // Sets both counts of the first row of that id; nothing without one.
    void UpdateActivityDraw(uint16_t drawId, uint16_t already, uint16_t can);
    // Exchanges (types 1 and 5) give no red dot.
    static bool isExchangeType(uint8_t type) { return type == kTypeExchange || type == kTypeExchangeMore; }

protected:
    ZRN_AcitivityData();

private:
    uint16_t m_nActivityID = 0;
    std::string m_strIcon;
    std::string m_strName;
    uint8_t m_nActivityType = 0;
    std::string m_strDescription;
    engine::RefVector<ZRN_ActivityDraw> m_vDraws;
    uint32_t m_nBeginTime = 0;
    uint32_t m_nEndTime = 0;
    uint32_t m_nTypeValue = 0;
    uint8_t m_nForever = 0;
    uint8_t m_nDailyRefresh = 0;
    bool m_bHasDetail = false;
};
