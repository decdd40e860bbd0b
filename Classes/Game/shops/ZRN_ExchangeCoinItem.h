#pragma once

#include "framework/tables/ZRN_XmlData.h"

// One row of the money drawing's cost table ("item" of "config/coin_exchange.xml"): the day's
// drawings numbered min to max (counted from 1) cost "cost" gold each.
class ZRN_ExchangeCoinItem : public ZRN_XmlData
{
public:
    // "min", "max", "cost"; a missing number reads 0.
    bool readXmlData(const tinyxml2::XMLElement* element) override;

    virtual int getMin() const { return m_nMin; }
    virtual int getMax() const { return m_nMax; }
    virtual int getCost() const { return m_nCost; }

    bool isInRound(int n) const { return m_nMin <= n && n <= m_nMax; }

private:
    int m_nMin = 0;
    int m_nMax = 0;
    int m_nCost = 0;
};
