#pragma once

#include <memory>
#include <string>

namespace engine
{
class Label;
}
namespace tinyxml2
{
class XMLElement;
}

// One bonus attribute of a suit option: an attribute type and an integer value (for types 13,
// 14, 21 and 22 a percentage times 100).
class ZRN_SuitAttribute
{
public:
    virtual ~ZRN_SuitAttribute() = default;
    // A new attribute read from the element; null when reading fails.
    static std::shared_ptr<ZRN_SuitAttribute> create(const tinyxml2::XMLElement* element);

    // "type" and "Value"; false for a null element.
    virtual bool readXmlNode(const tinyxml2::XMLElement* element);
    virtual int getType() const { return m_nType; }
    virtual int getValue() const { return m_nValue; }
    // The bonus text, e.g. "攻击+120" or "吸血+5%"; empty for a type without a text.
    std::string getAttrDescribe() const;
    // A label of the text in the message font at that size.
    engine::Label* createAttrPanel(float fontSize) const;

private:
    int m_nType = 0;
    int m_nValue = 0;
};
