/*
 * Holds one tier's values, which the recharge cell displays and the pay module uses to find a tier
 * and write its order.
 */
#ifndef ZRN_ACCOUNT_ZRN_PAYTEMPLATE_H
#define ZRN_ACCOUNT_ZRN_PAYTEMPLATE_H

#include "framework/tables/ZRN_XmlData.h"

#include <cstdint>
#include <string>

// One recharge tier of "config/shop/paylist.xml" (a "pay" element).
class ZRN_PayTemplate : public ZRN_XmlData
{
public:
    ZRN_PayTemplate();

    bool readXmlData(const tinyxml2::XMLElement* element) override;
    virtual uint32_t getID() const { return m_nID; }
    virtual void setID(uint32_t id) { m_nID = id; }
    virtual uint32_t getGold() const { return m_nGold; }
    virtual uint32_t getBonus() const { return m_nBonus; }
    virtual uint32_t getPrice() const { return m_nPrice; }
    virtual uint32_t getExtreward() const { return m_nExtreward; }
    virtual uint32_t getType() const { return m_nType; }

    const std::string& getIcon() const { return m_strIcon; }

private:
    uint32_t m_nID;
    std::string m_strIcon;
    uint32_t m_nGold;
    // Shown in the cell instead of m_nBonus while the first purchase is still to come.
    uint32_t m_nExtreward;
    uint32_t m_nBonus;
    // The same number goes on the pay button and into the order as its amount.
    uint32_t m_nPrice;
    uint32_t m_nType;
};

#endif
