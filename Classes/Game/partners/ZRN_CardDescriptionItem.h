/*
 * Declares a small record that pairs a partner type number with its picture and name, filled by
 * readXmlData and then read through getters.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_XmlData.h"

// One partner type of config/card.xml ("description" / "partnertype|item"): its picture and
// name.
class ZRN_CardDescriptionItem : public ZRN_XmlData
{
public:
    ZRN_CardDescriptionItem();
    ~ZRN_CardDescriptionItem() override;

    // False for a null element, which leaves the fields untouched.
    bool readXmlData(const tinyxml2::XMLElement* element) override;
    virtual uint8_t getType() const { return m_nType; }
    virtual void setType(uint8_t type) { m_nType = type; }
    // The picture, taken from the "desc" attribute.
    virtual const std::string& getRes() const { return m_strRes; }
    virtual const std::string& getName() const { return m_strName; }

private:
    uint8_t m_nType;
    std::string m_strRes;
    std::string m_strName;
};
