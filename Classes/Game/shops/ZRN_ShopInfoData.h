#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

// The state of one refreshable shop: refreshes left today and the server time of the next
// automatic refresh; the activity fields are kept as the server sends them.
class ZRN_ShopInfoData : public engine::Ref
{
public:
    virtual uint16_t getLeftRefreshTimes() const { return m_nLeftRefreshTimes; }
    virtual void setLeftRefreshTimes(uint16_t n) { m_nLeftRefreshTimes = n; }
    virtual const std::string& getActivityName() const { return m_strActivityName; }
    void setActivityName(const std::string& name) { m_strActivityName = name; }
    virtual uint32_t getActivityEndTime() const { return m_nActivityEndTime; }
    virtual void setActivityEndTime(uint32_t time) { m_nActivityEndTime = time; }
    virtual uint8_t getMul() const { return m_nMul; }
    void setMul(uint8_t mul) { m_nMul = mul; }
    virtual uint16_t getDiscounts() const { return m_nDiscounts; }
    void setDiscounts(uint16_t discounts) { m_nDiscounts = discounts; }
    virtual uint32_t getNextRefreshTime() const { return m_nNextRefreshTime; }
    virtual void setNextRefreshTime(uint32_t time) { m_nNextRefreshTime = time; }

private:
    uint16_t m_nLeftRefreshTimes = 0;
    std::string m_strActivityName;
    uint32_t m_nActivityEndTime = 0;
    uint8_t m_nMul = 0;
    uint16_t m_nDiscounts = 0;
    uint32_t m_nNextRefreshTime = 0;
};
