#pragma once

#include <cstdint>
#include <string>

#include "base/RefVector.h"
#include "framework/tables/ZRN_Attribute.h"
#include "framework/tables/ZRN_XmlData.h"

class ZRN_XmlNode;

// One bond of config/Bond.xml: up to six partner types that stand together, and the
// attributes the bond grants.
class ZRN_PartnerDestiny : public ZRN_XmlData
{
public:
    static constexpr int kNeeds = 6;

    ZRN_PartnerDestiny();
    ~ZRN_PartnerDestiny() override;

    // The scalars (a missing text reads empty, a missing type 0), then the "Attribute"
    // children; the list stops at the first child that fails to read.
    bool readXmlData(const tinyxml2::XMLElement* element) override;
    virtual bool readXmlNode(const ZRN_XmlNode* node);
    virtual uint16_t getID() const { return m_nID; }
    virtual uint8_t getType() const { return m_nType; }
    virtual const std::string& getName() const { return m_strName; }
    virtual const std::string& getDescription() const { return m_strDescription; }

    // Copies the six needed partner type ids (0 = none).
    void getNeedOption(uint16_t out[kNeeds]) const;
    const engine::RefVector<ZRN_Attribute>& getAttrubutes() const { return m_vAttributes; }
    // "name加成n%" for every attribute whose whole value is not 0, n = value / 100; always true.
    bool getDestinyEffectString(std::string& out) const;

private:
    engine::RefVector<ZRN_Attribute> m_vAttributes;
    uint16_t m_nID;
    uint8_t m_nType;
    std::string m_strName;
    uint16_t m_nNeeds[kNeeds];
    std::string m_strDescription;
};
