#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ZRN_SuitAttribute;

namespace engine
{
class Node;
}
namespace tinyxml2
{
class XMLElement;
}

// One activation option of a suit: the number of worn parts it needs and the attributes it
// grants.
class ZRN_SuitActivateData
{
public:
    virtual ~ZRN_SuitActivateData();
    // A new option read from the element; null when reading fails.
    static std::shared_ptr<ZRN_SuitActivateData> create(const tinyxml2::XMLElement* element);

    // "needAmount" and the "attr" children; false for a null element or one without "attr".
    virtual bool readXmlNode(const tinyxml2::XMLElement* element);
    virtual uint16_t getNeedAmount() const { return m_nNeedAmount; }
    const std::vector<std::shared_ptr<ZRN_SuitAttribute>>& getActivateAttr() const { return m_vAttributes; }
    // Every attribute's text followed by two spaces.
    std::string getAllSuitAttributeString() const;
    // Active for a partner wearing that many parts of the suit.
    bool isActivatedBy(unsigned wornParts) const { return wornParts >= m_nNeedAmount; }
    // Its bonus lines for that many worn parts, green when active, else grey: "   装备%d件:"
    // (tag 0), then one line per attribute (tags 1, 2, ...), 36 points apart from the top, in
    // a node of that width.
    engine::Node* createActivatePanelByCount(unsigned wornParts, float width) const;

private:
    uint16_t m_nNeedAmount = 0;
    std::vector<std::shared_ptr<ZRN_SuitAttribute>> m_vAttributes;
};
