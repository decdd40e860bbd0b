/*
 * Holds one reward row as three plain numbers, all 0 until readXmlNode or a setter fills them. The
 * setters check nothing, and reading a node overwrites whatever they stored.
 */
#pragma once

#include <cstdint>

#include "framework/tables/ZRN_ClientData.h"

// One first-payment reward ("firstpays|firstpay" of "config/shop/first_pay.xml").
class ZRN_FirstPayTemplete : public ZRN_ClientData
{
public:
    // "id", "num", "rewardtype"; a missing one reads 0.
    bool readXmlNode(const ZRN_XmlNode* node) override;

    virtual uint32_t getID() const { return m_nId; }
    virtual void setID(uint32_t id) { m_nId = id; }
    virtual int32_t getNum() const { return m_nNum; }
    virtual void setNum(int32_t n) { m_nNum = n; }
    virtual int32_t getType() const { return m_nType; }
    virtual void setType(int32_t type) { m_nType = type; }

private:
    uint32_t m_nId = 0;
    int32_t m_nNum = 0;
    int32_t m_nType = 0;
};
