#include "items/ZRN_SuitActivateData.h"

#include <tinyxml2.h>

#include "framework/tables/ZRN_XmlRow.h"
#include "items/ZRN_SuitAttribute.h"

ZRN_SuitActivateData::~ZRN_SuitActivateData() = default;

bool ZRN_SuitActivateData::readXmlNode(const tinyxml2::XMLElement* element)
{
    if (!element || !element->FirstChildElement("attr"))
        return false;
    m_nNeedAmount = static_cast<uint16_t>(ZRN_XmlRow(element).UnsignedAttribute("needAmount"));
    m_vAttributes.clear();
    for (const tinyxml2::XMLElement* attr = element->FirstChildElement("attr"); attr;
         attr = attr->NextSiblingElement("attr"))
    {
        auto attribute = std::make_shared<ZRN_SuitAttribute>();
        if (attribute->readXmlNode(attr))
            m_vAttributes.push_back(attribute);
    }
    return true;
}

std::string ZRN_SuitActivateData::getAllSuitAttributeString() const
{
    std::string text;
    for (const std::shared_ptr<ZRN_SuitAttribute>& attribute : m_vAttributes)
        text += attribute->getAttrDescribe() + "  ";
    return text;
}
