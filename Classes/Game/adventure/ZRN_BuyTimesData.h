#pragma once

#include <cstdint>

#include "framework/tables/ZRN_ClientData.h"

// One step of a daily purchase's price list: the purchase number ("times") and its gold
// ("gold").
class ZRN_BuyTimesData : public ZRN_ClientData
{
public:
    ~ZRN_BuyTimesData() override;

    // Missing attributes read 0.
    bool readXmlNode(const ZRN_XmlNode* node) override;
    virtual uint32_t getTimes() const { return m_nTimes; }
    virtual uint32_t getGold() const { return m_nGold; }

private:
    uint32_t m_nTimes = 0;
    uint32_t m_nGold = 0;
};
