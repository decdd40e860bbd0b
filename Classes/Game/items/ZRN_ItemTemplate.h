#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "base/RefArray.h"
#include "base/RefPtr.h"
#include "framework/tables/ZRN_ClientData.h"

class ZRN_ItemAttribute;

// An item kind's static template, one "Item" element of "config/item.cb": its type (the
// inventory's container type), star (quality 1..6), texts, pictures, base attributes,
// stacking, the product a debris composes into and the function its use enters.
class ZRN_ItemTemplate : public ZRN_ClientData
{
public:
    ZRN_ItemTemplate();
    ~ZRN_ItemTemplate() override;

    // The node-tree reader (no "Function_ID"; "Stack" is 1; attributes kept whatever their
    // value); false for a null node.
    bool readXmlNode(const ZRN_XmlNode* node) override;
    // The table's reader: integers truncated to their fields, "Stack" a truth value, "Cost"
    // the max rank, attributes kept only with a type and a value, the suit from the first
    // "Suit" child. False only for a null element.
    virtual bool readTinyXmlElement(const tinyxml2::XMLElement* element);

    virtual uint16_t getTypeId() const { return m_nTypeId; }
    virtual uint8_t getType() const { return m_nType; }
    virtual bool getIsStack() const { return m_bStack; }
    virtual uint8_t getItemStar() const { return m_nStar; }
    virtual uint8_t getMaxRank() const { return m_nMaxRank; }
    virtual uint16_t getSuitID() const { return m_nSuitId; }
    virtual uint16_t getCost() const { return m_nCost; }
    virtual uint16_t getComposeID() const { return m_nComposeId; }
    virtual uint16_t getComposeNeedCount() const { return m_nComposeCount; }
    virtual uint16_t getFunctionID() const { return m_nFunctionId; }
    virtual const std::string& getName() const { return m_strName; }
    virtual const std::string& getDesc() const { return m_strDesc; }
    virtual const std::string& getIcon() const { return m_strIcon; }
    virtual const std::string& getCard() const { return m_strCard; }

    // The six equipment types 1, 34, 2, 33, 36, 35 (positions 1..6).
    bool getIsEquip() const { return getIsEquip(m_nType); }
    static bool getIsEquip(int type);

    engine::RefArray* getAttributes() const { return m_pAttributes.get(); }
    // The first attribute of the type, or null; its base value, 0 when absent.
    ZRN_ItemAttribute* getAttributeByType(int type) const;
    float getAttributeValue(int type) const;

    // The value grown by strengthen level (type and rank do not enter it).
    static float calcAttribute(int type, uint8_t level, uint8_t rank, float base);
    float calcAttribute(int type, uint8_t level, uint8_t rank) const;

    // "%s : %.2f%%" for types 13 and 14, else "%s : %.f".
    static void formatAttribure(const char* name, float value, int type, std::string& out);
    // Every attribute's text at the level and rank, in template order; true when any.
    bool getAttributeString(std::vector<std::string>& out, uint16_t level, uint8_t rank) const;
    // Names, and values as "%.f", at the level and rank; true when either is non-empty.
    bool getAttributeStringNameAndValue(std::vector<std::string>& names, std::vector<std::string>& values,
                                        uint16_t level, uint8_t rank) const;
    // The text of the first attribute of the type; false when there is none.
    bool getAttributeString(std::string& out, int type, uint16_t level, uint8_t rank) const;
    bool getAttributeString(std::string& out, int type) const { return getAttributeString(out, type, 1, 0); }
    // The texts of types 1 and 2 at level 1, each followed by two spaces; true when non-empty.
    bool getExternalAttributeString(std::string& out) const;
    // The name (the rank changes nothing).
    std::string getNameByRank(uint8_t rank) const;

private:
    uint16_t m_nTypeId;
    uint8_t m_nType;
    bool m_bStack;
    uint8_t m_nStar;
    uint8_t m_nMaxRank;
    uint16_t m_nSuitId;
    uint16_t m_nCost;
    uint16_t m_nComposeId;
    uint16_t m_nComposeCount;
    uint16_t m_nFunctionId;
    std::string m_strName;
    std::string m_strDesc;
    std::string m_strIcon;
    std::string m_strCard;
    engine::RefPtr<engine::RefArray> m_pAttributes;
};
