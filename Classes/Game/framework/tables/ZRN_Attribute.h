#pragma once

#include <cstdint>
#include <string>

#include <tinyxml2.h>

#include "framework/tables/ZRN_ClientData.h"

// One fighting property of a partner or an item: a type, a value and whether the value is a
// percentage. The names and icons of the types 0..24 come from "config/card_property.xml".
class ZRN_Attribute : public ZRN_ClientData
{
public:
    static constexpr int kTypeCount = 25;

    ZRN_Attribute();
    ZRN_Attribute(uint8_t type, float value, bool percent);
    ~ZRN_Attribute() override;

    // Reads the names and icons ("Atrributes|Attribute": "Type", "Name", "Icon"); types outside
    // 0..24 are ignored. The tables are emptied first, so a missing file leaves them empty.
    static void load();

    // "Type", "Value" (a decimal number), "percent" (a truth value); false for a null node.
    bool readXmlNode(const ZRN_XmlNode* node) override;
    // "Type", "Value" as an integer, percent when "percent" is not 0; false for a null element.
    bool readXmlData(const tinyxml2::XMLElement* element);

    virtual uint8_t getType() const { return m_nType; }
    virtual void setType(uint8_t type) { m_nType = type; }
    virtual float getValue() const { return m_nValue; }
    virtual void setValue(float value) { m_nValue = value; }
    virtual bool getPercent() const { return m_bPercent; }
    virtual void setPercent(bool percent) { m_bPercent = percent; }

    // The table entries of a type; a type above 24 gives the entries of type 1.
    static const std::string& getAttributeName(uint8_t type);
    static const std::string& getIconByType(uint8_t type);
    const std::string& getName() const { return getAttributeName(m_nType); }
    const std::string& getIcon() const { return getIconByType(m_nType); }

    // The fight-power weight, truncated toward zero: type 1 value x 0.58064516, 2 x 0.18,
    // 4 and 6 x 1, 7..10 x 0.6, any other 0.
    static int getPower(uint8_t type, float value);
    int getPower() const { return getPower(m_nType, m_nValue); }

    // The display form: types 13, 14, 20 and 21 are hundredths of a percent ("12.50%" for
    // 1250); any other type is the value rounded to a whole number.
    static std::string getValueString(uint8_t type, float value);
    std::string getValueString() const { return getValueString(m_nType, m_nValue); }
    // "name:value".
    std::string getPropertyString() const;

private:
    static const std::string& tableEntry(const std::string* table, uint8_t type);

    static std::string m_szAttributeName[kTypeCount];
    static std::string m_szAttributeIcon[kTypeCount];

    uint8_t m_nType;
    float m_nValue;
    bool m_bPercent;
};
