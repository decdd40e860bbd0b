/*
 * Stores an item's name and offers small helpers for parser nodes and text. The name starts as a
 * plain string; once getName has made the engine string, that object becomes the name, setName
 * changes it in place, and the plain copy is no longer read.
 */
#include "framework/tables/ZRN_XmlItem.h"

ZRN_XmlItem::ZRN_XmlItem() = default;

ZRN_XmlItem::~ZRN_XmlItem() = default;

engine::RefString* ZRN_XmlItem::getName() const
{
    if (!m_pName)
        m_pName = engine::RefString::create(m_strName);
    return m_pName.get();
}

void ZRN_XmlItem::setName(const std::string& name)
{
    setName(name.c_str());
}

void ZRN_XmlItem::setName(const char* name)
{
    if (m_pName)
        m_pName->setString(name);
    else
        m_strName = name;
}

bool ZRN_XmlItem::isNodeNameCompare(const tinyxml2::XMLNode* node, const std::string& name)
{
    const tinyxml2::XMLElement* element = node ? node->ToElement() : nullptr;
    return element && name == element->Name();
}

bool ZRN_XmlItem::nodeGetAttributeContent(const tinyxml2::XMLNode* node, engine::RefString* content)
{
    const tinyxml2::XMLElement* element = node ? node->ToElement() : nullptr;
    if (!element)
        return false;
    const char* text = element->GetText();
    content->setString(text ? text : "");
    return true;
}

void ZRN_XmlItem::splitStringByChar(char separator, const std::string& text, engine::RefArray* array)
{
    size_t start = 0;
    while (true)
    {
        // Empty parts are kept: "1,,2" split at commas appends "1", "" and "2", and an empty text
        // appends one empty string.
        const size_t end = text.find(separator, start);
        array->addObject(engine::RefString::create(text.substr(start, end - start)));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}
