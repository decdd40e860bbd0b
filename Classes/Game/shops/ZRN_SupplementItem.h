#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_XmlData.h"

// The goods behind one supplement type ("rechargeItems|item" of "config/shop/shop.xml"): the
// item-shop goods that sells it and the item template it is.
class ZRN_SupplementItem : public ZRN_XmlData
{
public:
    // "type", "goodsid", "id", "name", "recoveryTimes"; a missing number reads 0.
    bool readXmlData(const tinyxml2::XMLElement* element) override;

    virtual uint8_t getType() const { return m_nType; }
    virtual uint16_t getGoodsId() const { return m_nGoodsId; }
    virtual uint16_t getTypeId() const { return m_nTypeId; }
    virtual const std::string& getName() const { return m_strName; }
    virtual uint16_t getRecoveryTimes() const { return m_nRecoveryTimes; }

private:
    uint8_t m_nType = 0;
    uint16_t m_nGoodsId = 0;
    uint16_t m_nTypeId = 0;
    std::string m_strName;
    uint16_t m_nRecoveryTimes = 0;
};
