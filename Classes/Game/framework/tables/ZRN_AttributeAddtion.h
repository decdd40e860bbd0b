#pragma once

#include <cstdint>

class ZRN_Attribute;

// The running sum of the attributes of one type: a flat value and a percent (1.0 = +100 %).
class ZRN_AttributeAddtion
{
public:
    explicit ZRN_AttributeAddtion(uint8_t type = 0);
    virtual ~ZRN_AttributeAddtion();

    virtual uint8_t getType() const { return m_nType; }
    virtual uint32_t getValue() const { return m_nValue; }
    virtual float getPercent() const { return m_fPercent; }

    // Adds an attribute of the same type: a percentage adds its value / 10000 to the percent,
    // any other its value to the flat value (kept within 0..2^32-1). False for another type or
    // a null attribute.
    bool pushAttribute(const ZRN_Attribute* attribute);

private:
    uint8_t m_nType;
    uint32_t m_nValue;
    float m_fPercent;
};
