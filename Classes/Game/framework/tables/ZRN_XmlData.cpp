#include "framework/tables/ZRN_XmlData.h"

ZRN_XmlData::~ZRN_XmlData() = default;

bool ZRN_XmlData::queryTextAttribute(const char* name, const tinyxml2::XMLElement* element, std::string& text)
{
    return queryStringAttribute(element, name, text);
}

bool ZRN_XmlData::queryStringAttribute(const tinyxml2::XMLElement* element, const char* name, std::string& text)
{
    const char* value = element && name ? element->Attribute(name) : nullptr;
    if (!value)
        return false;
    text = value;
    return true;
}
